#include "tools/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/platform/Host.h"
#include "engine/platform/SdlEventSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/query/Query.h"
#include "game/core/LevelData.h"
#include "game/flow/LevelComponents.h"
#include "tools/levels/BoardModel.h"
#include "tools/levels/LevelDescription.h"
#include "tools/levels/Solver.h"

namespace autoplay {

namespace {

constexpr const char* kGeneratedPrefix = "generated/";

// The first active, pressable button named like a way on.
engine::ui::Button* FindContinue(engine::SceneManager& scenes) {
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        for (const auto& root : scenes.GetSceneAt(i)->rootObjects())
            for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>()) {
                const std::string& name = b->gameObject()->name();
                // A boss offer is turned down: the run keeps to the road of normal levels.
                const bool wayOn =
                    name == "Continue" || name == "ContinueButton" ||
                    (name == "NoButton" && b->gameObject()->path().find("BossOffer/") != std::string::npos);
                if (wayOn && b->interactable && b->gameObject()->activeInHierarchy()) return b;
            }
    return nullptr;
}

}  // namespace

void AddCommandLine(CLI::App& cli, AutoPlayOptions& options, bool& on) {
    cli.add_flag("--autoplay", on,
                 "The game plays itself: the solver's moves at a human pace, Continue on every screen");
    cli.add_option("--autoplay-shots", options.shotsDir,
                   "With --autoplay (implied): keep a picture of the board after every stage won, in DIR")
        ->type_name("DIR")
        ->each([&on](const std::string&) { on = true; });
    cli.add_option("--autoplay-levels", options.levels,
                   "With --autoplay (implied): stop once N levels are won, as the next one opens")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber)
        ->each([&on](const std::string&) { on = true; });
}

AutoPlayer::AutoPlayer(engine::Host& host, AutoPlayOptions options)
    : _host(host), _options(std::move(options)) {
    if (!_options.shotsDir.empty()) std::filesystem::create_directories(_options.shotsDir);
}

AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::OnCleanup(float) {
    ++_frame;
    if (!_taps) {
        // Take over the input after the host has set up its own: the script or the window still
        // comes through underneath.
        engine::IEventSource* inner = _host.script();
        if (!inner && !_host.options().headless) {
            _window = std::make_unique<engine::SdlEventSource>();
            inner = _window.get();
        }
        _taps = std::make_unique<replay::TapSource>(inner);
        _host.SetInputSource(_taps.get());
    }
    if (_shotAt >= 0 && _frame >= _shotAt) {
        _shotAt = -1;
        char name[64];
        std::snprintf(name, sizeof name, "/%03d_", _stagesWon);
        const std::string path = _options.shotsDir + name + _stage + ".png";
        if (_host.app().renderer() && _host.app().renderer()->Screenshot(path))
            std::printf("autoplay: %s\n", path.c_str());
    }
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    // Every stage and the road map start a fresh world, often at the old one's address: tell them
    // apart by the scene being played and the stage; a stage under way keeps its player.
    std::string scene;
    Zelvo::Ecs::Query<LevelDataComponent> levels(*world);
    levels.ForEach([&](engine::ecs::Entity, LevelDataComponent& l) {
        if (l.currentLevel) scene = l.currentLevel->sceneName;
    });
    const std::string key = scene + "/" + std::to_string(LevelData::levelIndex) + "/" +
                            std::to_string(LevelData::levelStateIndex);
    if (key != _key) {
        int level = 0;
        levels.ForEach([&](engine::ecs::Entity, LevelDataComponent& l) { level = l.level; });
        if (level > 0) {
            if (_firstLevel == 0) _firstLevel = level;
            _lastLevel = std::max(_lastLevel, level);
        }
        // A level boundary: the next level has opened and nothing of it is played yet.
        if (_options.levels > 0 && levelsWon() >= _options.levels) {
            _host.app().Quit();
            return;
        }
        const bool playing = _player && scene == kGeneratedPrefix + _stage;
        _key = key;
        if (!playing) {
            _player.reset();
            _done = false;
            _buttonAt = -1;
        }
    }
    LevelState state = LevelState::NotStarted;
    Zelvo::Ecs::Query<LevelStateComponent> states(*world);
    states.ForEach([&](engine::ecs::Entity, LevelStateComponent& s) { state = s.levelState; });
    // Frozen under a gold item's pop-up, the stage's own player answers it and counts it.
    if (!_done && _player && (state == LevelState::Freeze || replay::detail::GoldPopUpOpen())) {
        PlayLevel(*world);
        return;
    }
    if (!_done && (state == LevelState::NotStarted || state == LevelState::Started)) {
        // A pop-up over the board (a booster's introduction) is read and closed first, as a player would.
        if (FindContinue(_host.scenes())) {
            PressContinue();
            return;
        }
        PlayLevel(*world);
        return;
    }
    PressContinue();
}

