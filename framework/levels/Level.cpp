/*
 * Starts asynchronous loads and unloads of the scenes that levels name, adding each to the open
 * scenes. Load and Dispose of the level types go through LoadAdditive and UnloadScene, which fetch
 * the current scene manager through Scenes. SceneLevel::Load first records the chosen stage's
 * scene name, and the later Dispose unloads whatever name is recorded then.
 */
#include "framework/levels/Level.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"

namespace Zelvo {

namespace {
engine::SceneManager& Scenes() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) throw std::logic_error("no scene manager to load levels with");
    return *scenes;
}
}  // namespace

void Level::LoadAdditive(const std::string& sceneName, LevelLoadedCallback onLoaded) {
    auto op = Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (onLoaded)
        op->OnCompleted([cb = std::move(onLoaded)](engine::AsyncOperation& done) {
            // The callback signals success only; after a failed load it is not run.
            if (!done.failed()) cb();
        });
}

void Level::UnloadScene(const std::string& sceneName) {
    if (!sceneName.empty()) Scenes().UnloadSceneAsync(sceneName);
}

void SceneLevel::Load(int index, LevelLoadedCallback onLoadedCallback) {
    // at() throws on a bad index before any field changes; a negative index becomes a huge size_t
    // and throws too.
    const LevelStateStruct& stage = levelScenes.at(static_cast<size_t>(index));
    moveCount = stage.moveCount;
    sceneName = stage.sceneName;
    LoadAdditive(sceneName, std::move(onLoadedCallback));
}

void SceneLevel::Dispose() {
    UnloadScene(sceneName);
}

void BossLevel::Load(int, LevelLoadedCallback onLoadedCallback) {
    LoadAdditive(sceneName, std::move(onLoadedCallback));
}
void BossLevel::Dispose() {
    UnloadScene(sceneName);
}

void ChallengeLevel::Load(int, LevelLoadedCallback onLoadedCallback) {
    LoadAdditive(sceneName, std::move(onLoadedCallback));
}
void ChallengeLevel::Dispose() {
    UnloadScene(sceneName);
}

}  // namespace Zelvo
