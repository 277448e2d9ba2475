#pragma once
// On the hammer's hit-particle template: colours the sparks and draws them in the stick's layer.

#include "engine/scene/Component.h"
#include "game/board/ColorType.h"

namespace engine::render {
class ParticleSystem;
class SortingGroup;
}  // namespace engine::render

class HammerHitParticleControl : public engine::Component {
  public:
    engine::render::ParticleSystem* particleSystem = nullptr;
    engine::render::SortingGroup* sortingGroup = nullptr;

    template <class V>
    void Visit(V& v) {
        v("particleSystem", particleSystem);
        v("sortingGroup", sortingGroup);
    }

    void SetColor(engine::Color color);
    void SetOrderLayer(ColorType colorType);
};
