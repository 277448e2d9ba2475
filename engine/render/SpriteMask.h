#pragma once
// A sprite used as a mask: sprites with a mask interaction are shown only inside (or only outside)
// the masks that reach them. With a custom range a mask reaches the sprites sorted after its back
// bound and up to its front bound; without one it reaches every sprite.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine::render {

class SpriteMask : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("alphaCutoff", alphaCutoff);
        v("isCustomRangeActive", isCustomRangeActive);
        v("frontSortingLayerName", frontSortingLayerName);
        v("frontSortingOrder", frontSortingOrder);
        v("backSortingLayerName", backSortingLayerName);
        v("backSortingOrder", backSortingOrder);
    }

    // True when a sprite sorted at (layer value, order) is reached by this mask.
    bool Reaches(int layerValue, int order) const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<SpriteMask*>& all();
};

// Draws the sprites of its object and children as one block, sorted among the others by its own
// layer and order; inside the block the members sort as usual.
class SortingGroup : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    template <class V>
    void Visit(V& v) {
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
    }
};

}  // namespace engine::render
