/*
 * Moves the light band by a looping clock and fires the sparkle emitters in turn. Both run on
 * frame time and keep their own timers.
 */
#include "game/board/GoldMaskObject.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIParticleSystem.h"

void GoldMaskObject::SetSprite(std::shared_ptr<engine::render::Sprite> sprite) {
    if (spriteMask) spriteMask->sprite = std::move(sprite);
}

void GoldMaskObject::Update() {
    Tick(engine::Time::deltaTime());
}

void GoldMaskObject::Tick(float deltaTime) {
    // A sweepTime of zero or less stops here, which also keeps the division below valid.
    if (!shine || sweepTime <= 0) return;
    _time += deltaTime;
    const float cycle = sweepTime + restTime;
    while (_time >= cycle) _time -= cycle;
    // During the rest t stays at 1, so the band waits at the far side. With the defaults, 0.35 s
    // into a pass gives t = 0.25 and x = -0.4; resting gives x = 0.8.
    const float t = _time < sweepTime ? _time / sweepTime : 1.0f;
    engine::Vector3 p = shine->transform()->localPosition();
    p.x = (t - 0.5f) * sweepWidth;
    shine->transform()->SetLocalPosition(p);
}

void GoldItemSparkle::Update() {
    if (particles.empty()) return;
    _time -= engine::Time::deltaTime();
    if (_time > 0) return;
    // The timer starts at 0, so the first burst comes at once and later ones an interval apart.
    _time = interval;
    if (_next >= particles.size()) _next = 0;
    // A null emitter still uses up its turn.
    if (engine::ui::UIParticleSystem* emitter = particles[_next++]) emitter->Play();
}
