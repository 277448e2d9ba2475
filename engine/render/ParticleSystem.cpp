/*
 * Turns child sprites into a reusable burst. Awake gathers and hides them, Play gives each a fresh
 * heading, speed and lifetime, and Simulate moves, scales and fades them until the last one hides
 * and playing stops. Awake must run before Play, because it fills the particle list and seeds the
 * generator.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::render {

void ParticleSystem::Awake() {
    // Xorshift cannot leave zero, so a zero seed is replaced by 1.
    state_ = seed ? seed : 1;
    const Transform* root = transform();
    particles_.clear();
    particles_.reserve(root->childCount());
    for (size_t i = 0; i < root->childCount(); ++i) {
        GameObject* child = root->GetChild(i)->gameObject();
        if (auto* renderer = child->GetComponent<SpriteRenderer>()) {
            particles_.push_back({renderer});
            child->SetActive(false);
        }
    }
    pendingPlay_ = playOnAwake;
}

float ParticleSystem::Random01() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Play() {
    pendingPlay_ = false;
    playing_ = true;
    const float n = static_cast<float>(std::max<size_t>(1, particles_.size()));
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // Spread evenly over the arc, jittered, so a burst never clumps on one side.
        const float slot = (static_cast<float>(i) + Random01()) / n - 0.5f;
        // With 4 particles, a draw of 0.5 puts the first slot at -0.375; spread 360 around
        // direction 90 then gives -45 degrees.
        const float angle = (direction + spread * slot) * 3.14159265f / 180.0f;
        const float speed = startSpeed * (1.0f - speedSpread * Random01());
        p.position = {};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.age = 0;
        p.lifetime = startLifetime * (0.7f + 0.3f * Random01());
        p.renderer->color = startColor;
        p.renderer->gameObject()->SetActive(true);
    }
    // A zero step writes the start position and size at once, replacing what the last burst left.
    Simulate(0);
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_) return;
    bool any = false;
    for (Particle& p : particles_) {
        if (!p.renderer->gameObject()->activeSelf()) continue;
        p.age += dt;
        if (p.age >= p.lifetime) {
            p.renderer->gameObject()->SetActive(false);
            continue;
        }
        any = true;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        const float t = p.age / p.lifetime;
        const float size = startSize * (1.0f + (endSizeFactor - 1.0f) * t);
        Transform* tr = p.renderer->transform();
        tr->SetLocalPosition({p.position.x, p.position.y, 0});
        tr->SetLocalScale({size, size, 1});
        Color c = startColor;
        // Squaring t delays the fade: halfway through its life a particle keeps 75% of its alpha.
        c.a = startColor.a * (1.0f - t * t);
        p.renderer->color = c;
    }
    playing_ = any;
}

void ParticleSystem::Update() {
    if (pendingPlay_) {
        Play();
        // The burst keeps age 0 for this update; time starts counting with the next one.
        return;
    }
    Simulate(Time::deltaTime());
}

}  // namespace engine::render
