#include "engine/render/SpriteLibrary.h"

#include <map>

#include "engine/geometry/StickShapes.h"
#include "engine/render/SpriteFactory.h"

namespace engine::render {

namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> table;
    return table;
}
}  // namespace

void SpriteLibrary::Add(const std::string& name, std::shared_ptr<Sprite> sprite) {
    if (sprite && sprite->name.empty()) sprite->name = name;
    Table()[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteLibrary::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [name, s] : Table()) out.push_back(name);
    return out;
}

void SpriteLibrary::Clear() {
    Table().clear();
}

float StickHoleRadius(const geometry::StickShape& shape) {
    return std::min(0.13f, shape.maxHoleRadius);
}

namespace {
// The library names a sprite by its key; the factory's own names are kept on shared sprites.
void AddNamed(const std::string& name, const std::shared_ptr<Sprite>& s) {
    auto copy = std::make_shared<Sprite>(*s);
    copy->name = name;
    SpriteLibrary::Add(name, copy);
}
}  // namespace

void SpriteLibrary::InstallStandard(SpriteFactory& f) {
    AddNamed("white", Sprite::FromTexture(Texture::White(), 1, "white"));
    AddNamed("screw", f.ScrewHead());
    AddNamed("screw.slot", f.ScrewSlot());
    AddNamed("hole", f.Hole());
    AddNamed("plate", f.Plate());
    for (const geometry::StickShape& shape : geometry::StickShapes::All()) {
        std::string key = "stick." + std::string(shape.name);
        const ShapeSprites& s =
            f.OutlineWithHoles(key, shape.outline, shape.holeSlots, StickHoleRadius(shape));
        AddNamed(key + ".out", s.silhouette);
        AddNamed(key + ".in", s.inset);
        AddNamed(key + ".outline", s.outline);
        AddNamed(key + ".soft", s.soft);
        AddNamed(key + ".gold", s.gold);
    }
    AddNamed("panel", f.Panel(Color::FromBytes(255, 248, 236), Color::FromBytes(214, 190, 160)));
    AddNamed("panel.dark", f.Panel(Color::FromBytes(72, 84, 120), Color::FromBytes(44, 52, 80)));
    AddNamed("button.green", f.Button(Color::FromBytes(110, 208, 72), Color::FromBytes(52, 140, 40)));
    AddNamed("button.blue", f.Button(Color::FromBytes(72, 160, 250), Color::FromBytes(36, 96, 190)));
    AddNamed("button.orange", f.Button(Color::FromBytes(255, 168, 48), Color::FromBytes(206, 108, 20)));
    AddNamed("button.red", f.Button(Color::FromBytes(246, 84, 84), Color::FromBytes(176, 40, 48)));
    AddNamed("button.gray", f.Button(Color::FromBytes(196, 198, 206), Color::FromBytes(140, 142, 152)));
    AddNamed("button.white", f.Button(Color::white(), Color::FromBytes(190, 190, 190)));
    AddNamed("bar", f.Button(Color::FromBytes(255, 255, 255), Color::FromBytes(255, 255, 255), 24));
    for (const char* icon : {"coin", "heart", "star", "gear", "lock", "plus", "close"})
        AddNamed(std::string("icon.") + icon, f.Icon(icon));
}

}  // namespace engine::render

void engine::JsonCodec<std::shared_ptr<engine::render::Sprite>>::Read(const Json& j,
                                                                      std::shared_ptr<render::Sprite>& s,
                                                                      const std::string& path) {
    if (j.is_null()) {
        s = nullptr;
        return;
    }
    if (!j.is_string()) throw JsonError(path, "expected a sprite name (a string)");
    s = render::SpriteLibrary::Find(j.get<std::string>());
    if (!s) throw JsonError(path, "no sprite named \"" + j.get<std::string>() + "\"");
}
