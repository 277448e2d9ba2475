#pragma once
// Scene scripts that help the player find things: an indicator that points to its host object once
// the host leaves the screen (clamped to the screen's margins and turned towards the middle), and a
// hand cursor that follows the finger and closes while the finger is down.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/utilities/ZelvoBehaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui

// Where the indicator goes for a host at canvas point p on a w x h canvas.
struct IndicatorPlacement {
    engine::Vector2 position;
    bool offScreen = false;
    bool visible = true;
    float angle = 0;  // degrees about the view axis
};
IndicatorPlacement PlaceIndicator(engine::Vector2 p, engine::Vector2 canvasSize, float deadZone,
                                  bool canRotate, bool doNotShowWhenIn);

class IndicatorComponent : public ZelvoBehaviour {
  public:
    std::shared_ptr<engine::render::Sprite> indicatorSprite;
    float size = 1;
    float deadZone = 60;
    bool canRotate = true;
    bool doNotShowWhenIn = true;

    template <class V>
    void Visit(V& v) {
        v("indicatorSprite", indicatorSprite);
        v("size", size);
        v("deadZone", deadZone);
        v("canRotate", canRotate);
        v("doNotShowWhenIn", doNotShowWhenIn);
    }
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void SetActive();
    void SetDeactive();
    engine::GameObject* indicatorObject() const { return _indicator; }
    const IndicatorPlacement& placement() const { return _placement; }

  private:
    engine::GameObject* _canvasObject = nullptr;
    engine::ui::Canvas* _canvas = nullptr;
    engine::GameObject* _indicator = nullptr;
    engine::ui::RectTransform* _indicatorRect = nullptr;
    bool _shown = true;
    IndicatorPlacement _placement;
};

class FingerController : public ZelvoBehaviour {
  public:
    std::shared_ptr<engine::render::Sprite> openFinger;
    std::shared_ptr<engine::render::Sprite> closeFinger;

    template <class V>
    void Visit(V& v) {
        v("openFinger", openFinger);
        v("closeFinger", closeFinger);
    }
    void Start() override;
    void Update() override;

  private:
    engine::ui::Image* _image = nullptr;
    engine::ui::RectTransform* _rect = nullptr;
};
