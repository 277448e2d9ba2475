/*
 * Simulates bursts of interface particles and draws them as sprite quads. Play appends particles
 * whose angle, speed and lifetime come from a seeded generator; Update hands the frame time to
 * Simulate, which ages, moves and drops them; Draw works out size and opacity from age over
 * lifetime. All of them share one particle list, and while it is empty Update and Draw do nothing.
 */
#include "engine/ui/UIParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteQuads.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float UIParticleSystem::Random01() {
    // Zero marks a generator not yet started. Xorshift can never leave zero, so a zero seed takes
    // the constant instead.
    if (state_ == 0) state_ = seed ? seed : 0x9E3779B9u;
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, exact in a float.
    return (state_ >> 8) * (1.0f / 16777216.0f);
}

void UIParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void UIParticleSystem::Play() {
    int n = std::max(0, burstCount);
    particles_.reserve(particles_.size() + n);
    for (int i = 0; i < n; ++i) {
        float ang = (direction + (Random01() - 0.5f) * spread) * kDeg2Rad;
        float speed = startSpeed * (0.6f + 0.4f * Random01());
        Particle p;
        p.position = emissionOrigin;
        p.velocity = Vector2(std::cos(ang), std::sin(ang)) * speed;
        // The floor keeps the lifetime above zero, since Draw divides by it.
        p.lifetime = std::max(0.01f, startLifetime * (0.8f + 0.2f * Random01()));
        particles_.push_back(p);
    }
}

void UIParticleSystem::Simulate(float dt) {
    if (particles_.empty()) return;  // most of the time: nothing flies, nothing ends
    size_t kept = 0;
    int ended = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            ++ended;
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // Survivors move down in order; kept never passes i, so no unread particle is overwritten.
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    // Listeners run after the update so they may Play again or read the count.
    for (int i = 0; i < ended; ++i)
        for (size_t k = 0; k < endListeners_.size(); ++k)
            if (endListeners_[k]) endListeners_[k]();
}

void UIParticleSystem::Update() {
    // Looked at here, ahead of the call: a system with nothing flying is called every frame.
    if (!particles_.empty()) Simulate(Time::deltaTime());
}

void UIParticleSystem::Draw(UiDrawContext& ctx, const RectTransform& rt) {
    if (particles_.empty()) return;
    static const auto white = render::Sprite::FromTexture(render::Texture::White(), 100, "white");
    const render::Sprite& s = sprite ? *sprite : *white;
    render::Affine2 toTarget = ctx.canvasToTarget * rt.localToCanvas();
    Color base = drawColor() * startColor;
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        float size = startSize * (1 + (endSizeFactor - 1) * t);
        Color c = base;
        // Full alpha for the first 70% of life, then linear to zero: t = 0.85 gives 1 - 0.15 / 0.3
        // = 0.5.
        c.a *= t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f;
        render::QuadLayers layers;
        layers.Add(s.texture ? s.texture.get() : render::Texture::White().get(), c);
        Rect local{p.position.x - size / 2, p.position.y - size / 2, size, size};
        render::EmitSpriteQuads(s, layers, local, toTarget, {},
                                [&](const render::DrawQuad& q) { ctx.Draw(q); });
    }
}

}  // namespace engine::ui
