/*
 * Keeps a process-wide table from names to sprites and builds the standard ones on demand. A name
 * sits either in a table of finished sprites or in a table of makers still to run; a lookup that
 * misses the first runs the maker, which adds its results to the first and drops them from the
 * second. Both tables share one lock. Installing the standard set mostly queues makers, and the
 * JSON codec at the end turns names in scene data into sprites through the same lookup, so reading
 * a scene can trigger the making.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include "engine/geometry/StickShapes.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/ToolSprites.h"

namespace engine::render {

namespace {
using Maker = std::shared_ptr<std::function<void()>>;

// std::less<> lets Find search with a string_view without building a std::string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> table;
    return table;
}
// Sprites not rasterised yet: a scene names a few dozen of the standard ones, so each is made the
// first time somebody asks for it (one maker may make several names, e.g. a stick's five layers).
std::map<std::string, Maker, std::less<>>& Pending() {
    static std::map<std::string, Maker, std::less<>> pending;
    return pending;
}
// Recursive because Find holds it while a maker runs, and the maker calls Add, which locks again
// on the same thread. A plain mutex would deadlock there.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}
// All the names point to one shared maker. Find looks in Table first, so a maker queued under a
// finished name is not run for that name.
void AddLazy(std::initializer_list<std::string> names, std::function<void()> make) {
    std::lock_guard guard(Lock());
    auto maker = std::make_shared<std::function<void()>>(std::move(make));
    for (const std::string& name : names) Pending()[name] = maker;
}
}  // namespace

void SpriteLibrary::Add(const std::string& name, std::shared_ptr<Sprite> sprite) {
    std::lock_guard guard(Lock());
    // Only an unnamed sprite takes the key as its name; one that already has a name keeps it.
    if (sprite && sprite->name.empty()) sprite->name = name;
    // Without this the maker would stay queued for a name that is already finished.
    Pending().erase(name);
    Table()[name] = std::move(sprite);
}

// Returns null for an unknown name, and also when the maker ran without adding the name asked for.
// If a maker throws, names it has not added stay pending and the next call tries again.
std::shared_ptr<Sprite> SpriteLibrary::Find(std::string_view name) {
    std::lock_guard guard(Lock());
    if (auto it = Table().find(name); it != Table().end()) return it->second;
    auto pending = Pending().find(name);
    if (pending == Pending().end()) return nullptr;
    // Holding a copy keeps the function alive while it runs, since erasing the last pending name
    // would otherwise destroy it midway.
    Maker maker = pending->second;  // the maker's own Adds remove its names from Pending
    (*maker)();
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

// Lists pending names too, without running their makers.
std::vector<std::string> SpriteLibrary::Names() {
    std::lock_guard guard(Lock());
    std::vector<std::string> out;
    for (const auto& [name, s] : Table()) out.push_back(name);
    for (const auto& [name, m] : Pending()) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void SpriteLibrary::Clear() {
    std::lock_guard guard(Lock());
    Table().clear();
    Pending().clear();
}

// Caps the radius at 0.13: a shape allowing 0.2 gets 0.13, one allowing 0.1 gets 0.1.
float StickHoleRadius(const geometry::StickShape& shape) {
    return std::min(0.13f, shape.maxHoleRadius);
}

namespace {
// The library names a sprite by its key; the factory's own names are kept on shared sprites.
void AddNamed(const std::string& name, const std::shared_ptr<Sprite>& s) {
    // Renaming a copy leaves the factory's cached sprite untouched. The name must equal the key,
    // because JSON writing stores the sprite's name and reading looks it up.
    auto copy = std::make_shared<Sprite>(*s);
    copy->name = name;
    SpriteLibrary::Add(name, copy);
}
}  // namespace

// The makers keep a reference to the factory, so it must outlive every maker still pending.
void SpriteLibrary::InstallStandard(SpriteFactory& f) {
    AddNamed("white", Sprite::FromTexture(Texture::White(), 1, "white"));
    AddLazy({"screw"}, [&f] { AddNamed("screw", f.ScrewHead()); });
    AddLazy({"screw.slot"}, [&f] { AddNamed("screw.slot", f.ScrewSlot()); });
    AddLazy({"hole"}, [&f] { AddNamed("hole", f.Hole()); });
    AddLazy({"plate"}, [&f] { AddNamed("plate", f.Plate()); });
    for (const geometry::StickShape& shape : geometry::StickShapes::All()) {
        const std::string key = "stick." + std::string(shape.name);
        // Asking for "stick.Heart.in" makes and adds all five layers of that stick. The key is
        // captured by value because it dies with the loop pass; the shape is captured by reference
        // and must stay alive in its list.
        AddLazy({key + ".out", key + ".in", key + ".outline", key + ".soft", key + ".gold"},
                [&f, &shape, key] {
                    const ShapeSprites& s =
                        f.OutlineWithHoles(key, shape.outline, shape.holeSlots, StickHoleRadius(shape));
                    AddNamed(key + ".out", s.silhouette);
                    AddNamed(key + ".in", s.inset);
                    AddNamed(key + ".outline", s.outline);
                    AddNamed(key + ".soft", s.soft);
                    AddNamed(key + ".gold", s.gold);
                });
    }
    auto panel = [&f](const char* name, Color face, Color rim) {
        // Name and colours are copied, as the maker runs after this helper has returned. The name
        // is a bare pointer, so callers pass string literals.
        AddLazy({name}, [&f, name, face, rim] { AddNamed(name, f.Panel(face, rim)); });
    };
    auto button = [&f](const char* name, Color face, Color rim, float radius = 40) {
        AddLazy({name}, [&f, name, face, rim, radius] { AddNamed(name, f.Button(face, rim, radius)); });
    };
    panel("panel", Color::FromBytes(255, 248, 236), Color::FromBytes(214, 190, 160));
    panel("panel.dark", Color::FromBytes(72, 84, 120), Color::FromBytes(44, 52, 80));
    button("button.green", Color::FromBytes(110, 208, 72), Color::FromBytes(52, 140, 40));
    button("button.blue", Color::FromBytes(72, 160, 250), Color::FromBytes(36, 96, 190));
    button("button.orange", Color::FromBytes(255, 168, 48), Color::FromBytes(206, 108, 20));
    button("button.red", Color::FromBytes(246, 84, 84), Color::FromBytes(176, 40, 48));
    button("button.gray", Color::FromBytes(196, 198, 206), Color::FromBytes(140, 142, 152));
    button("button.white", Color::white(), Color::FromBytes(190, 190, 190));
    button("bar", Color::FromBytes(255, 255, 255), Color::FromBytes(255, 255, 255), 24);
    // Backdrops behind the board, one per kind of level, 8 x 14 units (the camera shows 3.6 x 6.4).
    auto backdrop = [&f](const char* name, Color top, Color bottom, Color dots) {
        AddLazy({name}, [&f, name, top, bottom, dots] {
            AddNamed(name, f.Backdrop(name, top, bottom, dots, 8, 14));
        });
    };
    backdrop("background.normal", Color::FromBytes(255, 236, 204), Color::FromBytes(246, 206, 160),
             Color{1, 1, 1, 0.28f});
    backdrop("background.boss", Color::FromBytes(120, 72, 150), Color::FromBytes(60, 34, 90),
             Color{1, 1, 1, 0.1f});
    backdrop("background.challenge", Color::FromBytes(96, 170, 226), Color::FromBytes(40, 96, 170),
             Color{1, 1, 1, 0.14f});
    AddLazy({"glow"}, [&f] { AddNamed("glow", f.Glow()); });
    AddLazy({"disc.soft"}, [&f] { AddNamed("disc.soft", f.SoftDisc()); });
    AddLazy({"finger.open"}, [&f] { AddNamed("finger.open", f.Finger(false)); });
    AddLazy({"finger.closed"}, [&f] { AddNamed("finger.closed", f.Finger(true)); });
    AddLazy({"arrow"}, [&f] { AddNamed("arrow", f.Arrow()); });
    for (const char* icon : {"coin", "heart", "star", "gear", "lock", "plus", "close", "restart"}) {
        const std::string name = std::string("icon.") + icon;
        AddLazy({name}, [&f, name, icon] { AddNamed(name, f.Icon(icon)); });
    }
    // One call makes all three, so the first of these names to be asked for settles the others.
    AddLazy({"hammer", "icon.hammer", "spark"}, [&f] { InstallToolSprites(f); });
}

}  // namespace engine::render

// JSON null is a valid "no sprite", while a wrong type or an unknown name throws with the path of
// the value.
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
