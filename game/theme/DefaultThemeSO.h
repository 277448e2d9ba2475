#pragma once
// The authored theme: sprites by shape kind, a pair of colours by colour kind, drawn with the
// two-tone material (inner image over outer image). A colour may also carry a symbol, drawn into the
// inner image, so that colours can be told apart without their hue.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "game/board/ColorType.h"
#include "game/board/ObjectType.h"
#include "game/theme/ThemeSO.h"

namespace Game::Theme {

// Sprite names of the library; resolved (and rasterised) the first time a piece needs them.
struct SpriteData {
    std::string outImage, inImage, outlineImage, goldImage;

    template <class V>
    void Visit(V& v) {
        v("outImage", outImage);
        v("inImage", inImage);
        v("outlineImage", outlineImage);
        v("goldImage", goldImage);
    }
};

struct ThemeData {
    ObjectType objectType = ObjectType::Circle;
    SpriteData spriteData;

    template <class V>
    void Visit(V& v) {
        v("objectType", objectType);
        v("spriteData", spriteData);
    }
};

struct ColorData {
    ColorType colorType = ColorType::LightBlue;
    engine::Color outColor{0, 0, 0, 0};
    engine::Color inColor{0, 0, 0, 0};
    // Empty for none; otherwise one of engine::render::SymbolSprites::Names().
    std::string symbol;

    template <class V>
    void Visit(V& v) {
        v("colorType", colorType);
        v("outColor", outColor);
        v("inColor", inColor);
        v("symbol", symbol);
    }
};

class DefaultThemeSO : public ThemeSO {
  public:
    std::string name;
    std::shared_ptr<engine::render::Material> material = engine::render::Material::TwoTone();
    std::shared_ptr<engine::render::Material> goldMaterial = engine::render::Material::Default();
    std::vector<ThemeData> themeDataList;
    std::vector<ColorData> colorDataList;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("material", material);
        v("goldMaterial", goldMaterial);
        v("themeDataList", themeDataList);
        v("colorDataList", colorDataList);
    }

    void ApplyTheme(ThemeObjectComponent& themeObjectComponent) override;
    void SetOutline(ThemeObjectComponent& themeObjectComponent, bool isActive) override;
    engine::Color GetColor(const ThemeObjectComponent& themeObjectComponent) override;

    // Every sprite and symbol name the theme uses exists; throws engine::JsonError naming the member.
    void Check(const std::string& path) const;

  private:
    const ThemeData* FirstMatch(ObjectType objectType) const;
    const ColorData* FirstColor(ColorType colorType) const;
};

}  // namespace Game::Theme
