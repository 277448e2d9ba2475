#include "engine/ui/Button.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnDisable() {
    PartSwitches::Note();
    pressed_ = false;
    EventSystem::Forget(this);
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A listener may add or remove listeners: walk a copy's length.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
        // The copy keeps the function alive if the listener clears the list or makes it reallocate
        // while running.
        auto fn = listeners_[i];
        if (fn) fn();
    }
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic ? targetGraphic : GetComponent<Graphic>();
    if (!g) return;
    bool down = pressed_ && interactable;
    g->stateTint = !interactable ? disabledColor : down ? pressedColor : normalColor;
    // With no sprite to swap in, the normal one once noted, the tint is the whole look: most
    // buttons, which every tap's kept layout applies again.
    if (spriteKnown_ && !pressedSprite && !disabledSprite) return;
    if (Image* img = g->image()) {
        if (!spriteKnown_) {
            normalSprite_ = img->sprite;
            spriteKnown_ = true;
        }
        if (!interactable && disabledSprite)
            img->sprite = disabledSprite;
        else if (down && pressedSprite)
            img->sprite = pressedSprite;
        else if (pressedSprite || disabledSprite)
            img->sprite = normalSprite_;
    }
}

}  // namespace engine::ui
