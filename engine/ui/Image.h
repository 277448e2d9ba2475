#pragma once
// A sprite over the object's rectangle: simple (stretched, or letterboxed with preserveAspect),
// sliced (nine-slice borders keep their size) or filled (a fraction shown, for bars and timers).

#include <memory>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteQuads.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

class Image : public Graphic {
  public:
    Image() { image_ = this; }

    std::shared_ptr<render::Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    render::FillMethod fillMethod = render::FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("raycastTarget", raycastTarget);
        v("type", type);
        v("preserveAspect", preserveAspect);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount);
    }

    void Draw(UiDrawContext& ctx, const RectTransform& rt) override;
};

}  // namespace engine::ui
