#pragma once
// Symbols drawn into a piece's inner image, one kind per colour of a colour-blind theme: a small
// shape repeated over the image and cut out of it, so the darker outer colour shows through.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::render {

class SymbolSprites {
  public:
    // "dot", "heart", "square", "ring", "triangle", "plus", "diamond", "star", "cross", "bar".
    static const std::vector<std::string>& Names();
    static bool IsKnown(const std::string& symbol);
    // The inner image with the symbol cut into it, made once per image and symbol (same size and
    // pivot as `inner`, so it overlays its outer image exactly). Null for an unknown symbol.
    static std::shared_ptr<Sprite> Get(const std::shared_ptr<Sprite>& inner, const std::string& symbol);
    // The symbol's coverage (0 outside, 1 inside) at a point of the image, in the image's units.
    static float Coverage(const std::string& symbol, Vector2 point, float pixelsPerUnit);

    // How far apart the symbols repeat and how large one is, in units.
    static constexpr float kSpacing = 0.34f;
    static constexpr float kSize = 0.17f;
};

}  // namespace engine::render
