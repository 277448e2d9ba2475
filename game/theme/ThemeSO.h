#pragma once
// A board theme: writes a piece's sprites and colours into its renderer.

#include "engine/core/Math.h"

struct ThemeObjectComponent;

namespace Game::Theme {

class ThemeSO {
  public:
    virtual ~ThemeSO() = default;
    virtual void ApplyTheme(ThemeObjectComponent& themeObjectComponent) = 0;
    virtual void SetOutline(ThemeObjectComponent& themeObjectComponent, bool isActive) = 0;
    virtual engine::Color GetColor(const ThemeObjectComponent& themeObjectComponent) = 0;
};

}  // namespace Game::Theme
