/*
 * Guides the player to one button: an activation shows the panel, hooks up spotlight and target,
 * then shrinks the spotlight, and the end of that tween brings up the hand. Starting and closing
 * both raise the session's activation number, which is how callbacks from an earlier round find
 * out that they are stale.
 */
#include "framework/tween/Tutorial.h"

#include <memory>
#include <utility>

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Unmask.h"
#include "framework/tween/ValueTween.h"

namespace Zelvo {

using Ecs::Tween::Ease;
using Ecs::Tween::ValueTween;

void Tutorial::Awake() {
    // Without a mask the three pointers stay null, and later code checks each before use.
    if (mask == nullptr) return;
    _button = mask->GetComponent<engine::ui::Button>();
    _image = mask->GetComponent<engine::ui::Image>();
    _unmask = mask->GetComponent<Unmask>();
}

void Tutorial::OnDestroy() {
    _session->owner = nullptr;
    // The stored world is compared before it is used, so one that is no longer the default is left
    // alone.
    if (_tweenWorld != nullptr && _tweenWorld == engine::ecs::World::Default())
        ValueTween::Kill(*_tweenWorld, _spotlightTween);
    _tweenWorld = nullptr;
}

void Tutorial::ActiveTutorialButton(engine::ui::Button& button, std::function<void()> completeFunction) {
    if (tutorialPanel) tutorialPanel->SetActive(true);

    // The spotlight passes its taps on to the target. Only the tutorial's own listeners are
    // replaced: the target's listeners are the game's button at work.
    const uint32_t activation = ++_session->activation;
    _session->target = &button;
    if (_button) {
        _button->RemoveAllListeners();
        // Reads the target at tap time, so once Close clears it a tap here does nothing.
        _button->AddListener([session = _session] {
            if (session->target) session->target->Click();
        });
    }
    std::weak_ptr<Session> weak = _session;
    // This listener stays on the button. After two activations of one button it holds two, and
    // only the one with the current number acts.
    button.AddListener([weak, activation, complete = std::move(completeFunction)] {
        const auto session = weak.lock();
        if (!session || session->owner == nullptr || session->activation != activation) return;
        // Close comes first because complete may start the next activation, which a later Close
        // would shut again.
        session->owner->Close();
        if (complete) complete();
    });

    auto* targetImage = button.GetComponent<engine::ui::Image>();
    if (_image && targetImage) _image->sprite = targetImage->sprite;
    auto* targetRect = button.GetComponent<engine::ui::RectTransform>();
    if (_unmask && targetRect) _unmask->Fit(*targetRect);

    // With no mask the target's listener still works, but neither shrink nor hand follows.
    if (mask == nullptr) return;
    engine::Transform& spotlight = *mask->transform();
    spotlight.SetLocalScale({kSpotlightStartScale, kSpotlightStartScale, kSpotlightStartScale});
    auto showHandle = [weak, activation, targetRect] {
        const auto session = weak.lock();
        if (!session || session->owner == nullptr || session->activation != activation) return;
        session->owner->ShowHandle(targetRect);
    };
    if (_tweenWorld != nullptr && _tweenWorld == engine::ecs::World::Default())
        ValueTween::Kill(*_tweenWorld,
                         _spotlightTween);  // a spotlight still shrinking onto an earlier target
    _tweenWorld = engine::ecs::World::Default();
    if (_tweenWorld == nullptr) {  // nothing runs tweens: show the end state at once
        spotlight.SetLocalScale({1, 1, 1});
        showHandle();
        return;
    }
    _spotlightTween = ValueTween::Scale(*_tweenWorld, spotlight, {1, 1, 1}, kSpotlightTime, Ease::EaseInQuad,
                                        std::move(showHandle));
}

// Once per activation: later taps on the button are the game's alone.
void Tutorial::Close() {
    // Also disowns a shrink still running, whose showHandle would otherwise bring the hand back
    // after closing.
    ++_session->activation;
    _session->target = nullptr;
    if (tutorialPanel) tutorialPanel->SetActive(false);
    if (handle) handle->SetActive(false);
}

void Tutorial::ShowHandle(engine::ui::RectTransform* target) {
    if (handle == nullptr) return;
    if (target) {
        // A hand with a rectangle is placed through canvas coordinates; any other takes the
        // target's world position.
        if (auto* handleRect = handle->GetComponent<engine::ui::RectTransform>()) {
            handleRect->anchoredPosition =
                Unmask::AnchoredPositionFor(*handleRect, Unmask::CanvasPivot(*target));
        } else if (target->transform()) {
            handle->transform()->SetPosition(target->transform()->position());
        }
    }
    // Shown last, so the hand appears already in place; with no target it stays where it was.
    handle->SetActive(true);
}

}  // namespace Zelvo
