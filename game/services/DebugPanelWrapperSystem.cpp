/*
 * Watches for presses in the top corners, collects them as keys and shows the debug panel once
 * they equal the opening sequence. When the system awakes it also fills the shared panel with
 * sections and actions tied to its world, and Dispose takes them out again. The actions mostly
 * send level events, so the game's other systems react as they would in normal play.
 */
#include "game/services/DebugPanelWrapperSystem.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/services/SettingsStore.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::ManagerSystem {

// Works on fractions of the screen, so the corners scale with resolution. On a 1080 by 1920 screen
// a press at (900, 1500) gives about 0.83 and 0.78, the right key. The comparisons are strict, and
// the top middle counts as none.
DebugPanelWrapperSystem::Key DebugPanelWrapperSystem::GetKey(engine::Vector2 position,
                                                             engine::Vector2 screenSize) {
    const float x = position.x / screenSize.x;
    const float y = position.y / screenSize.y;
    if (x > 0.7f && y > 0.7f) return Key::right;
    if (x < 0.3f && y > 0.7f) return Key::left;
    return Key::none;
}

void DebugPanelWrapperSystem::OnAwake() {
    _inputs.clear();
    // The spare room matters: capacity must exceed the sequence length. With exactly five slots a
    // sixth corner press would be dropped, the list would still match, and the panel would be
    // shown again.
    _inputs.reserve(_keys.size() + 8);
    FillPanel();
}

// What the panel shows of this world: the level being played, the saved record, and the buttons
// that end or change the level. Each world replaces the previous world's entries.
void DebugPanelWrapperSystem::FillPanel() {
    engine::ecs::World* world = World;
    panel->SetSection("Level", [this] {
        std::string text;
        _levelDataQuery.ForEach([&](engine::ecs::Entity, LevelDataComponent& data) {
            // The stage index counts from zero and the count may be zero, so the first stage of a
            // plain level reads "stage 1 of 1".
            text =
                fmt::format("level {}  type {}  stage {} of {}", data.level, static_cast<int>(data.levelType),
                            LevelData::levelStateIndex + 1, std::max(LevelData::levelStateCount, 1));
            if (data.currentLevel)
                text += fmt::format("\nscene {}  moves {}  extra {}  hard {}", data.currentLevel->sceneName,
                                    data.currentLevel->moveCount, data.currentLevel->extraMove,
                                    data.currentLevel->hardLevel ? "yes" : "no");
        });
        return text.empty() ? std::string("no level") : text;
    });
    panel->SetSection("Saved record", [] {
        return engine::SettingsStore::Shared().GetString(Zelvo::DataManager::kSaveKey).value_or("(none)");
    });
    panel->SetButton("Win", [world] { Events::SendEvent(*world, LevelStateSuccessEvent{}); });
    // Sends the end event as well as the failure, since they have separate listeners: analytics
    // reports the failure, while the ad system watches for the end.
    panel->SetButton("Lose", [world] {
        Events::SendEvent(*world, LevelFailEvent{});
        Events::SendEvent(*world, LevelEndEvent{});
    });
    panel->SetNumberAction("Jump to level", [world](int level) {
        if (level < 1) return;
        auto& data = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
        // The saved counter only counts up, one level at a time.
        data.GameData.level = level - 1;
        data.LevelUp();
        // The stage index is static and outlives the world. Left at a later stage, it would also
        // make analytics skip the new level's start report.
        LevelData::levelStateIndex = 0;
        LevelData::showRoadMap = false;
        Events::SendEvent(*world, LevelEndEvent{});
    });
}

// The names must match those used in FillPanel, or an entry would stay behind holding a pointer to
// this world or system.
void DebugPanelWrapperSystem::Dispose() {
    panel->RemoveSection("Level");
    panel->RemoveSection("Saved record");
    panel->RemoveButton("Win");
    panel->RemoveButton("Lose");
    panel->SetNumberAction({}, nullptr);
}

void DebugPanelWrapperSystem::OnUpdate(float) {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 p = engine::Input::mousePosition();
    const Key key = GetKey({p.x, p.y}, {static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height())});
    if (key == Key::none) {
        _inputs.clear();
        return;
    }
    // Past the sequence's length it can no longer match until a middle tap empties it; the list
    // is not grown further so that taps allocate nothing.
    if (_inputs.size() < _inputs.capacity()) _inputs.push_back(key);
    KeyControl();
}

// Compares the whole list, not its last five keys. A stray corner press before the right sequence
// makes six entries, which cannot match until a press elsewhere clears them. A match leaves the
// list as it is, so the next corner press does not show the panel again.
void DebugPanelWrapperSystem::KeyControl() {
    if (_inputs.size() == _keys.size() && std::equal(_inputs.begin(), _inputs.end(), _keys.begin()))
        panel->Show(true);
}

}  // namespace Game::ManagerSystem
