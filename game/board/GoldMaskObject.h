#pragma once
// The shine over a gold item: a mask cut to the stick's sprite and a light band sweeping across
// inside it; and the sparkles over a board that holds gold items.

#include <memory>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"

namespace engine::render {
class SpriteMask;
}
namespace engine::ui {
class UIParticleSystem;
}

class GoldMaskObject : public engine::Component {
  public:
    engine::render::SpriteMask* spriteMask = nullptr;
    engine::GameObject* shine = nullptr;  // the band, masked to the stick
    float sweepTime = 1.4f;               // seconds for one pass
    float restTime = 1.0f;                // seconds between passes
    float sweepWidth = 1.6f;              // local units from one side to the other

    template <class V>
    void Visit(V& v) {
        v("spriteMask", spriteMask);
        v("shine", shine);
        v("sweepTime", sweepTime);
        v("restTime", restTime);
        v("sweepWidth", sweepWidth);
    }

    void SetSprite(std::shared_ptr<engine::render::Sprite> sprite);
    void Update() override;
    // One step of the sweep; Update passes the frame time.
    void Tick(float deltaTime);

  private:
    float _time = 0;
};

// Plays its sparkle bursts again and again while it exists, one emitter after the other.
class GoldItemSparkle : public engine::Component {
  public:
    std::vector<engine::ui::UIParticleSystem*> particles;
    float interval = 0.35f;  // seconds between bursts

    template <class V>
    void Visit(V& v) {
        v("particles", particles);
        v("interval", interval);
    }

    void Update() override;

  private:
    float _time = 0;
    size_t _next = 0;
};