void AutoPlayer::PlayLevel(engine::ecs::World& world) {
    if (!_player) {
        std::string scene;
        Zelvo::Ecs::Query<LevelDataComponent> levels(world);
        levels.ForEach([&](engine::ecs::Entity, LevelDataComponent& l) {
            if (l.currentLevel) scene = l.currentLevel->sceneName;
        });
        if (scene.rfind(kGeneratedPrefix, 0) != 0) {
            if (!scene.empty() && _stage != scene)
                engine::Log::Warning("autoplay: no description for scene {}", scene);
            _stage = scene;
            return;
        }
        _stage = scene.substr(std::char_traits<char>::length(kGeneratedPrefix));
        const levels::LevelDescription level =
            levels::LoadLevelDescription(_options.contentDir + "/levels/" + _stage + ".json");
        const levels::Solution solution = levels::Solve(levels::BoardModel(level));
        _request = {};
        _request.moves = solution.moves;
        _request.moveCount = level.moveCount;
        _request.paceFrames = _options.paceFrames;
        _request.maxFrames = 20000;
        _player = std::make_unique<replay::MovePlayer>(_request, *_taps, _frame);
        _result = {};
        std::printf("autoplay: %s in %zu moves (limit %d)\n", _stage.c_str(), solution.moves.size(),
                    level.moveCount);
    }
    // The result lives as long as the stage's player: the gold pop-ups it answered add up in it.
    replay::ReplayResult& result = _result;
    if (!_player->Step(_frame, result)) return;
    _done = true;
    if (result.won) {
        ++_stagesWon;
        _movesMade += static_cast<int>(_request.moves.size());
        if (!_options.shotsDir.empty()) _shotAt = _frame;
    } else {
        ++_stagesNotWon;
        std::printf("autoplay: %s not won: %s\n", _stage.c_str(), result.problem.c_str());
    }
}

std::string AutoPlayer::Summary() const {
    std::string line = "autoplay: " + std::to_string(levelsWon()) + " levels won";
    if (levelsWon() > 0)
        line += " (" + std::to_string(_firstLevel) + " to " + std::to_string(_lastLevel - 1) + ")";
    line += ", " + std::to_string(_stagesWon) + " stages, " + std::to_string(_movesMade) + " moves";
    if (_stagesNotWon > 0) line += ", " + std::to_string(_stagesNotWon) + " stages not won";
    if (!_options.shotsDir.empty()) line += "; a picture of every stage won in " + _options.shotsDir;
    return line;
}

void AutoPlayer::PressContinue() {
    engine::ui::Button* button = FindContinue(_host.scenes());
    if (!button) {
        _buttonAt = -1;
        return;
    }
    if (_buttonAt < 0) _buttonAt = _frame + 2 * static_cast<int64_t>(_options.paceFrames);
    if (_frame < _buttonAt) return;
    _buttonAt = -1;
    // Through the host, by path, so that a recording of this run holds the press.
    if (!_host.PressButton(button->gameObject()->path())) button->Click();
}

}  // namespace autoplay
