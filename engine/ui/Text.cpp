#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vector2 Text::preferredSize() const {
    return render::TextRasterizer::Instance().Measure(text, fontSize, richText, bold);
}

void Text::Draw(UiDrawContext& ctx, const RectTransform& rt) {
    if (text.empty()) return;
    Color c = drawColor();
    if (c.a <= 0) return;
    // Scale and rotation of the object enlarge the glyphs too: render at the final pixel size.
    const render::Affine2& m = rt.localToCanvas();
    float objectScale = std::sqrt(std::fabs(m.Determinant()));
    int pixels = std::max(1, static_cast<int>(std::lround(fontSize * ctx.scaleFactor * objectScale)));
    int column = static_cast<int>(alignment) % 3;
    if (!texture_ || renderedText_ != text || renderedPixels_ != pixels || !(renderedColor_ == color) ||
        renderedRich_ != richText || renderedBold_ != bold || renderedAlign_ != column) {
        render::TextImage img =
            render::TextRasterizer::Instance().Render(text, pixels, color, richText, bold, column);
        if (img.image.empty()) return;
        if (texture_)
            texture_->SetImage(std::move(img.image));
        else
            texture_ = std::make_shared<render::Texture>(std::move(img.image), "text");
        renderedText_ = text;
        renderedPixels_ = pixels;
        renderedColor_ = color;
        renderedRich_ = richText;
        renderedBold_ = bold;
        renderedAlign_ = column;
    }
    // The image is in target pixels; place it in local units.
    float unitsPerPixel = 1.0f / (ctx.scaleFactor * objectScale);
    float w = texture_->width() * unitsPerPixel, h = texture_->height() * unitsPerPixel;
    Rect r = rt.rect();
    int row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Snap to whole target pixels so glyphs stay crisp.
    render::Affine2 toTarget = ctx.canvasToTarget * m;
    Vector2 topLeft = toTarget.Apply({x, y + h});
    Vector2 snapped{std::round(topLeft.x), std::round(topLeft.y)};
    render::DrawQuad q;
    q.transform = toTarget * render::Affine2{w, 0, 0, -h, x, y + h};
    q.transform.tx += snapped.x - topLeft.x;
    q.transform.ty += snapped.y - topLeft.y;
    // The colour is baked in (runs may carry their own); the state tint still applies.
    q.AddLayer(texture_.get(),
               {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())},
               stateTint);
    ctx.Draw(q);
}

}  // namespace engine::ui
