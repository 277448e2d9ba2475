#pragma once
// The gold pop-up: opens when a gold item leaves the board, offers its gold (times the pop-up's
// own claim bar for a rewarded ad), and closes a moment after the player chose.

#include "game/economy/LateEntityProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct GoldItemMenuComponent {
    engine::GameObject* parent = nullptr;
    engine::ui::Text* claimRevenueText = nullptr;
    engine::ui::Text* baseRevenueText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("claimRevenueText", claimRevenueText);
        v("baseRevenueText", baseRevenueText);
    }
};

// While the gold pop-up is open.
struct GoldItemMoneyClaimActiveComponent {};

// The pop-up closes once `time` exceeds `delayTime` (seconds).
struct DelayedCloseGoldClaimActiveComponent {
    float delayTime = 0;
    float time = 0;
};

class GoldItemMenuProvider : public LateEntityProvider<GoldItemMenuComponent> {
  public:
    engine::ui::Button* claimButton = nullptr;
    engine::ui::Button* continueButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<GoldItemMenuComponent>::Visit(v);
        v("claimButton", claimButton);
        v("continueButton", continueButton);
    }
    void Start() override;

    // Claim: the rewarded ad; while it runs both buttons are off and the claim bar is frozen.
    void ClaimContinueButton();
    void RewardSuccess();
    void RewardSkipped();
    // Decline: the base gold.
    void ContinueButton();

  private:
    void SetButtons(bool interactable);
    static void CloseLater(engine::ecs::World& world);
};
