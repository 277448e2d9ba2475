/*
 * Sets up and tears down the process-wide state one run of the game needs, and connects it to an
 * application or a host. The constructor resets the shared services, installs the world plugins,
 * registers the components and loads the content; the destructor undoes the shared parts. Attach
 * lends the session's physics, frame hook and report sections to the host, and Detach takes back
 * the physics, the hook and the debug panel section. Much of this state is static, so one session
 * at a time may exist. Detach must come before the session's destruction, because the application
 * receives plain pointers to objects the session owns.
 */
#include "game/session/GameSession.h"

#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/ecs/World.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/AnalyticsClients.h"
#include "engine/services/Audio.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugOptionsPanel.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/query/Query.h"
#include "framework/tween/TweenPlugin.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/board/BoardReport.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "game/flow/LevelEventLog.h"
#include "game/installer/GameComponents.h"
#include "game/services/AdsWrapper.h"
#include "game/services/GameSounds.h"
#include "game/theme/ThemeDatabaseSO.h"

namespace {

// The running session, or null. It guards the static state that two sessions would otherwise
// overwrite for each other.
GameSession* s_live = nullptr;

// Answers of the phone-service stand-ins (store review, ads) reach the game between frames.
class ServiceAnswers : public engine::IFrameHook {
  public:
    // Runs the queued answers on the thread that runs the frame hooks. They are delivered here
    // only while the hook is attached to an application.
    void OnCleanup(float) override { engine::MainThreadQueue::Shared().Drain(); }
};

// Gives the object's button only if a click could reach it: the object and its parents active, the
// button present and interactable. Null is accepted, so a failed Find can be passed straight in.
engine::ui::Button* LiveButton(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return nullptr;
    auto* button = object->GetComponent<engine::ui::Button>();
    return button && button->interactable ? button : nullptr;
}

// Depth first from `object`: the first object named `first` under which `rest` leads to a live button.
engine::ui::Button* FindButton(engine::GameObject* object, std::string_view first, std::string_view rest) {
    // A matching name is not the end of the search: if the path below it is missing or its button
    // is not live, the children are still searched. A hidden "MoveFail" therefore does not block a
    // visible one elsewhere.
    if (object->name() == first)
        if (engine::ui::Button* b = LiveButton(rest.empty() ? object : object->Find(rest))) return b;
    for (const auto& child : object->children())
        if (engine::ui::Button* b = FindButton(child.get(), first, rest)) return b;
    return nullptr;
}

// A script's `button PATH`: names from parent to child, beginning at any object of an open scene (a
// root or not: "MoveFail/Continue" and "Canvas/MoveFail/Continue" are the same button). The first live
// button found is clicked; false when there is none.
bool ClickButton(engine::SceneManager& scenes, const std::string& path) {
    // "MoveFail/Continue" splits into first "MoveFail" and rest "Continue". Without a slash, first
    // is the whole path and rest is empty, so the named object itself must be the button. Both
    // views point into path and copy nothing.
    const std::string_view whole(path);
    const size_t slash = whole.find('/');
    const std::string_view first = whole.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : whole.substr(slash + 1);
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        for (const auto& root : scenes.GetSceneAt(i)->rootObjects())
            if (engine::ui::Button* button = FindButton(root.get(), first, rest)) {
                // Returns right after the click, because a click may change the scenes and objects
                // these loops are walking over.
                button->Click();
                return true;
            }
    return false;
}

}  // namespace

// Every world of the session keeps the session's error log in its context.
class GameSession::SessionPlugin : public engine::ecs::IWorldPlugin {
  public:
    // Keeps a reference only, so the error log must outlive the plugin and the worlds linked to
    // it.
    explicit SessionPlugin(Zelvo::Ecs::SystemErrorLog& errors) : errors_(errors) {}
    void Initialize(engine::ecs::World& world) override { world.context().Link(errors_); }

  private:
    Zelvo::Ecs::SystemErrorLog& errors_;
};

