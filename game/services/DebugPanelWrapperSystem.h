#pragma once
// A secret sequence of taps in the top corners opens the debug options panel (which then asks for
// its entry code). A tap anywhere else starts the sequence over.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/DebugOptionsPanel.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/flow/LevelComponents.h"

namespace Game::ManagerSystem {

class DebugPanelWrapperSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    enum class Key { right = 0, left = 1, none = 2 };
    // The opening sequence of this build.
    static constexpr std::array<Key, 5> kOpeningSequence{Key::left, Key::right, Key::left, Key::left,
                                                         Key::right};

    // position: screen pixels from the bottom-left corner.
    static Key GetKey(engine::Vector2 position, engine::Vector2 screenSize);

    void Inject(Zelvo::Ecs::Injector& in) override { in(_levelDataQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    // The panel's entries point into this world: they go with it.
    void Dispose() override;

    std::array<Key, 5> _keys = kOpeningSequence;
    std::vector<Key> _inputs;
    engine::DebugOptionsPanel* panel = &engine::DebugOptionsPanel::Shared();

  private:
    void KeyControl();
    void FillPanel();

    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;
};

}  // namespace Game::ManagerSystem
