#pragma once
// A text in the object's rectangle: font size in canvas units, colour, alignment and the rich-text
// markup (<color=#RRGGBBAA>, <s>, <b>). Rendered at the screen's pixel size and kept until the
// text, size, colour or scale changes.

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 48;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;

    Text() { raycastTarget = false; }

    template <class V>
    void Visit(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("richText", richText);
        v("bold", bold);
        v("raycastTarget", raycastTarget);
    }

    void Draw(UiDrawContext& ctx, const RectTransform& rt) override;
    // Width and height the text needs, in canvas units.
    Vector2 preferredSize() const;

  private:
    std::shared_ptr<render::Texture> texture_;
    std::string renderedText_;
    int renderedPixels_ = 0;
    Color renderedColor_;
    bool renderedRich_ = true, renderedBold_ = false;
    int renderedAlign_ = -1;
};

}  // namespace engine::ui
