/*
 * Writes a factor such as 3 as "3x" and toggles the parent object; unset pointers are skipped.
 */
#include "game/economy/GoldClaimTextObject.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void GoldClaimTextObject::SetActive(bool active) {
    if (parent) parent->SetActive(active);
}

void GoldClaimTextObject::SetClaimFactor(int claimFactor) {
    if (claimText) claimText->text = std::to_string(claimFactor) + "x";
}
