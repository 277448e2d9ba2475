#pragma once
// Base of everything an interface object draws. Draw receives the object's layout; raycastTarget
// decides whether the pointer can hit it.

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Component.h"
#include "engine/ui/PartSwitches.h"

namespace engine::ui {

class Canvas;
class Image;
class RectTransform;

struct UiDrawContext {
    render::RenderDevice& device;
    render::Affine2 canvasToTarget;  // canvas units (y up) -> target pixels (y down)
    float scaleFactor = 1;           // target pixels per canvas unit
    int quads = 0;

    void Draw(const render::DrawQuad& q) {
        device.Draw(q);
        ++quads;
    }
};

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    virtual void Draw(UiDrawContext& ctx, const RectTransform& rect) = 0;

    // Set each frame by a button: its state colour, multiplied into the graphic's.
    Color stateTint = Color::white();
    Color drawColor() const { return color * stateTint; }

    // This graphic as an image, or null: a button's look swaps sprites on images only, and kept
    // layouts apply it at every tap.
    Image* image() const { return image_; }

    void OnEnable() final { PartSwitches::Note(); }
    void OnDisable() final { PartSwitches::Note(); }

  protected:
    Image* image_ = nullptr;  // set by Image itself
};

}  // namespace engine::ui