// The order matters: shared state is cleared first, then the data folder and remote file are set,
// then content is loaded.
GameSession::GameSession(GameSessionOptions options) : options_(std::move(options)) {
    // Thrown before any shared state is touched, so the running session is not disturbed.
    if (s_live) throw std::logic_error("a game session is already running in this process");

    // What a fresh process starts with: the routing, the per-run logs and the ad clock.
    LevelData::nextLevelType = LevelType::Normal;
    LevelData::levelIndex = 0;
    LevelData::levelStateIndex = 0;
    LevelData::levelStateCount = 0;
    LevelData::showRoadMap = options_.showRoadMap;
    LevelEventLog::Clear();
    AdsWrapper::adTimer = 0;
    engine::Input::Reset();
    // Closed before the data folder may change, so no store stays open across the switch. An empty
    // dataDir leaves the folder as it is.
    engine::SettingsStore::CloseShared();
    if (!options_.dataDir.empty()) engine::DataFolder::Set(options_.dataDir);
    engine::AnalyticsEventLog::Shared().Prepare();
    // The remote values are read afresh, from this session's file or its data folder's.
    engine::RemoteConfig::SetFilePath(options_.remoteConfigFile);
    // Comes after the path is set, so that the next reading uses the new file.
    engine::RemoteConfig::ResetShared();

    // The framework's plugins, which every new world runs.
    engine::ecs::World::ClearWorldPlugins();
    Zelvo::Ecs::EventSystem::EventSystemPlugin::AddPlugin();
    Zelvo::Ecs::Tween::TweenPlugin::AddPlugin();
    // The plugin refers to this session's error log, which is why the destructor clears the plugin
    // list.
    engine::ecs::World::AddWorldPlugin(std::make_unique<SessionPlugin>(errors_));

    RegisterGameComponents(registry_);
    engine::physics::RegisterComponents(registry_);
    physics_ = std::make_unique<engine::physics::Physics2D>();
    physics_->SetCollisionMatrix(BoardPhysicsSettings::Matrix());

    // With zero or a negative value no sprite factory is requested and no standard sprites are
    // installed.
    if (options_.spritePixelsPerUnit > 0) {
        sprites_ = &engine::render::SpriteFactory::Shared(options_.spritePixelsPerUnit);
        engine::render::SpriteLibrary::InstallStandard(*sprites_);
    }
    serviceAnswers_ = std::make_unique<ServiceAnswers>();
    GameSounds::RegisterAll();
    // Empties the record of played sounds, so the "sounds" report section covers this session
    // alone.
    engine::Audio::Shared().ClearRecord();

    // Content loaded earlier is dropped first, so that Load reads from this session's folder. The
    // theme database is treated the same way.
    GameContent::Forget();
    content_ = &GameContent::Load(options_.contentDir);
    Game::Theme::ThemeDatabaseSO::Forget();
    Game::Theme::ThemeDatabaseSO::Shared(std::filesystem::path(options_.contentDir) /
                                         Game::Theme::ThemeDatabaseSO::kContentFile);
    // Set last on purpose: when an earlier step throws, the destructor does not run, and a slot
    // taken sooner would block every later session.
    s_live = this;
}

// Clears the plugins first, since one of them refers to the session's error log. The settings
// store is closed before the data folder is reset, in the same order as at the start.
GameSession::~GameSession() {
    engine::ecs::World::ClearWorldPlugins();
    physics_.reset();
    // The library's sprites are made lazily by our factory: neither outlives the session.
    if (sprites_) engine::render::SpriteLibrary::Clear();
    sprites_ = nullptr;
    GameContent::Forget();
    Game::Theme::ThemeDatabaseSO::Forget();
    engine::SettingsStore::CloseShared();
    engine::DataFolder::Reset();
    engine::Input::Reset();
    if (s_live == this) s_live = nullptr;
}

// The application gets plain pointers and the session keeps ownership of both objects.
void GameSession::Attach(engine::Application& app) {
    app.SetPhysics(physics_.get());
    app.AddHook(serviceAnswers_.get());
}

void GameSession::Detach(engine::Application& app) {
    app.RemoveHook(serviceAnswers_.get());
    app.SetPhysics(nullptr);
}

