#pragma once
// The loading screen: a bar whose first half follows the real scene load and whose second half
// plays an authored curve over `extraTime` seconds once the load is done. It survives the scene
// change it covers and goes in the first frame after both halves are complete.

#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace Zelvo {

class LoadingUI : public engine::Component {
  public:
    engine::ui::Image* loading = nullptr;
    float extraTime = 0.5f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    template <class V>
    void Visit(V& v) {
        v("loading", loading);
        v("extraTime", extraTime);
        v("curve", curve);
    }

    // Remembers the load, empties the bar, starts the timer and keeps the screen across loads.
    void Init(std::shared_ptr<engine::AsyncOperation> load);
    // Instantiates the loading-screen prefab and Inits it with the load; null when the prefab has no
    // LoadingUI.
    static LoadingUI* Show(const std::string& prefab, std::shared_ptr<engine::AsyncOperation> load);

    void Update() override;

    float fill() const { return _fill; }

  private:
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    float _duration = 0;
    float _elapsed = 0;
    float _fill = 0;
};

// The start scene's script: loads the next scene in build order, under the loading screen when set.
class Transition : public engine::Component {
  public:
    bool isLoading = false;
    std::string loadingUIPrefab;

    template <class V>
    void Visit(V& v) {
        v("isLoading", isLoading);
        v("loadingUIPrefab", loadingUIPrefab);
    }

    void Start() override;
};

}  // namespace Zelvo
