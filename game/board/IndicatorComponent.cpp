/*
 * Places an on-screen marker for a host object and moves a hand image with the pointer. The
 * indicator builds its own canvas in Start, then each LateUpdate projects the host into canvas
 * units, lets PlaceIndicator work out position, visibility and angle, and applies the result. The
 * hand only looks up its image and rect once and then updates them every frame. Both work in
 * canvas units, measured from the lower left corner for the indicator.
 */
#include "game/board/IndicatorComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/ZelvoCamera.h"

IndicatorPlacement PlaceIndicator(engine::Vector2 p, engine::Vector2 canvasSize, float deadZone,
                                  bool canRotate, bool doNotShowWhenIn) {
    IndicatorPlacement out;
    const float w = canvasSize.x, h = canvasSize.y;
    // The dead zone counts as off screen, so a host still in view but within deadZone of an edge
    // already gets the indicator.
    out.offScreen = p.x > w - deadZone || p.x < deadZone || p.y > h - deadZone || p.y < deadZone;
    out.visible = doNotShowWhenIn ? out.offScreen : true;
    // The inner max keeps the upper bound from falling below the lower one on a canvas narrower
    // than two dead zones, since std::clamp needs them in order.
    out.position = {std::clamp(p.x, deadZone, std::max(deadZone, w - deadZone)),
                    std::clamp(p.y, deadZone, std::max(deadZone, h - deadZone))};
    if (canRotate && out.offScreen) {
        // Measured from the clamped position, where the indicator really sits. On a 1080 x 1920
        // canvas with deadZone 60, a host at (1200, 960) is clamped to (1020, 960); toCentre is
        // (-480, 0) and the angle 90 degrees, which turns up to the left.
        const engine::Vector2 toCentre = engine::Vector2{w / 2, h / 2} - out.position;
        // Turned so that its up direction points at the middle of the screen.
        out.angle = toCentre.magnitude() < 1e-5f ? 0.0f : std::atan2(-toCentre.x, toCentre.y) * 57.29578f;
    }
    return out;
}

void IndicatorComponent::Start() {
    engine::GameObject* host = gameObject();
    _canvasObject = engine::CreateGameObject(host->name() + "_IndicatorCanvas");
    auto* canvasRect = _canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasRect->anchorMin = canvasRect->anchorMax = canvasRect->pivot = {0, 0};
    canvasRect->sizeDelta = {1080, 1920};
    _canvas = _canvasObject->AddComponent<engine::ui::Canvas>();
    _canvas->sortingOrder = 20;
    _canvasObject->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1080, 1920};

    _indicator = engine::CreateGameObject(host->name() + "Indicator", _canvasObject);
    _indicatorRect = _indicator->AddComponent<engine::ui::RectTransform>();
    // Anchored to the lower left corner, so anchoredPosition can take PlaceIndicator's coordinates
    // unchanged.
    _indicatorRect->anchorMin = _indicatorRect->anchorMax = {0, 0};
    auto* image = _indicator->AddComponent<engine::ui::Image>();
    image->sprite = indicatorSprite;
    // The indicator must not catch taps meant for what lies under it.
    image->raycastTarget = false;
    if (indicatorSprite)
        _indicatorRect->sizeDelta =
            engine::Vector2{indicatorSprite->rect.width, indicatorSprite->rect.height} * size;
}

void IndicatorComponent::LateUpdate() {
    auto* camera = ZelvoCamera::CurrentAs<engine::render::Camera>();
    if (!_indicator || !camera) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(transform()->position());
    const engine::Vector2 canvasSize = _canvas->size();
    // Viewport coordinates run from 0 to 1 across the view, so multiplying by the canvas size
    // gives canvas units.
    _placement = PlaceIndicator({viewport.x * canvasSize.x, viewport.y * canvasSize.y}, canvasSize, deadZone,
                                canRotate, doNotShowWhenIn);
    const bool visible = _shown && _placement.visible;
    if (_indicator->activeSelf() != visible) _indicator->SetActive(visible);
    _indicatorRect->anchoredPosition = _placement.position;
    _indicator->transform()->SetLocalEulerAngles({0, 0, _placement.angle});
}

// The indicator is a child of the canvas object and goes with it. Clearing _indicator makes
// LateUpdate return before it touches _canvas or _indicatorRect, which are not reset here.
void IndicatorComponent::OnDisable() {
    if (_canvasObject) engine::Destroy(_canvasObject);
    _canvasObject = nullptr;
    _indicator = nullptr;
}

// Only lifts the block; the next LateUpdate shows the indicator if its placement allows.
void IndicatorComponent::SetActive() {
    _shown = true;
}

void IndicatorComponent::SetDeactive() {
    _shown = false;
    // Hidden at once instead of waiting for the next LateUpdate.
    if (_indicator) _indicator->SetActive(false);
}

void FingerController::Start() {
    _image = GetComponent<engine::ui::Image>();
    _rect = GetComponent<engine::ui::RectTransform>();
}

void FingerController::Update() {
    if (_image) {
        const auto& sprite = engine::Input::GetMouseButton(0) ? closeFinger : openFinger;
        if (sprite && _image->sprite != sprite) _image->sprite = sprite;
    }
    if (!_rect) return;
    // The pointer is in screen pixels; the hand sits on a scaled canvas, so in canvas units.
    const engine::Vector3 p = engine::Input::mousePosition();
    engine::ui::Canvas* canvas = nullptr;
    // Walks up from the hand itself and stops at the nearest canvas; without one, raw pixels are
    // used.
    for (engine::GameObject* o = gameObject(); o && !canvas; o = o->parent())
        canvas = o->GetComponent<engine::ui::Canvas>();
    _rect->anchoredPosition = canvas ? canvas->ScreenToCanvas({p.x, p.y}) : engine::Vector2{p.x, p.y};
}