// Adds the scripted clicks, the report sections and the recording state on top of the
// application's part. Several callbacks capture the host or this session by reference or pointer,
// so both must exist whenever they are called.
void GameSession::Attach(engine::Host& host) {
    Attach(host.app());
    host.SetButtonHandler([&host](const std::string& path) { return ClickButton(host.scenes(), path); });
    host.AddReportSection("level", LevelReport);
    host.AddReportSection("board", [] { return board::DescribeBoard(); });
    // The panel is shared by the whole process, so Detach removes this section by the same name.
    // The text is empty when there is no physics.
    engine::DebugOptionsPanel::Shared().SetSection(
        "Physics", [this] { return physics_ ? physics_->world().Describe(12) : std::string(); });
    host.AddReportSection("sounds", [] {
        const engine::Audio& audio = engine::Audio::Shared();
        engine::Json last = engine::Json::array();
        // The audio record holds plain numbers, which are turned back into SoundEffect values to
        // get their names.
        for (int effect : audio.played()) last.push_back(GameSounds::Name(static_cast<SoundEffect>(effect)));
        return engine::Json{
            {"muted", audio.muted()}, {"count", audio.playCount()}, {"last", std::move(last)}};
    });
    host.AddReportSection("savedRecord", [] {
        const auto text = engine::SettingsStore::Shared().GetString(Zelvo::DataManager::kSaveKey);
        // A missing record is reported as null, which keeps it distinct from a record that holds
        // an empty text.
        return text ? engine::Json(*text) : engine::Json(nullptr);
    });
    // A recording carries what the store held at its start; a replay writes it back before playing.
    host.SetStartState(
        [] {
            engine::Json saved = engine::Json::object();
            engine::SettingsStore& store = engine::SettingsStore::Shared();
            // A key whose value cannot be read as a string is left out of the recording.
            for (const std::string& key : store.Keys())
                if (auto value = store.GetString(key)) saved[key] = *value;
            return saved;
        },
        [](const engine::Json& saved) {
            engine::SettingsStore& store = engine::SettingsStore::Shared();
            // Only string values are written, matching what the capture above produces. Keys the
            // recording does not mention are not touched.
            for (const auto& [key, value] : saved.items())
                if (value.is_string()) store.SetString(key, value.get<std::string>());
        });
    host.AddReportSection("systemErrors", [this] {
        engine::Json out = engine::Json::array();
        for (const Zelvo::Ecs::SystemError& e : errors_.errors())
            out.push_back({{"system", e.system}, {"message", e.message}});
        return out;
    });
}

void GameSession::Detach(engine::Host& host) {
    // Removed first, because its callback reads this session's physics.
    engine::DebugOptionsPanel::Shared().RemoveSection("Physics");
    Detach(host.app());
}

// Builds the report in two parts: the static routing values, which are always there, and the
// values read from the default world's components.
engine::Json GameSession::LevelReport() {
    engine::Json out = engine::Json::object();
    out["levelData"] = {{"nextLevelType", static_cast<int>(LevelData::nextLevelType)},
                        {"levelIndex", LevelData::levelIndex},
                        {"levelStateIndex", LevelData::levelStateIndex},
                        {"levelStateCount", LevelData::levelStateCount},
                        {"showRoadMap", LevelData::showRoadMap}};
    engine::ecs::World* world = engine::ecs::World::Default();
    // Before a world exists the report holds only "levelData"; a reader must expect the other keys
    // to be absent.
    if (!world) return out;
    Zelvo::Ecs::Query<LevelStateComponent> states(*world);
    // Should several entities carry the component, the last one visited decides the value, since
    // each visit overwrites the same key. The level query below behaves alike.
    states.ForEach(
        [&](engine::ecs::Entity, LevelStateComponent& s) { out["state"] = ToString(s.levelState); });
    Zelvo::Ecs::Query<LevelDataComponent> levels(*world);
    levels.ForEach([&](engine::ecs::Entity, LevelDataComponent& l) {
        out["level"] = l.level;
        out["levelType"] = static_cast<int>(l.levelType);
        // Scene name and move count appear only once a level is assigned; level and type are
        // reported without it.
        if (l.currentLevel) {
            out["scene"] = l.currentLevel->sceneName;
            out["moveCount"] = l.currentLevel->moveCount;
        }
    });
    return out;
}
