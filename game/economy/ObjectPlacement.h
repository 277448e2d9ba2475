#pragma once
// Where an object sits in its parent: interface objects by their rect's anchored position (the
// layout ignores the transform's position), scene objects by their local position.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ObjectPlacement {

inline engine::Vector3 Get(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>())
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    return object.transform()->localPosition();
}

inline void Set(engine::GameObject& object, engine::Vector3 position) {
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        rect->anchoredPosition = {position.x, position.y};
        return;
    }
    object.transform()->SetLocalPosition(position);
}

}  // namespace ObjectPlacement
