#pragma once
// Generates every sprite of the game from shape descriptions: a signed distance is rasterised into
// anti-aliased textures (silhouette, inset, outline, soft shadow) and cached by key. A texture's
// pixels are made the first time they are read, so a run that draws nothing rasterises nothing.
// Tinted pieces are white so a theme's two colours can be applied (inset over silhouette);
// metal, holes and icons are baked in their own colours.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SdfShape.h"
#include "engine/render/Texture.h"

namespace engine::render {

struct ShapeStyle {
    float insetWidth = 0.06f;    // the darker rim left around the inset, in shape units
    float outlineWidth = 0.05f;  // the outline band outside the silhouette
    float softness = 0.06f;      // how far the soft shadow fades out
    float shade = 0.16f;         // the inset darkens by this much from top to bottom
};

struct ShapeSprites {
    std::shared_ptr<Sprite> silhouette, inset, outline, soft, gold;
};

class SpriteFactory {
  public:
    // pixelsPerUnit: texture pixels per shape unit; pick the target's pixels per world unit for crisp edges.
    explicit SpriteFactory(float pixelsPerUnit = 200.0f);
    // One factory per resolution for the whole process: what it makes is made once and shared by
    // every game session after the first. Textures are rasterised when first read, not when made.
    static SpriteFactory& Shared(float pixelsPerUnit);

    float pixelsPerUnit() const { return ppu_; }
    size_t cachedCount() const { return shapes_.size() + baked_.size(); }

    // All four textures share size and pivot (the shape's origin), so they overlay exactly.
    const ShapeSprites& Shape(const std::string& key, const Sdf& sdf, const ShapeStyle& style = {});
    const ShapeSprites& Outline(const std::string& key, const std::vector<Vector2>& outer,
                                const std::vector<std::vector<Vector2>>& holes, const ShapeStyle& style = {});
    // An outline with round holes cut through it (a stick and its screw holes).
    const ShapeSprites& OutlineWithHoles(const std::string& key, const std::vector<Vector2>& outer,
                                         const std::vector<Vector2>& holeCentres, float holeRadius,
                                         const ShapeStyle& style = {});
    // One texture: the inset in `fill` over the silhouette in `rim`; lift moves the inset up so
    // the rim is thicker below (the pressed-button look).
    std::shared_ptr<Sprite> Baked(const std::string& key, const Sdf& sdf, Color rim, Color fill,
                                  float rimWidth, float lift = 0, float shade = 0.1f);

    // Board pieces, in shape units (the screw head is 1 unit across; scale it in the scene).
    std::shared_ptr<Sprite> ScrewHead();
    std::shared_ptr<Sprite> ScrewSlot();
    std::shared_ptr<Sprite> Hole();
    // A warm rounded plate for nine-slicing.
    std::shared_ptr<Sprite> Plate();

    // Interface pieces at one texture pixel per canvas unit, nine-sliced.
    std::shared_ptr<Sprite> Panel(Color fill, Color rim, float radius = 48);
    std::shared_ptr<Sprite> Button(Color fill, Color rim, float radius = 40);
    // Icons, `size` canvas units across: "coin", "heart", "star", "gear", "lock", "plus", "close", "restart".
    std::shared_ptr<Sprite> Icon(const std::string& name, float size = 128);

    // A backdrop `width` x `height` units: a vertical gradient with a soft pattern of dots.
    std::shared_ptr<Sprite> Backdrop(const std::string& key, Color top, Color bottom, Color dots, float width,
                                     float height);
    // A soft glowing ring one unit across (the free-hole highlight), white for tinting.
    std::shared_ptr<Sprite> Glow();
    // A soft round blot one unit across (a lifted screw's shadow), white for tinting.
    std::shared_ptr<Sprite> SoftDisc();
    // The hand cursor, open or pressed, 128 canvas units across.
    std::shared_ptr<Sprite> Finger(bool pressed);
    // An arrow pointing up, 96 canvas units across (the off-screen indicator).
    std::shared_ptr<Sprite> Arrow();

  private:
    std::shared_ptr<Sprite> BakedAt(const std::string& key, const Sdf& sdf, float ppu, Color rim, Color fill,
                                    float rimWidth, float lift, float shade);

    float ppu_;
    std::map<std::string, ShapeSprites> shapes_;
    std::map<std::string, std::shared_ptr<Sprite>> baked_;
};

}  // namespace engine::render
