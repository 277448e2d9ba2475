/*
 * Works in two halves joined by HudLayout. MeasureHud runs a real game session, then copies the
 * display's rectangles, the camera fit and the sizes of the board pieces out of it before shutting
 * it down. CheckStageLayout is plain geometry on that copy: it projects holes, price tags and
 * stick outlines to pixels and tests them against the screen, the rectangles and each other. The
 * screen size is global state that MeasureHud changes and puts back, while the check leaves it
 * alone, so one measurement serves many stages.
 */
#include "tools/validate/LayoutCheck.h"

#include "tools/validate/TempDataFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/board/HoleLockViews.h"
#include "game/core/GameContent.h"
#include "game/data/DataManager.h"
#include "game/session/GameSession.h"

namespace layout {

namespace {

using engine::Rect;
using engine::Vector2;

// Axis-aligned canvas box of a laid-out rectangle, its scale and rotation included.
Rect CanvasBox(const engine::ui::RectTransform& rt) {
    // All four corners are transformed, since under a rotation two opposite ones do not bound the
    // shape: a 4 by 2 rectangle turned a quarter gives a box of 2 by 4.
    const Rect r = rt.rect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        const Vector2 q = rt.localToCanvas().Apply(p);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The world half-width of a prefab's drawn sprite at `path` inside it.
float DrawnRadius(engine::SceneManager& scenes, const char* prefab, const char* path, float fallback) {
    // Makes an instance just to measure it and destroys it again. A missing prefab, part or
    // sprite, or a sprite without width, gives the fallback, so the caller never gets a radius of
    // zero from the measurement.
    engine::GameObject* made = scenes.Instantiate(prefab);
    if (!made) return fallback;
    engine::GameObject* part = made->Find(path);
    auto* sprite = part ? part->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    const float r = sprite ? sprite->bounds().width / 2 : fallback;
    engine::Destroy(made);
    return r > 0 ? r : fallback;
}

// Rectangles shrunk by half a pixel: pieces that only touch the display pass.
Rect Inset(Rect r) {
    // Moving the corner by 0.5 and taking 1 off the size trims each side alike: 10 to 20 becomes
    // 10.5 to 19.5. The clamp keeps a piece thinner than a pixel from getting a negative size.
    return {r.x + 0.5f, r.y + 0.5f, std::max(0.0f, r.width - 1), std::max(0.0f, r.height - 1)};
}

// Measures from the centre to the nearest point of the rectangle, which is the centre itself when
// it lies inside. Touching does not count: centre x 5, radius 3 and a left edge at 8 give 9 < 9,
// which is false.
bool CircleOverlaps(Vector2 c, float radius, const Rect& r) {
    const float nx = std::clamp(c.x, r.xMin(), r.xMax()), ny = std::clamp(c.y, r.yMin(), r.yMax());
    return (c.x - nx) * (c.x - nx) + (c.y - ny) * (c.y - ny) < radius * radius;
}

// Strict on each side, so a point on the border is outside.
bool Inside(Vector2 p, const Rect& r) {
    return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax();
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside,
// whichever way the outline winds and also when it is concave. The first test passes only edges
// whose ends differ in height, so the division never meets a zero.
bool InsidePolygon(Vector2 p, const std::vector<Vector2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Positive when b lies counterclockwise of a as seen from o, with y up: (0,0), (1,0), (0,1) gives
// 1. Zero means the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The ends of each segment must lie on opposite sides of the other. Any zero is refused, so
// segments that only touch or run along each other do not cross.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Three tests, as none covers the others: an outline point in the rectangle, a corner of the
// rectangle in the outline (a small button wholly under a wide stick), and crossing edges (a thin
// stick right across a bar, with no point of either inside the other). A rectangle that Inset has
// reduced to nothing overlaps nothing.
bool PolygonOverlaps(const std::vector<Vector2>& poly, const Rect& r) {
    if (poly.empty() || r.width <= 0 || r.height <= 0) return false;
    for (Vector2 p : poly)
        if (Inside(p, r)) return true;
    const Vector2 corners[] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (Vector2 c : corners)
        if (InsidePolygon(c, poly)) return true;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        for (int k = 0; k < 4; ++k)
            if (SegmentsCross(poly[j], poly[i], corners[k], corners[(k + 1) % 4])) return true;
    return false;
}

std::string Point(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
    return text;
}

}  // namespace

HudLayout MeasureHud(const std::string& contentDir, const std::string& sceneName, ScreenShape shape) {
    HudLayout hud;
    hud.shape = shape;
    // Set before the session and the host are built, so that they start at the shape being
    // measured.
    engine::Screen::SetSize(shape.width, shape.height);
    const validate::TempDataFolder folder("screwpuzzle-layout");
    if (folder.path().empty()) throw std::runtime_error("no temporary data folder");
    const std::string& dataDir = folder.path();

    GameSessionOptions start;
    start.contentDir = contentDir;
    start.showRoadMap = false;
    engine::render::RendererOptions rendering;
    rendering.headless = true;
    start.spritePixelsPerUnit = rendering.height / 6.4f;  // the sprites' sizes, as the game makes them
    GameSession session(start);
    // The level list is replaced by this one stage, and the loop restarts at index 0, the only
    // index a list of one has.
    Zelvo::SceneLevel stage;
    stage.levelScenes = {{sceneName, 10}};  // a move limit: the moves panel shows
    session.content().levelDatabase.levelList = {stage};
    session.content().levelDatabase.loopStartIndex = 0;
    session.content().levelDatabase.loadingScreenOpen = false;

    {
        // A player past the boosters' levels who has seen their introductions: the display at its
        // fullest, no pop-up over it.
        Zelvo::Data record;
        record.level = 99;
        record.isScrewRemoveBoosterActive = true;
        record.isStickRemoveBoosterActive = true;
        // Written before the host is given the folder, and the inner scope closes the store first.
        engine::SettingsStore store(std::filesystem::path(dataDir) / "settings.db");
        store.SetString(Zelvo::DataManager::kSaveKey, Zelvo::DataManager::ToText(record));
    }
    engine::HostOptions options;
    options.headless = true;
    options.contentDir = contentDir;
    options.dataDir = dataDir;
    options.scene = "start";
    options.buildOrder = {"start", "main"};
    engine::Host host(options, &session.registry());
    session.Attach(host.app());
    host.scenes().LoadScene(options.scene, engine::LoadSceneMode::Single);
    // Steps of a fixed length rather than clock time, to get from the start scene to the main
    // scene with its display laid out.
    for (int frame = 0; frame < 30; ++frame) host.app().RunFrame(options.fixedDt);

    // Problems are kept here and thrown only at the end, so that the scenes are cleared, the
    // session detached and the screen size restored first.
    std::string problem;
    const engine::render::Camera* camera = engine::render::Camera::main();
    const BoardCameraFit* fit = camera ? camera->gameObject()->GetComponent<BoardCameraFit>() : nullptr;
    if (!fit) problem = "the main scene's camera has no board fit";
    if (fit) {
        hud.fit = fit->settings;
        hud.cameraX = camera->transform()->position().x;
        hud.holeRadius = DrawnRadius(host.scenes(), "screw_hole", "Image", kHoleRadius);
        hud.lockRadius = DrawnRadius(host.scenes(), "hole_lock", "Cap", kLockRadius);
        // Each part that is missing leaves the default from HudLayout in place. The label's offset
        // points down, so its sign is turned: an offset of -0.27 is a drop of 0.27.
        if (engine::GameObject* tag = host.scenes().Instantiate("hole_lock_price")) {
            if (auto* rect = tag->GetComponent<engine::ui::RectTransform>())
                hud.priceTagSize = rect->sizeDelta;
            if (auto* label = tag->GetComponent<LockPriceLabel>()) {
                hud.priceTagDrop = -label->offset.y;
                hud.priceTagEdgeMargin = label->edgeMargin;
            }
            engine::Destroy(tag);
        }
        std::vector<engine::ui::UiTreeEntry> drawn;
        engine::ui::UiTree::Collect(shape.width, shape.height, drawn);
        for (const engine::ui::UiTreeEntry& entry : drawn) {
            engine::GameObject* object = entry.rect->gameObject();
            // The main scene's display only: a loading screen passes, the locks' price tags belong
            // to the board.
            if (object->scene() != host.scenes().GetActiveScene()) continue;
            if (object->GetComponentInParent<LockPriceLabel>()) continue;
            if (entry.graphic->drawColor().a <= 0) continue;
            const float s = entry.canvas->scaleFactor();
            const Rect box = CanvasBox(*entry.rect);
            // Canvas units times the canvas's scale factor are pixels: at a factor of 1.5, a box
            // 100 wide covers 150.
            hud.rects.push_back({object->path(), {box.x * s, box.y * s, box.width * s, box.height * s}});
            // The price tags are sized later with the scale of the canvas of this name; without
            // one it stays 1.
            if (entry.canvas->gameObject()->name() == "Canvas") hud.canvasScale = s;
        }
        if (hud.rects.empty()) problem = "the level's display drew nothing";
    }
    host.scenes().Clear();
    session.Detach(host.app());
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    // The session's own errors are reported only when nothing more specific was found above.
    if (problem.empty() && !session.systemErrors().empty()) problem = session.systemErrors().Describe();
    if (!problem.empty()) throw std::runtime_error(std::string(shape.name) + ": " + problem);
    return hud;
}

// Places the tags first, then goes through the holes and then the sticks. A piece off the screen
// is not also reported as covered, but a locked hole and its tag are judged separately, and one
// tag can give several lines.
std::vector<std::string> CheckStageLayout(const levels::LevelDescription& level, const HudLayout& hud) {
    std::vector<std::string> problems;
    const float w = static_cast<float>(hud.shape.width), h = static_cast<float>(hud.shape.height);
    // The camera as the game fits it for this screen and this stage's scale.
    const board::BoardFrame frame = board::FitBoard(hud.fit, hud.shape.width, hud.shape.height);
    const float scale = level.scale > 0 ? level.scale : 1;
    // A larger stage scale shows more of the board, so each unit gets fewer pixels: 100 at scale 1
    // becomes 50 at scale 2. The camera height, being in board units, grows by the same factor. A
    // scale of zero or less counts as 1.
    const float ppu = frame.pixelsPerUnit / scale;
    const float cameraY = frame.cameraY * scale;
    auto toScreen = [&](Vector2 p) {
        // The camera's position lands in the middle of the screen: on a width of 1080 with 100
        // pixels per unit, a point one unit to its right is at x 640.
        return Vector2{w / 2 + (p.x - hud.cameraX) * ppu, h / 2 + (p.y - cameraY) * ppu};
    };
    const Rect screen{0, 0, w, h};
    auto report = [&](const std::string& piece, const std::string& where) {
        problems.push_back(std::string(hud.shape.name) + ": " + piece + " " + where);
    };
    // The topmost of what covers a piece: the counter rather than the bar behind it.
    auto underWhat = [&](auto overlaps) -> const HudRect* {
        for (auto r = hud.rects.rbegin(); r != hud.rects.rend(); ++r)
            if (overlaps(Inset(r->screen))) return &*r;
        return nullptr;
    };

    // The price tags placed as the game places them, in screen pixels (empty for a hole without a lock).
    const Vector2 tagHalf = hud.priceTagSize * (hud.canvasScale / 2);
    // Unlocked holes go in as well, which keeps the indices equal to those of `level.holes` here,
    // in `places` and in `tags`.
    std::vector<PriceTagHole> tagHoles;
    for (size_t i = 0; i < level.holes.size(); ++i) {
        const bool locked = level.IsLocked(static_cast<int>(i));
        tagHoles.push_back({level.holes[i], locked ? hud.lockRadius : hud.holeRadius, locked});
    }
    const Vector2 boardSize = hud.fit.boardSize * scale;
    // The frame's lower left corner: a size of 6 by 8 around (0, 1) starts at (-3, -3).
    const Vector2 boardCorner = hud.fit.boardCenter * scale - boardSize / 2;
    // Placement works in board units, so the tag's half size is divided by `ppu` on the way in.
    // What comes back is an offset from each hole, added to it before projecting.
    const std::vector<Vector2> places =
        PlacePriceTags(tagHoles, {tagHalf / ppu,
                                  hud.priceTagDrop,
                                  {boardCorner.x, boardCorner.y, boardSize.x, boardSize.y},
                                  hud.priceTagEdgeMargin});
    // Filled completely before the checks begin, because they compare tags with each other. The
    // entry of an unlocked hole stays empty and is not read.
    std::vector<Rect> tags(level.holes.size());
    for (size_t i = 0; i < level.holes.size(); ++i) {
        if (!tagHoles[i].locked) continue;
        const Vector2 centre = toScreen(level.holes[i] + places[i]);
        tags[i] = {centre.x - tagHalf.x, centre.y - tagHalf.y, tagHalf.x * 2, tagHalf.y * 2};
    }
    auto holeName = [&](size_t i) { return "Hole " + std::to_string(i) + " at " + Point(level.holes[i]); };

    for (size_t i = 0; i < level.holes.size(); ++i) {
        const bool locked = tagHoles[i].locked;
        const std::string piece = holeName(i);
        const Vector2 c = toScreen(level.holes[i]);
        const float r = tagHoles[i].radius * ppu;
        if (c.x - r < screen.xMin() || c.x + r > screen.xMax() || c.y - r < screen.yMin() ||
            c.y + r > screen.yMax())
            report(piece, "is off the screen");
        else if (const HudRect* cover =
                     underWhat([&](const Rect& rect) { return CircleOverlaps(c, r, rect); }))
            report(piece, "is under " + cover->path);
        if (!locked) continue;
        const Rect& tag = tags[i];
        if (tag.xMin() < 0 || tag.xMax() > w || tag.yMin() < 0 || tag.yMax() > h)
            report(piece + ": its price tag", "is off the screen");
        else if (const HudRect* cover = underWhat([&](const Rect& rect) { return rect.Overlaps(tag); }))
            report(piece + ": its price tag", "is under " + cover->path);
        // A tag over another hole hides it (and takes its taps); over another tag, both prices blur.
        for (size_t j = 0; j < level.holes.size(); ++j) {
            if (j == i) continue;
            if (CircleOverlaps(toScreen(level.holes[j]), tagHoles[j].radius * ppu, Inset(tag)))
                report(piece + ": its price tag", "covers " + holeName(j));
            // `j < i` reports a pair of tags once, from the higher index: holes 2 and 5 give one
            // line, at 5. The test on holes above has no such limit, since a tag over a hole is
            // not symmetric.
            if (j < i && tagHoles[j].locked && Inset(tag).Overlaps(Inset(tags[j])))
                report(piece + ": its price tag", "covers the price tag of " + holeName(j));
        }
    }
    for (size_t i = 0; i < level.sticks.size(); ++i) {
        const std::string piece = "Stick " + std::to_string(i) + " (" + level.sticks[i].shape + " " +
                                  level.sticks[i].colour + " at " + Point(level.sticks[i].position) + ")";
        std::vector<Vector2> outline = level.Outline(i);
        for (Vector2& p : outline) p = toScreen(p);
        // The outline's points are enough: the screen is convex, so a straight edge between two
        // points on it cannot leave it.
        const bool off = std::any_of(outline.begin(), outline.end(),
                                     [&](Vector2 p) { return p.x < 0 || p.x > w || p.y < 0 || p.y > h; });
        if (off)
            report(piece, "is off the screen");
        else if (const HudRect* cover =
                     underWhat([&](const Rect& rect) { return PolygonOverlaps(outline, rect); }))
            report(piece, "is under " + cover->path);
    }
    return problems;
}

}  // namespace layout
