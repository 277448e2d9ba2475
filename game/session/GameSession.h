#pragma once
// One running game: the only way a process starts the game. The game binary, the level validator,
// the test harnesses and the benchmarks all build one, and it does what a program start does, in
// this order: the framework's world plugins, the component types scene files may name, the 2D
// physics with the board's collision matrix, the generated sprites, and the authored content
// (read and checked before the first frame, so broken content stops the start with the entry
// named). It also starts the routing and the per-run logs afresh and counts every error a system
// throws, so a run can fail on errors the frame loop only logged.
//
// One session at a time: a second one while the first lives is an error. When a session is gone,
// the next one starts exactly as a fresh process would.

#include <memory>
#include <string>

#include "engine/core/JsonVisit.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ecs/SystemErrorLog.h"
#include "game/core/GameContent.h"

namespace engine {
class Application;
class Host;
class IFrameHook;
namespace render {
class SpriteFactory;
}
}  // namespace engine

struct GameSessionOptions {
    std::string contentDir = "content";
    // The saved record's folder; empty keeps the folder set before (or the host's).
    std::string dataDir;
    // The remote values' file; empty: remote-config.json in the data folder.
    std::string remoteConfigFile;
    // The first scene start shows the road map; false plays the saved level at once.
    bool showRoadMap = true;
    // Resolution of the generated sprites; 0 leaves the sprite library as it is.
    float spritePixelsPerUnit = 0;
};

class GameSession {
  public:
    // Throws CatalogueError or TuningFileError for broken content, std::logic_error when another
    // session is alive.
    explicit GameSession(GameSessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const GameSessionOptions& options() const { return options_; }
    engine::ComponentRegistry& registry() { return registry_; }
    std::unique_ptr<engine::physics::Physics2D>& physics() { return physics_; }
    GameContent& content() { return *content_; }

    // Plugs the physics and the phone services' answers into a loop; Detach before the loop goes.
    void Attach(engine::Application& app);
    void Detach(engine::Application& app);
    // The same for a host, plus script buttons by object path and the level and board report.
    void Attach(engine::Host& host);
    void Detach(engine::Host& host);

    // Every error a system threw in any world of this session, in order.
    Zelvo::Ecs::SystemErrorLog& systemErrors() { return errors_; }

    // The routing and the level's state, for the host's report.
    static engine::Json LevelReport();

  private:
    class SessionPlugin;

    GameSessionOptions options_;
    Zelvo::Ecs::SystemErrorLog errors_;
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::physics::Physics2D> physics_;
    engine::render::SpriteFactory* sprites_ = nullptr;  // the process's, shared with later sessions
    std::unique_ptr<engine::IFrameHook> serviceAnswers_;
    GameContent* content_ = nullptr;
};
