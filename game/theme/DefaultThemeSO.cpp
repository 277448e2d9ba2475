/*
 * Dresses a piece's renderer from two authored tables: its shape kind picks sprite names, its
 * colour kind picks two colours and an optional symbol. In both tables the first matching entry
 * wins. ApplyTheme builds a new property block without outline entries, while SetOutline edits the
 * block the renderer already holds, so the outline belongs after the dressing. Check walks the
 * same tables ahead of use and throws at the first unknown name.
 */
#include "game/theme/DefaultThemeSO.h"

#include <algorithm>

#include "engine/core/JsonVisit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SymbolSprites.h"
#include "game/theme/ThemeObjectComponent.h"

namespace Game::Theme {

namespace {
using engine::render::MaterialPropertyBlock;
using engine::render::SpriteLibrary;

// Looked up once, when the theme is first used.
struct PropertyNames {
    std::string outTexture = "_OutTexture", inTexture = "_InTexture", outColor = "_OutColor",
                inColor = "_InColor", outlineTexture = "_OutlineTexture", outline = "_Outline";
};
const PropertyNames& Names() {
    static const PropertyNames names;
    return names;
}

// A null sprite gives a null texture, so callers can pass on a lookup result without testing it.
std::shared_ptr<engine::render::Texture> TextureOf(const std::shared_ptr<engine::render::Sprite>& sprite) {
    return sprite ? sprite->texture : nullptr;
}
}  // namespace

// The pointer leads into themeDataList and holds only until that vector changes; null means the
// shape has no entry.
const ThemeData* DefaultThemeSO::FirstMatch(ObjectType objectType) const {
    for (const ThemeData& data : themeDataList)
        if (data.objectType == objectType) return &data;
    return nullptr;
}

const ColorData* DefaultThemeSO::FirstColor(ColorType colorType) const {
    for (const ColorData& data : colorDataList)
        if (data.colorType == colorType) return &data;
    return nullptr;
}

void DefaultThemeSO::ApplyTheme(ThemeObjectComponent& component) {
    const ThemeData* match = FirstMatch(component.objectType);
    // A shape without an entry, or a piece without a renderer, keeps its present look untouched.
    if (!match || !component.spriteRenderer) return;
    engine::render::SpriteRenderer& renderer = *component.spriteRenderer;
    const SpriteData& sprites = match->spriteData;

    // Gold returns before the colour table is read, so a ColorData entry for gold has no effect
    // here, though GetColor does use one.
    if (component.colorType == ColorType::Gold) {
        renderer.sprite = SpriteLibrary::Find(sprites.goldImage);
        renderer.SetMaterial(goldMaterial);
        return;
    }
    const ColorData* found = FirstColor(component.colorType);
    // A colour kind without an entry still gets its sprites and material, but with both colours at
    // 0,0,0,0 and no symbol.
    const ColorData color = found ? *found : ColorData{};
    const auto out = SpriteLibrary::Find(sprites.outImage);
    auto in = SpriteLibrary::Find(sprites.inImage);
    // When no marked image comes back, the plain inner image stays in use.
    if (!color.symbol.empty())
        if (auto marked = engine::render::SymbolSprites::Get(in, color.symbol)) in = marked;

    // The renderer itself holds only the outer image; the inner one reaches the material through
    // the block.
    renderer.sprite = out;
    MaterialPropertyBlock block;
    block.SetTexture(Names().outTexture, TextureOf(out));
    block.SetTexture(Names().inTexture, TextureOf(in));
    block.SetColor(Names().outColor, color.outColor);
    block.SetColor(Names().inColor, color.inColor);
    renderer.SetMaterial(material);
    renderer.SetPropertyBlock(block);
}

void DefaultThemeSO::SetOutline(ThemeObjectComponent& component, bool isActive) {
    const ThemeData* match = FirstMatch(component.objectType);
    if (!match || !component.spriteRenderer) return;
    MaterialPropertyBlock block;
    // Reading the current block first keeps the textures and colours set by ApplyTheme, which a
    // fresh block would lack.
    component.spriteRenderer->GetPropertyBlock(block);
    block.SetTexture(Names().outlineTexture, TextureOf(SpriteLibrary::Find(match->spriteData.outlineImage)));
    block.SetFloat(Names().outline, isActive ? 1.0f : 0.0f);
    component.spriteRenderer->SetPropertyBlock(block);
}

engine::Color DefaultThemeSO::GetColor(const ThemeObjectComponent& component) {
    const ColorData* color = FirstColor(component.colorType);
    return color ? color->inColor : engine::Color{0, 0, 0, 0};
}

void DefaultThemeSO::Check(const std::string& path) const {
    const std::vector<std::string> known = SpriteLibrary::Names();
    // An empty name passes, as an image may be left out. The binary search relies on the library's
    // names being in ascending order; otherwise existing names could be reported as missing.
    auto exists = [&known](const std::string& name) {
        return name.empty() || std::binary_search(known.begin(), known.end(), name);
    };
    for (size_t i = 0; i < themeDataList.size(); ++i) {
        const SpriteData& s = themeDataList[i].spriteData;
        // With path "themeList[0]", a bad inImage in the second entry is reported at
        // "themeList[0].themeDataList[1].spriteData.inImage".
        const std::string at = path + ".themeDataList[" + std::to_string(i) + "].spriteData.";
        for (const auto& [member, name] : {std::pair<const char*, const std::string&>{"outImage", s.outImage},
                                           {"inImage", s.inImage},
                                           {"outlineImage", s.outlineImage},
                                           {"goldImage", s.goldImage}})
            if (!exists(name)) throw engine::JsonError(at + member, "no sprite named \"" + name + "\"");
    }
    for (size_t i = 0; i < colorDataList.size(); ++i) {
        const std::string& symbol = colorDataList[i].symbol;
        if (!symbol.empty() && !engine::render::SymbolSprites::IsKnown(symbol))
            throw engine::JsonError(path + ".colorDataList[" + std::to_string(i) + "].symbol",
                                    "no symbol named \"" + symbol + "\"");
    }
}

}  // namespace Game::Theme
