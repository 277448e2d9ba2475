#pragma once
// Sprites by name, so scene files can name them ("hole", "stick.Heart.out", "icon.coin").
// The generated sprites are registered at start-up, before any scene is read.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/render/Texture.h"

namespace engine::render {

class SpriteFactory;
}
namespace engine::geometry {
struct StickShape;
}
namespace engine::render {

// Radius of the screw holes cut through a stick's sprites.
float StickHoleRadius(const geometry::StickShape& shape);

class SpriteLibrary {
  public:
    static void Add(const std::string& name, std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();

    // Registers the board pieces, every stick shape and the interface pieces made by `factory`:
    // "screw", "screw.slot", "hole", "plate", "stick.<Name>.out|in|outline|soft", "panel", "panel.dark",
    // "button.green|blue|orange|gray|red", "icon.<name>", "white".
    static void InstallStandard(SpriteFactory& factory);
};

}  // namespace engine::render

namespace engine {
template <>
struct JsonCodec<std::shared_ptr<render::Sprite>> {
    static Json Write(const std::shared_ptr<render::Sprite>& s) { return s ? Json(s->name) : Json(nullptr); }
    static void Read(const Json& j, std::shared_ptr<render::Sprite>& s, const std::string& path);
};
}  // namespace engine
