#pragma once
// The claim bar: a marker sweeping back and forth over a row of multipliers. The multiplier under
// it is kept in the bar's claim record; a decline or the start of the claim ad freezes it for good.

#include <vector>

#include "engine/ecs/Entity.h"
#include "framework/utilities/ZelvoBehaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class GoldClaimTextObject;

class GoldClaimObject : public ZelvoBehaviour {
  public:
    engine::GameObject* leftLimit = nullptr;
    engine::GameObject* rightLimit = nullptr;
    engine::GameObject* arrowObject = nullptr;
    std::vector<int> claimFactorList;                    // one per segment, left to right
    std::vector<engine::ui::Text*> claimFactorTextList;  // one per segment
    float animationTime = 1;                             // seconds for one sweep
    int claimStep = 1;                                   // number of segments
    GoldClaimTextObject* claimTextObject = nullptr;

    template <class V>
    void Visit(V& v) {
        v("leftLimit", leftLimit);
        v("rightLimit", rightLimit);
        v("arrowObject", arrowObject);
        v("claimFactorList", claimFactorList);
        v("claimFactorTextList", claimFactorTextList);
        v("animationTime", animationTime);
        v("claimStep", claimStep);
        v("claimTextObject", claimTextObject);
    }

    void Start() override;
    void Update() override;
    // One frame of the sweep; Update passes the frame time.
    void Tick(float deltaTime);

    int step = 0;
    bool isStart = false;
    bool isClaimActive = false;
    engine::ecs::Entity claimEntity() const { return _claimEntity; }

  private:
    float totalTime = 0;
    bool isRightDirectionActive = true;
    float totalDist = 0;
    float claimLimit = 0;
    int previousStepIndex = -1;
    float textSize = 0;
    float textScaleSize = 1;
    engine::ecs::Entity _claimEntity{};
};
