#pragma once
// The success screen: the level's gold, or that gold times the claim bar for a rewarded ad.

#include "game/economy/LateEntityProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct SuccessMenuComponent {
    engine::GameObject* parent = nullptr;
    engine::GameObject* goldClaimParent = nullptr;
    engine::ui::Text* baseRevenueText = nullptr;
    engine::ui::Text* claimRevenueText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("goldClaimParent", goldClaimParent);
        v("baseRevenueText", baseRevenueText);
        v("claimRevenueText", claimRevenueText);
    }
};

// The success screen is open.
struct SuccessMenuActiveComponent {};

class SuccessMenuProvider : public LateEntityProvider<SuccessMenuComponent> {
  public:
    engine::ui::Button* claimButton = nullptr;
    engine::ui::Button* continueButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<SuccessMenuComponent>::Visit(v);
        v("claimButton", claimButton);
        v("continueButton", continueButton);
    }
    void Start() override;

    // Claim: the rewarded ad; while it runs both buttons are off and the bar is frozen.
    void ClaimContinueButton();
    void RewardSuccess();
    void RewardSkipped();
    // Decline: the base gold, and the level ends.
    void ContinueButton();

  private:
    void SetButtons(bool interactable);
};
