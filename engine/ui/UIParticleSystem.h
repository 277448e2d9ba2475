#pragma once
// Particles on the interface (coin bursts, sparkles): Play emits burstCount particles from the
// emission origin; each flies out, falls, shrinks and fades over its lifetime. Listeners hear of
// every particle that ends (a coin reaching the counter). Seeded, so runs repeat exactly.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class UIParticleSystem : public Graphic {
  public:
    std::shared_ptr<render::Sprite> sprite;
    int burstCount = 12;
    Color startColor = Color::white();
    float startLifetime = 0.8f;
    float startSpeed = 600;  // canvas units per second
    float startSize = 48;    // canvas units
    float endSizeFactor = 0.4f;
    Vector2 gravity{0, -1400};
    float direction = 90;    // degrees; 90 is up
    float spread = 360;      // degrees around the direction
    Vector2 emissionOrigin;  // local units from the pivot
    bool playOnAwake = false;
    uint32_t seed = 1;

    UIParticleSystem() { raycastTarget = false; }

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("burstCount", burstCount);
        v("startColor", startColor);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("endSizeFactor", endSizeFactor);
        v("gravity", gravity);
        v("direction", direction);
        v("spread", spread);
        v("emissionOrigin", emissionOrigin);
        v("playOnAwake", playOnAwake);
        v("seed", seed);
    }

    void Play();
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void AddParticleEndListener(std::function<void()> listener) {
        endListeners_.push_back(std::move(listener));
    }

    // Advances by dt seconds (Update passes the frame time).
    void Simulate(float dt);
    void Awake() override;
    void Update() override;
    void Draw(UiDrawContext& ctx, const RectTransform& rt) override;

  private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
    };
    float Random01();

    std::vector<Particle> particles_;
    std::vector<std::function<void()>> endListeners_;
    uint32_t state_ = 0;
};

}  // namespace engine::ui
