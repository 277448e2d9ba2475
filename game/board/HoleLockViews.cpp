#include "game/board/HoleLockViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardCameraFit.h"

namespace {
// The canvas drawn first: the main scene's, under every screen that opens over it.
engine::ui::Canvas* BoardCanvas() {
    engine::ui::Canvas* best = nullptr;
    for (engine::ui::Canvas* c : engine::ui::Canvas::all())
        if (c->gameObject() && c->gameObject()->activeInHierarchy() &&
            (!best || c->sortingOrder < best->sortingOrder))
            best = c;
    return best;
}
}  // namespace

void ScrewHoleLockProvider::OnEnable() {
    if (!_built) BuildLook();
    AddOnProvider::OnEnable();
}

void ScrewHoleLockProvider::BuildLook() {
    _built = true;
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return;
    if (!value.lockObject) value.lockObject = scenes->Instantiate("hole_lock", gameObject());
    if (value.costText || !value.lockObject) return;
    engine::ui::Canvas* canvas = BoardCanvas();
    if (!canvas) return;  // level tools without a main scene: the padlock alone
    engine::GameObject* labelObject = scenes->Instantiate("hole_lock_price", canvas->gameObject());
    auto* label = labelObject ? labelObject->GetComponent<LockPriceLabel>() : nullptr;
    if (!label) return;
    // The tag belongs to the board: it goes under every screen of that canvas (the result screens,
    // the booster introductions), not over them as its last child.
    labelObject->transform()->SetAsFirstSibling();
    label->Follow(value.lockObject);
    value.costText = label->priceText;
    if (auto* view = value.lockObject->GetComponent<HoleLockView>()) view->priceLabel = label;
}

void HoleLockView::Refuse() {
    _left = wobbleTime;
    if (priceLabel) priceLabel->Flash(wobbleTime);
}

void HoleLockView::OnDestroy() {
    if (priceLabel) priceLabel->Follow(nullptr);
    priceLabel = nullptr;
}

void LockPriceLabel::OnDestroy() {
    if (_target)
        if (auto* view = _target->GetComponent<HoleLockView>()) view->priceLabel = nullptr;
    _target = nullptr;
}

void HoleLockView::Update() {
    if (_left <= 0) return;
    _left = std::max(0.0f, _left - engine::Time::deltaTime());
    const float t = wobbleTime > 0 ? 1 - _left / wobbleTime : 1;
    const float angle = wobbleDegrees * (1 - t) * std::sin(t * 6 * engine::kPi);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
}

void LockPriceLabel::LateUpdate() {
    const bool shown = _target && _target->activeInHierarchy();
    if (tag && tag->activeSelf() != shown) tag->SetActive(shown);
    if (!shown) return;
    if (background) {
        if (!_colorKept) {
            _color = background->color;
            _colorKept = true;
        }
        _flash = std::max(0.0f, _flash - engine::Time::deltaTime());
        background->color = _flash > 0 ? engine::Color::FromBytes(214, 48, 48) : _color;
    }
    const engine::render::Camera* camera = engine::render::Camera::main();
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    if (!camera || !rect || !canvas) return;
    const engine::Vector3 at = _target->transform()->position();
    float rise = offset.y;
    if (const auto* fit = camera->gameObject()->GetComponent<BoardCameraFit>();
        fit && camera->orthographicSize > 0) {
        const float pixelsPerUnit =
            static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize);
        const float halfHeight = rect->sizeDelta.y / 2 * canvas->scaleFactor() / pixelsPerUnit;
        rise = PriceTagRise(at.y, -offset.y, halfHeight, fit->boardRect().yMin(), edgeMargin);
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({at.x + offset.x, at.y + rise, at.z});
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = canvas->ScreenToCanvas({screen.x, screen.y});
}
