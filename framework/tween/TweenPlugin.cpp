#include "framework/tween/TweenPlugin.h"

#include <memory>

#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenPool.h"
#include "framework/tween/TweenSystems.h"

namespace Zelvo::Ecs::Tween {

void TweenPlugin::AddPlugin() {
    // Room for the tweens of a busy board before the first one starts.
    TweenBlocks::Reserve(64, 48);
    // The ease curves are built now, not at the first tween of play.
    EaseCurveDatabase::Get(Ease::Linear);
    engine::ecs::World::AddWorldPlugin(std::make_unique<TweenPlugin>());
}

void TweenPlugin::Initialize(engine::ecs::World& world) {
    auto group = world.CreateSystemsGroup();
    group->Add<TweenUpdateSystem>();
    group->Add<TweenFixedSystem>();
    world.AddPluginSystemsGroup(std::move(group));
}

}  // namespace Zelvo::Ecs::Tween
