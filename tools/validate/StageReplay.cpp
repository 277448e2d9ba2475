/*
 * Plays one stage from a replay request in a headless game session and reports how it ended.
 * PlayStageAs cuts the session's catalogue down to that stage and sets the static LevelData
 * routing, which has to happen before the start scene loads. ReplayHere then runs the frame loop,
 * where the player looks at the board after each frame and queues a tap for a later one.
 * ReplayInChild wraps the same run in a forked process and gets the outcome back as one line of
 * text through a pipe.
 */
#include "tools/validate/StageReplay.h"

#include "tools/validate/MovePlayer.h"
#include "tools/validate/TempDataFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/platform/Host.h"
#include "engine/platform/InputScript.h"
#include "engine/render/SceneRenderer.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/UiRenderPass.h"
#include "game/core/GameContent.h"
#include "game/core/LevelData.h"
#include "game/data/DataManager.h"
#include "game/session/GameSession.h"

namespace replay {

namespace {

// "generated/_replay/level_020_2_3" (a nudged copy) -> "generated/level_020_2".
std::string CatalogueScene(const ReplayRequest& request) {
    // An explicit catalogue name wins over anything read from the scene name.
    if (!request.catalogueScene.empty()) return request.catalogueScene;
    const std::string probe = "generated/_replay/";
    const std::string& name = request.sceneName;
    if (name.rfind(probe, 0) != 0) return name;
    const size_t copy = name.rfind('_');
    // In the example the last underscore is at 29 and the prefix is 18 long, so 11 characters are
    // kept: "level_020_2". For "generated/_replay/foo" the last underscore is the one inside the
    // prefix, at 10, and the name comes back unchanged.
    return copy == std::string::npos || copy < probe.size()
               ? name
               : "generated/" + name.substr(probe.size(), copy - probe.size());
}

}  // namespace

StagePlay PlayStageAs(Zelvo::LevelDatabase& catalogue, const ReplayRequest& request) {
    const std::string known = CatalogueScene(request);
    StagePlay play;
    LevelData::nextLevelType = LevelType::Normal;
    LevelData::levelIndex = 0;
    LevelData::levelStateIndex = 0;
    LevelData::showRoadMap = false;
    for (const Zelvo::BossLevel& boss : catalogue.bossLevelList)
        if (boss.sceneName == known) {
            // A copy, because the assignment below replaces the list that boss refers into. For
            // the same reason the loop has to break right after it.
            Zelvo::BossLevel record = boss;
            record.sceneName = request.sceneName;
            record.moveCount = request.moveCount;
            record.offerLevel = 0;
            catalogue.bossLevelList = {record};
            play.type = LevelType::Boss;
            break;
        }
    if (play.type == LevelType::Normal)
        for (const Zelvo::ChallengeLevel& challenge : catalogue.challengeLevelList)
            if (challenge.sceneName == known) {
                Zelvo::ChallengeLevel record = challenge;
                record.sceneName = request.sceneName;
                record.moveCount = request.moveCount;
                catalogue.challengeLevelList = {record};
                play.type = LevelType::Challenge;
                break;
            }
    Zelvo::SceneLevel stage;
    // The fallback is a one-stage level with the requested scene and move count; it stays when no
    // second stage matches, and the level number stays 1.
    stage.levelScenes = {{request.sceneName, request.moveCount}};
    if (play.type == LevelType::Normal)
        for (size_t n = 0; n < catalogue.levelList.size(); ++n) {
            const auto& scenes = catalogue.levelList[n].levelScenes;
            // Only a level's second entry is matched, so a scene listed as a first stage is played
            // as the one-stage level.
            if (scenes.size() < 2 || scenes[1].sceneName != known) continue;
            // Played as the level's second stage, under its own number.
            stage = catalogue.levelList[n];
            stage.levelScenes[1] = {request.sceneName, request.moveCount};
            // Level numbers count from 1: a match at index 19 is played as level 20.
            play.levelNumber = static_cast<int>(n) + 1;
            LevelData::levelStateIndex = 1;
            break;
        }
    if (play.type == LevelType::Boss) {
        catalogue.challengeLevelList.clear();
        LevelData::nextLevelType = LevelType::Boss;
        LevelData::levelIndex = 1;
    } else if (play.type == LevelType::Challenge) {
        catalogue.bossLevelList.clear();
        LevelData::nextLevelType = LevelType::Challenge;
        LevelData::levelIndex = 1;
    } else {
        // No boss offer or challenge announcement over the board.
        catalogue.bossLevelList.clear();
        catalogue.challengeLevelList.clear();
    }
    // Done last, since the search above still reads the full level list.
    catalogue.levelList = {stage};
    catalogue.loopStartIndex = 0;
    catalogue.loadingScreenOpen = false;
    return play;
}

ReplayResult ReplayHere(const ReplayRequest& request) {
    ReplayResult result;
    const validate::TempDataFolder folder("screwpuzzle-replay");
    if (folder.path().empty()) {
        result.problem = "no temporary data folder";
        return result;
    }
    const std::string& dataDir = folder.path();
    GameSessionOptions start;
    start.contentDir = request.contentDir;
    start.showRoadMap = false;
    // Scenes name their sprites, so the library is needed even when nothing is drawn.
    engine::render::RendererOptions rendering;
    rendering.headless = true;
    start.spritePixelsPerUnit = rendering.height / 6.4f;
    GameSession session(start);
    // Comes before the save is written, because the save needs the level number found here.
    const StagePlay play = PlayStageAs(session.content().levelDatabase, request);

    {
        // The level number decides whether a second stage's gold item is gold; a player this far
        // has met the boosters, whose introductions would cover the board.
        Zelvo::Data data;
        data.level = play.levelNumber;
        data.isScrewRemoveBoosterActive = true;
        data.isStickRemoveBoosterActive = true;
        // The store lives only in this block, so it is closed before the host is given the same
        // folder.
        engine::SettingsStore store(std::filesystem::path(dataDir) / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(data));
    }
    engine::HostOptions options;
    options.headless = true;
    options.contentDir = request.contentDir;
    options.dataDir = dataDir;
    options.scene = "start";
    options.buildOrder = {"start", "main"};
    engine::Host host(options, &session.registry());
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    engine::ui::UiRenderPass interfacePass;
    // Without a screenshot path no renderer is made, and the replay runs on game logic alone.
    if (!request.screenshotPath.empty()) {
        renderer = engine::render::SceneRenderer::Create(rendering);
        renderer->AddPass(&interfacePass);
        host.app().SetRenderer(renderer.get());
    }
    session.Attach(host.app());
    TapSource taps;
    host.app().SetEventSource(&taps);
    MovePlayer player(request, taps, 0);
    host.scenes().LoadScene(options.scene, engine::LoadSceneMode::Single);
    // The bound is inclusive because the player calls a time-out only once the frame count reaches
    // maxFrames: with 6000, frame 6000 has to run for it to be reported.
    for (int64_t frame = 0; frame <= request.maxFrames; ++frame) {
        host.app().RunFrame(options.fixedDt);
        if (player.Step(frame, result)) break;
    }
    // Taken before the scenes are cleared, while the last frame's board still exists.
    if (renderer && !renderer->Screenshot(request.screenshotPath)) result.problem = "screenshot not written";
    host.scenes().Clear();
    session.Detach(host.app());
    // The frame loop only logs what a system threw: a replay with such an error is not a pass.
    if (!session.systemErrors().empty() && result.problem.empty())
        result.problem = session.systemErrors().Describe();
    // The pass is declared after the renderer and so is destroyed first; removing it keeps the
    // renderer from holding a dead pointer.
    if (renderer) renderer->RemovePass(&interfacePass);
    return result;
}

ReplayResult ReplayInChild(const ReplayRequest& request) {
    int pipeFds[2];
    ReplayResult result;
    if (pipe(pipeFds) != 0) {
        result.problem = "no pipe";
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        ReplayResult r;
        try {
            r = ReplayHere(request);
        } catch (const std::exception& e) {
            // r is assigned only when the replay returns, so after an exception it still says not
            // won, with zero moves and frames.
            r.problem = e.what();
        }
        // The problem goes last because it may contain spaces; the three numbers before it do not.
        const std::string line = std::to_string(r.won) + " " + std::to_string(r.movesUsed) + " " +
                                 std::to_string(r.frames) + " " + r.problem;
        [[maybe_unused]] const auto written = write(pipeFds[1], line.data(), line.size());
        close(pipeFds[1]);
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent, and does
        // not flush stdio, hence the flush just before.
        _exit(0);
    }
    // While the parent holds its own write end open, the read loop below would never see the end
    // of the pipe.
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    // Read to the end before waiting: a child blocked on a full pipe could not exit, and both
    // processes would hang.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    int won = 0, used = 0;
    long long frames = 0;
    int consumed = 0;
    // %n is not counted in the return value, so three means all numbers were read. For "0 0 512
    // out of time after 3 moves" consumed is 8, where the problem text begins. A child that died
    // before writing leaves an empty text and lands here.
    if (std::sscanf(text.c_str(), "%d %d %lld %n", &won, &used, &frames, &consumed) < 3) {
        // This is the raw wait status, not the exit code: an exit code of 1 shows as 256.
        result.problem = "the replay stopped (status " + std::to_string(status) + ")";
        return result;
    }
    result.won = won != 0;
    result.movesUsed = used;
    result.frames = frames;
    result.problem = text.substr(static_cast<size_t>(consumed));
    return result;
}

}  // namespace replay
