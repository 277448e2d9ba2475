#pragma once
// Draws a sprite at its object's placement. Sorting: the layer (by name, from SortingLayers) first,
// then sortingOrder, then depth (farther first). A material with the two-tone shader takes its
// textures and colours from the property block.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine::render {

// A property block as scene files write it: textures by sprite name, colours, numbers.
struct PropertyBlockRecord {
    std::map<std::string, std::shared_ptr<Sprite>> textures;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    template <class V>
    void Visit(V& v) {
        v("textures", textures);
        v("colors", colors);
        v("floats", floats);
    }
    bool empty() const { return textures.empty() && colors.empty() && floats.empty(); }
};

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, for the sliced mode
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    int sortingOrder = 0;

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
        v("drawMode", drawMode);
        v("size", size);
        v("maskInteraction", maskInteraction);
        v("sortingLayerName", sortingLayerName_);
        v("sortingOrder", sortingOrder);
        v("material", material_);
        v("properties", properties_);
    }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The layer's id in SortingLayers (0 for "Default" or an unknown name).
    int sortingLayerID() const;
    void SetSortingLayerID(int id);

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) {
        if (m)
            material_ = std::move(m);
        else
            material_ = Material::Default();
    }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box of the drawn sprite.
    Rect bounds() const;
    // The sprite's local rectangle in units (before the object's placement).
    Rect localRect() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<SpriteRenderer*>& all();

    // Resolved texture layers for drawing, refreshed when the material or block changes.
    struct Resolved {
        std::shared_ptr<Texture> out, in, outline;
        Color outColor, inColor;
        bool outlineOn = false;
    };
    const Resolved& resolved() const;

  private:
    std::string sortingLayerName_ = "Default";
    PropertyBlockRecord properties_;
    std::shared_ptr<Material> material_ = Material::Default();
    MaterialPropertyBlock block_;
    mutable Resolved resolved_;
    mutable const Material* resolvedFor_ = nullptr;
    mutable bool resolvedDirty_ = true;
};

}  // namespace engine::render
