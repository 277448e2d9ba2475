#pragma once
// Makes the interface components known to scene files by their type names.

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

// RectTransform, Canvas, CanvasScaler, Image, Text, Button, ScrollRect, VerticalLayoutGroup,
// GridLayoutGroup, EventSystem, UIParticleSystem, Animator.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine::ui
