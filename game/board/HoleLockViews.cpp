#include "game/board/HoleLockViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardCameraFit.h"
#include "game/board/ScrewHoleProvider.h"

namespace {
// The canvas drawn first: the main scene's, under every screen that opens over it.
engine::ui::Canvas* BoardCanvas() {
    engine::ui::Canvas* best = nullptr;
    for (engine::ui::Canvas* c : engine::ui::Canvas::all())
        if (c->gameObject() && c->gameObject()->activeInHierarchy() &&
            (!best || c->sortingOrder < best->sortingOrder))
            best = c;
    return best;
}
}  // namespace

namespace {

// A little air around each tag, so that a tag only just clear of a hole stays clear once the
// screen's pixels round it.
constexpr float kTagAir = 0.003f;

engine::Rect TagAt(engine::Vector2 centre, engine::Vector2 half) {
    return {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

// What a tag at `place` from lock `lock` would cover: each hole counts one, leaving the board a
// hundred (the tag would be off the screen or under the display).
int TagCost(const std::vector<PriceTagHole>& holes, size_t lock, engine::Vector2 place,
            const PriceTagLook& look) {
    const engine::Vector2 c = holes[lock].at + place;
    const engine::Rect tag = TagAt(c, look.halfSize + engine::Vector2{kTagAir, kTagAir});
    const engine::Rect& board = look.board;
    int cost = tag.xMin() < board.xMin() || tag.xMax() > board.xMax() ||
                       c.y - look.halfSize.y < board.yMin() + look.edgeMargin ||
                       c.y + look.halfSize.y > board.yMax() - look.edgeMargin
                   ? 100
                   : 0;
    for (size_t i = 0; i < holes.size(); ++i) {
        if (i == lock) continue;
        const engine::Vector2 p = holes[i].at;
        const float nx = std::clamp(p.x, tag.xMin(), tag.xMax()),
                    ny = std::clamp(p.y, tag.yMin(), tag.yMax());
        const float r = holes[i].radius;
        if ((p.x - nx) * (p.x - nx) + (p.y - ny) * (p.y - ny) < r * r) ++cost;
    }
    return cost;
}

}  // namespace

std::vector<engine::Vector2> PlacePriceTags(const std::vector<PriceTagHole>& holes,
                                            const PriceTagLook& look) {
    std::vector<engine::Vector2> offsets(holes.size());
    std::vector<size_t> locks;
    for (size_t i = 0; i < holes.size(); ++i)
        if (holes[i].locked) locks.push_back(i);
    std::sort(locks.begin(), locks.end(), [&](size_t a, size_t b) {
        const engine::Vector2 p = holes[a].at, q = holes[b].at;
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    const float h = look.halfSize.y, w = look.halfSize.x, d = look.drop;
    // Beside the lock the tag keeps the gap it has under it, from the lock's centre to its near edge.
    const float side = d - h + w;
    // In the order they are tried: under, over, slid half its width along either, beside, and at a
    // corner (slid its whole half width, the lock at the tag's end).
    const engine::Vector2 places[] = {{0, -d},     {0, d},     {-w / 2, -d}, {w / 2, -d},
                                      {-w / 2, d}, {w / 2, d}, {side, 0},    {-side, 0},
                                      {-w, -d},    {w, -d},    {-w, d},      {w, d}};
    // Each lock's places that cover no hole and stay on the board; a lock with none keeps the one
    // that covers least.
    std::vector<std::vector<engine::Vector2>> clear(locks.size());
    for (size_t k = 0; k < locks.size(); ++k) {
        int bestCost = -1;
        engine::Vector2 best;
        for (engine::Vector2 place : places) {
            const int cost = TagCost(holes, locks[k], place, look);
            if (cost == 0) clear[k].push_back(place);
            if (bestCost < 0 || cost < bestCost) bestCost = cost, best = place;
        }
        if (clear[k].empty()) clear[k].push_back(best);
    }
    // The first choice, in that order lock by lock, in which no two tags overlap. Three locks on a
    // board are the most the levels have; the search gives up after a bounded number of steps.
    const engine::Vector2 airy = look.halfSize + engine::Vector2{kTagAir, kTagAir};
    std::vector<size_t> pick(locks.size(), 0);
    auto tagOf = [&](size_t k) { return TagAt(holes[locks[k]].at + clear[k][pick[k]], look.halfSize); };
    auto fits = [&](size_t k) {
        const engine::Rect tag = TagAt(holes[locks[k]].at + clear[k][pick[k]], airy);
        for (size_t j = 0; j < k; ++j)
            if (tag.Overlaps(tagOf(j))) return false;
        return true;
    };
    size_t k = 0;
    int steps = 0;
    bool found = true;
    while (k < locks.size()) {
        if (++steps > 20000) {
            found = false;
            break;
        }
        if (pick[k] < clear[k].size() && fits(k)) {
            ++k;
            if (k < locks.size()) pick[k] = 0;
            continue;
        }
        if (pick[k] < clear[k].size()) {
            ++pick[k];
            continue;
        }
        if (k == 0) {
            found = false;
            break;
        }
        --k;
        ++pick[k];
    }
    if (!found) std::fill(pick.begin(), pick.end(), 0);  // each lock's first clear place
    for (size_t j = 0; j < locks.size(); ++j) offsets[locks[j]] = clear[j][pick[j]];
    return offsets;
}

void ScrewHoleLockProvider::OnEnable() {
    if (!_built) BuildLook();
    AddOnProvider::OnEnable();
}

void ScrewHoleLockProvider::BuildLook() {
    _built = true;
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return;
    if (!value.lockObject) value.lockObject = scenes->Instantiate("hole_lock", gameObject());
    if (value.costText || !value.lockObject) return;
    engine::ui::Canvas* canvas = BoardCanvas();
    if (!canvas) return;  // level tools without a main scene: the padlock alone
    engine::GameObject* labelObject = scenes->Instantiate("hole_lock_price", canvas->gameObject());
    auto* label = labelObject ? labelObject->GetComponent<LockPriceLabel>() : nullptr;
    if (!label) return;
    // The tag belongs to the board: it goes under every screen of that canvas (the result screens,
    // the booster introductions), not over them as its last child.
    labelObject->transform()->SetAsFirstSibling();
    label->Follow(value.lockObject);
    value.costText = label->priceText;
    if (auto* view = value.lockObject->GetComponent<HoleLockView>()) view->priceLabel = label;
}

void HoleLockView::Refuse() {
    _left = wobbleTime;
    if (priceLabel) priceLabel->Flash(wobbleTime);
}

void HoleLockView::OnDestroy() {
    if (priceLabel) priceLabel->Follow(nullptr);
    priceLabel = nullptr;
}

void LockPriceLabel::OnDestroy() {
    if (_target)
        if (auto* view = _target->GetComponent<HoleLockView>()) view->priceLabel = nullptr;
    _target = nullptr;
}

void HoleLockView::Update() {
    if (_left <= 0) return;
    _left = std::max(0.0f, _left - engine::Time::deltaTime());
    const float t = wobbleTime > 0 ? 1 - _left / wobbleTime : 1;
    const float angle = wobbleDegrees * (1 - t) * std::sin(t * 6 * engine::kPi);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
}

void LockPriceLabel::LateUpdate() {
    const bool shown = _target && _target->activeInHierarchy();
    if (tag && tag->activeSelf() != shown) tag->SetActive(shown);
    if (!shown) return;
    if (background) {
        if (!_colorKept) {
            _color = background->color;
            _colorKept = true;
        }
        _flash = std::max(0.0f, _flash - engine::Time::deltaTime());
        background->color = _flash > 0 ? engine::Color::FromBytes(214, 48, 48) : _color;
    }
    const engine::render::Camera* camera = engine::render::Camera::main();
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    if (!camera || !rect || !canvas) return;
    const engine::Vector3 at = _target->transform()->position();
    engine::Vector2 place = offset;
    if (const auto* fit = camera->gameObject()->GetComponent<BoardCameraFit>();
        fit && camera->orthographicSize > 0) {
        const float pixelsPerUnit =
            static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize);
        const engine::Vector2 half = rect->sizeDelta * (canvas->scaleFactor() / 2 / pixelsPerUnit);
        if (std::fabs(half.x - _placedFor.x) > 1e-4f || std::fabs(half.y - _placedFor.y) > 1e-4f)
            Place({half, -offset.y, fit->boardRect(), edgeMargin});
        place = {offset.x + _place.x, _place.y};
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({at.x + place.x, at.y + place.y, at.z});
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = canvas->ScreenToCanvas({screen.x, screen.y});
}

namespace {
// How large a hole or a lock is drawn: its image's half width.
float DrawnRadius(const engine::GameObject& object, const char* image, float fallback) {
    const engine::GameObject* part = object.Find(image);
    const auto* sprite = part ? part->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    const float r = sprite ? sprite->bounds().width / 2 : 0;
    return r > 0 ? r : fallback;
}
}  // namespace

void LockPriceLabel::Place(const PriceTagLook& look) {
    _placedFor = look.halfSize;
    _place = {0, -look.drop};
    engine::Scene* scene = _target->scene();
    if (!scene) return;
    std::vector<ScrewHoleProvider*> found;
    for (const auto& root : scene->rootObjects()) root->GetComponentsInChildren(found);
    std::vector<PriceTagHole> holes;
    size_t mine = found.size();
    for (ScrewHoleProvider* hole : found) {
        const engine::GameObject& object = *hole->gameObject();
        const auto* lock = object.GetComponent<ScrewHoleLockProvider>();
        engine::GameObject* padlock = lock ? lock->value.lockObject : nullptr;
        const bool locked = padlock && padlock->activeInHierarchy();
        if (padlock == _target) mine = holes.size();
        const engine::Vector3 at = object.transform()->position();
        holes.push_back({{at.x, at.y},
                         locked ? DrawnRadius(*padlock, "Cap", 0.21f) : DrawnRadius(object, "Image", 0.18f),
                         locked});
    }
    if (mine < holes.size()) _place = PlacePriceTags(holes, look)[mine];
}
