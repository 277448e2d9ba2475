/*
 * Drives the loading bar from a scene load and a timer, and removes the screen when both have
 * finished. Transition::Start begins the load and hands the same operation to LoadingUI::Show,
 * which passes it to Init. Update does nothing until Init has supplied an operation.
 */
#include "framework/levels/LoadingUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Zelvo {

void LoadingUI::Init(std::shared_ptr<engine::AsyncOperation> load) {
    _asyncOperation = std::move(load);
    _fill = 0;
    if (loading) loading->fillAmount = 0;
    _duration = extraTime;
    _elapsed = 0;
    if (engine::SceneManager* scenes = engine::SceneManager::Current())
        scenes->DontDestroyOnLoad(gameObject());
}

LoadingUI* LoadingUI::Show(const std::string& prefab, std::shared_ptr<engine::AsyncOperation> load) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return nullptr;
    engine::GameObject* object = scenes->Instantiate(prefab);
    auto* screen = object ? object->GetComponentInChildren<LoadingUI>(true) : nullptr;
    if (screen) screen->Init(std::move(load));
    return screen;
}

void LoadingUI::Update() {
    if (!_asyncOperation) return;
    // A zero or negative duration counts as finished, which also avoids dividing by zero.
    const float timerDone = _duration > 0 ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    if (_asyncOperation->isDone()) {
        if (_elapsed >= _duration) {
            engine::Destroy(gameObject());
            return;
        }
        _elapsed += engine::Time::deltaTime();
    }
    // The timer stands still until the load is done. With the default linear curve and extraTime
    // 0.5, progress 0.6 gives 0.3; at progress 1 with 0.25 seconds elapsed, the bar is at 0.75.
    _fill = 0.5f * _asyncOperation->progress() + 0.5f * curve.Evaluate(timerDone);
    if (loading) loading->fillAmount = _fill;
}

void Transition::Start() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    auto load = scenes->LoadNextScene();
    if (isLoading && !loadingUIPrefab.empty()) LoadingUI::Show(loadingUIPrefab, load);
}

}  // namespace Zelvo
