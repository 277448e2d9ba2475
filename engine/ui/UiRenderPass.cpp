/*
 * Draws the collected interface list in order, then the immediate-mode labels on top. The clip is
 * device state, so it is changed only where neighbouring entries differ and released before the
 * labels, which are not clipped. Label textures persist between frames in labels_, keyed by their
 * text.
 */
#include "engine/ui/UiRenderPass.h"

#include <cmath>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"

namespace engine::ui {

void UiRenderPass::Draw(render::RenderDevice& device) {
    const int w = device.width(), h = device.height();
    UiTree::Collect(w, h, tree_);
    quads_ = 0;
    bool clipOn = false;
    Rect lastClip;
    for (const UiTreeEntry& e : tree_) {
        float s = e.canvas->scaleFactor();
        // Flips y while scaling: with h = 1080 and s = 2, canvas y 100 lands at target y 880.
        UiDrawContext ctx{device, {s, 0, 0, -s, 0, static_cast<float>(h)}, s, 0};
        if (e.clipped) {
            // Canvas units (y up) -> target pixels (y down).
            Rect clip{std::floor(e.clip.x * s), std::floor(h - e.clip.yMax() * s), 0, 0};
            // Edges round outwards so partly covered pixels stay visible: at s = 1.5, x from 1 to
            // 3 becomes 1.5 to 4.5, hence 1 to 5, width 4.
            clip.width = std::ceil(e.clip.xMax() * s) - clip.x;
            clip.height = std::ceil(h - e.clip.y * s) - clip.y;
            if (!clipOn || !(clip == lastClip)) device.SetClipRect(&clip);
            clipOn = true;
            lastClip = clip;
        } else if (clipOn) {
            device.SetClipRect(nullptr);
            clipOn = false;
        }
        e.graphic->Draw(ctx, *e.rect);
        quads_ += ctx.quads;
    }
    if (clipOn) device.SetClipRect(nullptr);

    for (const ImmediateGui::Entry& e : ImmediateGui::pending()) {
        LabelCache& c = labels_[e.text];
        if (!c.texture || c.size != e.fontSize || !(c.color == e.color)) {
            render::TextImage img =
                render::TextRasterizer::Instance().Render(e.text, e.fontSize, e.color, false);
            // Size and colour are not recorded here, so the next frame that asks for this label
            // tries again.
            if (img.image.empty()) continue;
            c.texture = std::make_shared<render::Texture>(std::move(img.image), "label");
            c.size = e.fontSize;
            c.color = e.color;
        }
        render::DrawQuad q;
        float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
        q.transform = {tw, 0, 0, th, std::round(e.rect.x), std::round(e.rect.y)};
        q.AddLayer(c.texture.get(), {0, 0, tw, th}, Color::white());
        device.Draw(q);
        ++quads_;
    }
    ImmediateGui::Clear();
    // Labels change every frame (a frame-rate readout): keep the cache small.
    if (labels_.size() > 64) labels_.clear();
}

}  // namespace engine::ui
