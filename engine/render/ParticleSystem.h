#pragma once
// A burst of sprites in the world (sparks, chips): each child object with a sprite renderer is one
// particle. Play sends them all out from the object's origin; each flies, falls, shrinks and fades
// over its lifetime and then hides. Seeded, so runs repeat exactly; nothing is allocated per frame.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::render {

class SpriteRenderer;

class ParticleSystem : public Component {
  public:
    Color startColor = Color::white();
    float startLifetime = 0.6f;
    float startSpeed = 3.0f;   // units per second
    float speedSpread = 0.5f;  // each particle's speed varies by up to this fraction
    float startSize = 0.12f;   // local scale of a particle
    float endSizeFactor = 0.3f;
    Vector2 gravity{0, -9};
    float direction = 90;     // degrees; 90 is up
    float spread = 360;       // degrees around the direction
    bool playOnAwake = true;  // plays in its first update, after whoever made it set its colour
    uint32_t seed = 1;

    template <class V>
    void Visit(V& v) {
        v("startColor", startColor);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("speedSpread", speedSpread);
        v("startSize", startSize);
        v("endSizeFactor", endSizeFactor);
        v("gravity", gravity);
        v("direction", direction);
        v("spread", spread);
        v("playOnAwake", playOnAwake);
        v("seed", seed);
    }

    void Play();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances by dt seconds (Update passes the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

  private:
    struct Particle {
        SpriteRenderer* renderer = nullptr;
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
    };
    float Random01();

    std::vector<Particle> particles_;
    uint32_t state_ = 0;
    bool playing_ = false;
    bool pendingPlay_ = false;
};

}  // namespace engine::render
