#pragma once
// After each frame: of this frame's vibration requests that respect their spacing, plays the most
// important one (if the player has vibration on) and drops them all. A request that comes too
// soon is dropped, not delayed.

#include <array>
#include <limits>

#include "engine/services/Haptics.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/services/HapticComponent.h"

namespace Game::ManagerSystem {

class HapticSystem : public Zelvo::Ecs::LateSystem {
  public:
    // Most important first. Presets missing from the list beat every listed one.
    static constexpr std::array<HapticPreset, 9> hapticPriority{
        HapticPreset::Success,     HapticPreset::Failure,   HapticPreset::Warning,
        HapticPreset::HeavyImpact, HapticPreset::Selection, HapticPreset::MediumImpact,
        HapticPreset::LightImpact, HapticPreset::Vibrate,   HapticPreset::None,
    };

    // currentHaptic when it ranks strictly earlier than sourceHaptic, else sourceHaptic.
    static HapticPreset GetHaptic(HapticPreset currentHaptic, HapticPreset sourceHaptic);

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_dataManager);
        in(_hapticQuery);
    }
    void OnUpdate(float deltaTime) override;

    // Seconds since the last played vibration; the first request always passes.
    float hapticTime = std::numeric_limits<float>::max();
    // Where vibrations go; tests may point it at their own.
    engine::Haptics* haptics = &engine::Haptics::Shared();

  private:
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<HapticComponent> _hapticQuery;
};

}  // namespace Game::ManagerSystem
