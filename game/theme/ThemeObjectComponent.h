#pragma once
// A board piece that takes its looks from the theme: its renderer, its colour kind and shape kind.

#include "game/board/ColorType.h"
#include "game/board/ObjectType.h"
#include "game/board/SceneEntityProvider.h"

namespace engine::render {
class SpriteRenderer;
}

struct ThemeObjectComponent {
    engine::render::SpriteRenderer* spriteRenderer = nullptr;
    ColorType colorType = ColorType::LightBlue;
    ObjectType objectType = ObjectType::Circle;

    template <class V>
    void Visit(V& v) {
        v("spriteRenderer", spriteRenderer);
        v("colorType", colorType);
        v("objectType", objectType);
    }
};

// On every themed piece, after the piece's own provider. The prefab names the renderer and copies
// the shape kind from the piece's ObjectProvider.
class ThemeObjectProvider : public board::AddOnProvider<ThemeObjectComponent> {};
