#pragma once
// Ends the level a given time after a result screen or the road map asks for it.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"

struct DelayedLevelEndComponent {
    bool isStart = false;
    float delayTime = 0;
    float totalTime = 0;
};

namespace Zelvo {

class DelayedLevelEndSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Setting* _setting = nullptr;
    Zelvo::Ecs::Query<DelayedLevelEndComponent> _delayedLevelEndQuery;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_setting);
        in(_delayedLevelEndQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace Zelvo
