#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiTree.h"

using namespace engine;
using namespace engine::ui;

TEST(CanvasScaler, FitsTheReferenceOnEveryScreenShape) {
    CanvasScaler s;
    struct Case {
        int w, h;
        float factor;
    } cases[] = {
        {1080, 1920, 1.0f},          // 9:16, the reference
        {540, 960, 0.5f},            // same shape, half the pixels
        {1080, 2520, 1.0f},          // 9:21: matches the width, the canvas grows taller
        {1600, 900, 900 / 1920.0f},  // desktop window: matches the height
    };
    // For 1080x2520 the width ratio is 1 and the height ratio 1.3125; for 1600x900 they are about
    // 1.48 and 0.469. The smaller one is expected each time, so the whole reference area stays on
    // screen.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(s.ScaleFactor(c.w, c.h), c.factor) << c.w << "x" << c.h;
    s.matchByAspect = false;
    s.matchWidthOrHeight = 0.5f;
    // The ratios are 2160/1080 = 2 and 960/1920 = 0.5. They are blended as powers, which gives 1;
    // a plain average would give 1.25.
    EXPECT_FLOAT_EQ(s.ScaleFactor(2160, 960), 1.0f);  // sqrt(2 * 0.5)
}

class UiSceneTest : public ::testing::Test {
  protected:
    // Input is static, so a pointer left down by an earlier test would otherwise carry over into
    // this one.
    void SetUp() override {
        Input::Reset();
        scene = scenes.CreateScene("ui");
        GameObject* c = scene->CreateGameObject("Canvas");
        c->SetLayer(kUILayer);
        c->AddComponent<RectTransform>();
        canvas = c->AddComponent<Canvas>();
        c->AddComponent<CanvasScaler>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        scenes.Clear();
        Input::Reset();
    }
    // A null parent means directly under the canvas. The pivot is not set here, so tests that need
    // a certain one set it before Layout.
    RectTransform* Rect_(const char* name, GameObject* parent, Vector2 aMin, Vector2 aMax, Vector2 pos,
                         Vector2 size) {
        GameObject* o = scene->CreateGameObject(name, parent ? parent : canvas->gameObject());
        o->SetLayer(kUILayer);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = aMin;
        rt->anchorMax = aMax;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    // Collecting the tree is what computes the canvas rectangles; the list itself is thrown away.
    // Call it after changing the hierarchy or a rectangle and before reading canvasRect(). The
    // default 540x960 screen gives a scale of 0.5 and hence a canvas of 1080x1920.
    void Layout(int w = 540, int h = 960) {
        std::vector<UiTreeEntry> tree;
        UiTree::Collect(w, h, tree);
    }
    // One tap: down and up at a screen point (pixels, origin bottom-left), each in its own frame.
    void Tap(Vector2 p, Vector2 release) {
        // BeginFrame comes before the pointer event, so the event belongs to the frame that Update
        // then handles. Press and release need separate frames for both edges to be seen.
        Input::BeginFrame();
        Input::PointerDown(p);
        events->Update();
        Input::BeginFrame();
        Input::PointerUp(release);
        events->Update();
    }

    SceneManager scenes{"content"};
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

TEST_F(UiSceneTest, RectTransformPlacesByAnchorsPivotAndSize) {
    // Stretched across the top with margins; and a fixed box at the bottom-right corner.
    RectTransform* bar = Rect_("Bar", nullptr, {0, 1}, {1, 1}, {0, -50}, {-40, 100});
    bar->pivot = {0.5f, 0.5f};
    RectTransform* box = Rect_("Box", nullptr, {1, 0}, {1, 0}, {-10, 10}, {200, 100});
    box->pivot = {1, 0};
    Layout(540, 960);  // canvas 1080x1920
    // The width is 1080 - 40 = 1040, leaving 20 on each side. The centre lies 50 below the top at
    // 1870, so the bottom edge is at 1820.
    EXPECT_EQ(bar->canvasRect(), (Rect{20, 1820, 1040, 100}));
    // The pivot is the box's own bottom-right corner, placed at (1070,10), so x is 1070 - 200 =
    // 870.
    EXPECT_EQ(box->canvasRect(), (Rect{870, 10, 200, 100}));
    // A 9:21 screen keeps the width and grows the canvas.
    Layout(1080, 2520);
    EXPECT_EQ(canvas->size(), (Vector2{1080, 2520}));
    EXPECT_EQ(bar->canvasRect(), (Rect{20, 2420, 1040, 100}));
    // Scale about the pivot is part of the hit area.
    box->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Layout(1080, 2520);
    // Half size about (1070,10) leaves x 970 to 1070 and y 10 to 60. The second point lies inside
    // the unscaled rectangle but outside this one.
    EXPECT_TRUE(box->Contains({1060, 20}));
    EXPECT_FALSE(box->Contains({880, 100}));
}

// What is checked against a rectangle's layout stamp is not read again: the stamp moves whenever
// a layout changes any of the results, and only then.
TEST_F(UiSceneTest, ALayoutStampMovesExactlyWhenTheResultsChange) {
    RectTransform* rt = Rect_("Box", nullptr, {0, 0}, {1, 1}, {}, {-10, -10});
    const Rect parent{0, 0, 100, 50};
    const render::Affine2 placed = render::Affine2::Translate(5, 5);
    rt->Layout(parent, placed, {});
    struct Case {
        const char* what;
        Rect parent;
        render::Affine2 toCanvas;
        Vector2 pivot;
        bool moves;
    } cases[] = {
        {"the same again", parent, placed, {}, false},
        {"the parent's map alone", parent, render::Affine2::Translate(5, 6), {}, true},
        {"the parent's pivot alone", parent, render::Affine2::Translate(5, 6), {1, 0}, true},
        {"the parent's size", {0, 0, 100, 60}, render::Affine2::Translate(5, 6), {1, 0}, true},
        {"back to the same", {0, 0, 100, 60}, render::Affine2::Translate(5, 6), {1, 0}, false},
    };
    for (const Case& k : cases) {
        const uint64_t before = rt->layoutStamp();
        rt->Layout(k.parent, k.toCanvas, k.pivot);
        EXPECT_EQ(rt->layoutStamp() != before, k.moves) << k.what;
    }
}

TEST_F(UiSceneTest, LayoutGroupsStackAndGridTheirChildren) {
    RectTransform* list = Rect_("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 10});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding.top = 5;
    // The list's own height of 10 is replaced by the height of its content.
    v->fitContent = true;
    RectTransform* a = Rect_("A", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 50});
    RectTransform* hidden = Rect_("Hidden", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 70});
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Rect_("B", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 30});
    Layout(1080, 1920);
    // The inactive child adds neither its 70 nor a second gap of 10.
    EXPECT_FLOAT_EQ(list->canvasRect().height, 5 + 50 + 10 + 30);
    Rect ra = a->canvasRect(), rb = b->canvasRect(), rl = list->canvasRect();
    EXPECT_FLOAT_EQ(ra.yMax(), rl.yMax() - 5);
    EXPECT_FLOAT_EQ(rb.yMax(), ra.y - 10);
    // The children were created with width 0 and are stretched to the list's width.
    EXPECT_FLOAT_EQ(ra.width, 400);

    RectTransform* grid = Rect_("Grid", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {330, 100});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    // With centring off, rows start at the left edge and the 10 units left over stay on the right.
    g->centerRows = false;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Rect_("Cell", grid->gameObject(), {0, 0}, {0, 0}, {}, {}));
    Layout(1080, 1920);
    Rect g0 = grid->canvasRect();
    EXPECT_EQ(cells[2]->canvasRect(), (Rect{g0.x + 220, g0.yMax() - 100, 100, 100}));
    // Three cells and two gaps take 320 of the 330 units, so the fourth wraps. Its bottom is 100 +
    // 10 + 100 below the top, which is beyond the grid's own height of 100.
    EXPECT_EQ(cells[3]->canvasRect(), (Rect{g0.x, g0.yMax() - 210, 100, 100}));  // three fit a row
}

TEST_F(UiSceneTest, TapsClickTheTopmostInteractableButton) {
    RectTransform* under = Rect_("Under", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    under->gameObject()->AddComponent<Image>();
    int underClicks = 0;
    under->gameObject()->AddComponent<Button>()->AddListener([&] { ++underClicks; });
    RectTransform* top = Rect_("Top", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    top->gameObject()->AddComponent<Image>();
    Button* button = top->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    // At 1080x1920 the scale is 1, so screen pixels and canvas units are the same numbers in the
    // taps below.
    Layout(1080, 1920);

    // The upper button spans x 440 to 640 and the lower one 340 to 740, so 690 hits only the
    // lower.
    const Vector2 centre{540, 960}, edge{540 + 150, 960};
    Tap(centre, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(underClicks, 0);
    Tap(edge, edge);  // only the one below is there
    EXPECT_EQ(underClicks, 1);
    Tap(centre, {10, 10});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    // Releasing outside must also clear the pressed state, or the button would stay stuck down.
    EXPECT_FALSE(button->pressed());
    button->interactable = false;
    Tap(centre, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(underClicks, 1);  // a disabled button still covers what lies below

    // Pointer-over-UI is a hit on the "UI" layer; the order is topmost first.
    Input::PointerMove(centre);
    auto hits = GetEventSystemRaycastResults();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, top->gameObject());
    EXPECT_TRUE(IsPointerOverUIElement(hits));
    // The same hit list gives another answer after this, because the layer is read from the
    // objects when asked and not stored with the hit.
    top->gameObject()->SetLayer(0);
    under->gameObject()->SetLayer(0);
    EXPECT_FALSE(IsPointerOverUIElement(hits));
    EXPECT_FALSE(IsPointerOverUIElement(std::vector<RaycastResult>{}));
    Input::PointerMove({5, 5});
    // The canvas covers this point too, but it has no image there and so is not a hit.
    EXPECT_TRUE(GetEventSystemRaycastResults().empty());
}

// The hit list is worked out once per frame and point; switching something on or off in between
// is seen by the next ask of the same frame.
TEST_F(UiSceneTest, PointerOverUiFollowsWhatIsSwitchedWithinAFrame) {
    RectTransform* panel = Rect_("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    Image* image = panel->gameObject()->AddComponent<Image>();
    Layout(1080, 1920);
    Input::PointerMove({540, 960});
    EXPECT_TRUE(IsPointerOverUIElement());
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(IsPointerOverUIElement());
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(IsPointerOverUIElement());
    image->SetEnabled(false);
    EXPECT_FALSE(IsPointerOverUIElement());
    image->SetEnabled(true);
    Input::PointerMove({5, 5});
    EXPECT_FALSE(IsPointerOverUIElement());
    Input::PointerMove({540, 960});
    EXPECT_TRUE(IsPointerOverUIElement());
}

// A canvas is laid out again only when something its layout reads has changed; its rectangles'
// public fields are written directly, so a move by field alone has to move the hit area.
TEST_F(UiSceneTest, HitsFollowARectangleMovedByItsField) {
    RectTransform* panel = Rect_("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    panel->gameObject()->AddComponent<Image>();
    Layout(1080, 1920);
    const Vector2 centre{540, 960}, right{540 + 300, 960};
    auto frame = [] {
        Time::EndFrame();
        return EventSystem::current()->HitsAt(Input::state().pointerPosition).size();
    };
    Input::PointerMove(centre);
    EXPECT_EQ(frame(), 1u);
    panel->anchoredPosition.x = 300;
    EXPECT_EQ(frame(), 0u);
    Input::PointerMove(right);
    EXPECT_EQ(frame(), 1u);
    panel->sizeDelta = {20, 20};
    Input::PointerMove(right + Vector2{50, 0});
    EXPECT_EQ(frame(), 0u);
}

// Every kind of change a layout or the draw list reads, made between two collects: what the
// canvas serves must equal a fresh layout of the same tree.
TEST_F(UiSceneTest, AKeptLayoutEqualsAFreshOneAfterEveryKindOfChange) {
    RectTransform* panel = Rect_("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    panel->gameObject()->AddComponent<Image>();
    RectTransform* list = Rect_("List", nullptr, {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->fitContent = true;
    RectTransform* a = Rect_("A", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 50});
    RectTransform* b = Rect_("B", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 30});
    b->gameObject()->AddComponent<Image>();
    RectTransform* c = Rect_("C", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 40});
    c->gameObject()->AddComponent<Image>();
    RectTransform* inner = Rect_("Inner", panel->gameObject(), {0, 0}, {1, 1}, {}, {-20, -20});
    Image* innerImage = inner->gameObject()->AddComponent<Image>();
    const std::vector<RectTransform*> rects{panel, list, a, b, inner};

    struct Seen {
        std::vector<Rect> rects;
        std::vector<float> maps;
        std::vector<const Graphic*> graphics;
        float scale = 0;
        bool operator==(const Seen&) const = default;
    };
    auto collect = [&] {
        std::vector<UiTreeEntry> tree;
        UiTree::Collect(540, 960, tree);
        Seen s;
        for (RectTransform* r : rects) {
            s.rects.push_back(r->canvasRect());
            const render::Affine2& m = r->localToCanvas();
            s.maps.insert(s.maps.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
        }
        for (const UiTreeEntry& e : tree) s.graphics.push_back(e.graphic);
        s.scale = canvas->scaleFactor();
        return s;
    };
    auto fresh = [&] {
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
        return collect();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"anchors",
         [&] {
             panel->anchorMin = {0.4f, 0.5f};
         }},
        {"pivot",
         [&] {
             panel->pivot = {0, 0};
         }},
        {"size", [&] { inner->sizeDelta.x = -40; }},
        {"scale",
         [&] {
             panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"turn",
         [&] {
             panel->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"a stacked child grows", [&] { a->sizeDelta.y = 80; }},
        {"group spacing", [&] { group->spacing = 12; }},
        {"order", [&] { c->gameObject()->SetSiblingIndex(0); }},
        // The stack closes up; the objects freed may leave their addresses to new ones.
        {"child destroyed",
         [&] {
             Destroy(c->gameObject());
             scenes.EndOfFrame();
         }},
        // Each stack takes its height from the one inside it as the layout before left it: three
        // deep, the outermost is right only from the third layout on, and is kept from then.
        {"stacks three deep",
         [&] {
             RectTransform* mid = Rect_("Mid", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 10});
             mid->gameObject()->AddComponent<VerticalLayoutGroup>()->fitContent = true;
             RectTransform* deep = Rect_("Deep", mid->gameObject(), {0, 0}, {0, 0}, {}, {0, 10});
             deep->gameObject()->AddComponent<VerticalLayoutGroup>()->fitContent = true;
             Rect_("Leaf", deep->gameObject(), {0, 0}, {0, 0}, {}, {0, 70});
             collect();
         }},
        // A rectangle alone, with nothing of its own switched off: only the walk sees it go.
        {"stacked child hidden",
         [&] {
             RectTransform* d = Rect_("D", list->gameObject(), {0, 0}, {0, 0}, {}, {0, 20});
             d->gameObject()->SetSiblingIndex(0);
             collect();
             d->gameObject()->SetActive(false);
         }},
        {"group off", [&] { group->SetEnabled(false); }},
        // Off, the group left its children where it put them; back on, it stacks them again.
        {"group back on",
         [&] {
             a->sizeDelta.y = 60;
             collect();
             group->SetEnabled(true);
         }},
        {"child hidden", [&] { a->gameObject()->SetActive(false); }},
        {"graphic off", [&] { innerImage->SetEnabled(false); }},
        {"new child",
         [&] {
             Rect_("New", panel->gameObject(), {}, {}, {}, {10, 10})->gameObject()->AddComponent<Image>();
         }},
        {"scaler",
         [&] {
             canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960};
         }},
        {"graphic added", [&] { panel->gameObject()->AddComponent<Image>(); }},
        {"laid out elsewhere",
         [&] {
             panel->Layout({0, 0, 10, 10}, render::Affine2::Identity(), {});
         }},
        // An object without parts freed, and one with a rectangle and an image made in its place
        // (most likely at its address) with as many components.
        {"remade in a freed one's place",
         [&] {
             GameObject* x = scene->CreateGameObject("X", panel->gameObject());
             x->AddComponent<Animator>();
             x->AddComponent<Animator>();
             collect();
             Destroy(x);
             scenes.EndOfFrame();
             GameObject* y = scene->CreateGameObject("X", panel->gameObject());
             y->AddComponent<RectTransform>()->sizeDelta = {10, 10};
             y->AddComponent<Image>();
         }},
        // Last: a scroll view on keeps the canvas from being served at all.
        {"scroll view switched on",
         [&] {
             auto* view = panel->gameObject()->AddComponent<ScrollRect>();
             view->content = inner;
             view->SetEnabled(false);
             collect();
             collect();
             view->SetEnabled(true);
         }},
    };
    for (const Case& k : cases) {
        collect();
        k.change();
        const Seen kept = collect();
        EXPECT_TRUE(kept == fresh()) << k.what;
    }
    // Nothing changed: the kept layout and a fresh one agree as well.
    EXPECT_TRUE(collect() == fresh());
}

TEST_F(UiSceneTest, QuietFramesLayTheInterfaceOutAheadOfTheFirstTap) {
    RectTransform* box = Rect_("Box", nullptr, {1, 0}, {1, 0}, {-10, 10}, {200, 100});
    box->gameObject()->AddComponent<Image>();
    GameObject* late = scene->CreateGameObject("Late", canvas->gameObject());
    late->AddComponent<RectTransform>();
    late->SetActive(false);
    // Something switched on since the frame before: not yet quiet, nothing laid out.
    events->Update();
    late->SetActive(true);
    events->Update();
    EXPECT_NE(box->canvasRect().width, 200.0f);
    for (int frame = 0; frame < 3; ++frame) events->Update();
    EXPECT_EQ(box->canvasRect().width, 200.0f);
    // The tap finds every canvas as it was kept.
    std::vector<UiTreeEntry> tree;
    EXPECT_TRUE(UiTree::Collect(UiTree::lastWidth(), UiTree::lastHeight(), tree));
    EXPECT_EQ(tree.size(), 1u);
}

TEST_F(UiSceneTest, ButtonLooksFollowItsState) {
    RectTransform* rt = Rect_("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    auto* img = rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->ApplyLook();
    EXPECT_EQ(img->stateTint, b->normalColor);
    b->SetPressed(true);
    b->ApplyLook();
    EXPECT_EQ(img->stateTint, b->pressedColor);
    // The button is still pressed here, so the next check also shows that the disabled colour
    // takes precedence.
    b->interactable = false;
    b->ApplyLook();
    EXPECT_EQ(img->stateTint, b->disabledColor);
}

// A kept layout applies the looks of the buttons that are on: one switched on since is among them.
TEST_F(UiSceneTest, AButtonSwitchedOnTakesItsLookFromAKeptLayout) {
    RectTransform* rt = Rect_("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    auto* img = rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->SetEnabled(false);
    Layout();
    b->interactable = false;
    b->SetEnabled(true);
    Layout();
    EXPECT_EQ(img->stateTint, b->disabledColor);
}

// Sprites for the pressed and disabled looks may be given after the button was first shown.
TEST_F(UiSceneTest, ButtonSpritesGivenLaterStillSwap) {
    RectTransform* rt = Rect_("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    auto* img = rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    const auto normal = std::make_shared<render::Sprite>();
    img->sprite = normal;
    b->ApplyLook();
    b->pressedSprite = std::make_shared<render::Sprite>();
    b->disabledSprite = std::make_shared<render::Sprite>();
    struct Case {
        bool pressed, interactable;
        const std::shared_ptr<render::Sprite>& shows;
    } cases[] = {
        {true, true, b->pressedSprite},
        {false, true, normal},
        {false, false, b->disabledSprite},
        {true, true, b->pressedSprite},
    };
    for (const Case& k : cases) {
        b->SetPressed(k.pressed);
        b->interactable = k.interactable;
        b->ApplyLook();
        EXPECT_EQ(img->sprite, k.shows) << k.pressed << k.interactable;
    }
}

TEST_F(UiSceneTest, PartsAddedOrTakenOffAfterAListingCountFromTheNext) {
    RectTransform* box = Rect_("Box", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 10});
    RectTransform* item = Rect_("Item", box->gameObject(), {0, 0}, {0, 0}, {}, {0, 50});
    GameObject* o = box->gameObject();
    std::vector<UiTreeEntry> tree;
    UiTree::Collect(540, 960, tree);
    EXPECT_TRUE(tree.empty());
    EXPECT_FLOAT_EQ(item->canvasRect().width, 0);

    // More graphics than the object keeps at hand, and a group that stretches its child.
    std::vector<Image*> images;
    for (int i = 0; i < RectTransform::Parts::kGraphics + 1; ++i) images.push_back(o->AddComponent<Image>());
    o->AddComponent<VerticalLayoutGroup>()->fitContent = true;
    UiTree::Collect(540, 960, tree);
    ASSERT_EQ(tree.size(), images.size());
    for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(tree[i].graphic, images[i]) << i;
    EXPECT_FLOAT_EQ(item->canvasRect().width, 400);
    EXPECT_FLOAT_EQ(box->canvasRect().height, 50);

    // Taken off again: the group and all but one image.
    Destroy(o->GetComponent<VerticalLayoutGroup>());
    for (size_t i = 1; i < images.size(); ++i) Destroy(images[i]);
    scenes.EndOfFrame();
    item->sizeDelta = {30, 50};
    box->sizeDelta = {400, 10};
    UiTree::Collect(540, 960, tree);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].graphic, images[0]);
    EXPECT_FLOAT_EQ(item->canvasRect().width, 30);
    EXPECT_FLOAT_EQ(box->canvasRect().height, 10);
}

TEST_F(UiSceneTest, ScrollViewClipsAndDragsItsContent) {
    RectTransform* view = Rect_("Scroll", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Rect_("Content", view->gameObject(), {0, 1}, {1, 1}, {}, {0, 600});
    scroll->content = content;
    RectTransform* item = Rect_("Item", content->gameObject(), {0, 1}, {1, 1}, {0, -500}, {0, 100});
    item->gameObject()->AddComponent<Image>()->color = {1, 0, 0, 1};
    Layout(1080, 1920);
    // Content height 600 less viewport height 200 leaves 400 to scroll; the widths match, so there
    // is nothing sideways.
    EXPECT_EQ(scroll->scrollRange(), (Vector2{0, 400}));
    // At the top, the item (500 units down) is outside the viewport and clipped away.
    render::SoftwareRenderDevice dev(1080, 1920);
    UiRenderPass pass;
    dev.BeginFrame(Color::black());
    pass.Draw(dev);
    Rect itemBox = item->canvasRect();
    // The pixel at the item's centre is sampled, with y flipped because the target's rows run
    // downwards. It stays black because clipping removed the red item.
    EXPECT_EQ(dev.target().at(540, static_cast<int>(1920 - itemBox.center().y)).r, 255 * 0);
    // Dragging up by 400 units scrolls to the bottom; the item shows.
    Input::BeginFrame();
    Input::PointerDown({540, 960});
    events->Update();
    // The viewport ends at y 1060, so from the second move on the pointer is outside it and the
    // drag must still follow. Four moves of 100 cover the range of 400 exactly.
    for (int i = 1; i <= 4; ++i) {
        Input::BeginFrame();
        Input::PointerMove({540, 960.0f + i * 100});
        events->Update();
    }
    Input::BeginFrame();
    Input::PointerUp({540, 1360});
    events->Update();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 0);
    dev.BeginFrame(Color::black());
    pass.Draw(dev);
    // Read again, since the earlier copy holds the place before scrolling.
    itemBox = item->canvasRect();
    EXPECT_EQ(dev.target().at(540, static_cast<int>(1920 - itemBox.center().y)).r, 255);
}

TEST_F(UiSceneTest, AnimatorFollowsBoolsAndUsesUpTriggers) {
    RectTransform* rt = Rect_("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {100, 100});
    auto* anim = rt->gameObject()->AddComponent<Animator>();
    // "Open" grows from nothing to full size in 0.2 seconds while rising from 100 units below.
    // "Hit" turns by 90 degrees in 0.1 seconds; the first number of its keys is the angle about Z.
    anim->clips = {{"Closed", 0.1f, false, {{0, {0, 0, 1}}}, {}, {}, {}},
                   {"Open",
                    0.2f,
                    false,
                    {{0, {0, 0, 1}}, {0.2f, {1, 1, 1}}},
                    {{0, {0, -100, 0}}, {0.2f, {0, 0, 0}}},
                    {},
                    {}},
                   {"Hit", 0.1f, false, {}, {}, {{0, {0, 0, 0}}, {0.1f, {90, 0, 0}}}, {}}};
    // "*" matches the current state whatever it is. The last two flags mark a trigger, which is
    // consumed when used, and a transition that waits for the clip to end.
    anim->transitions = {{"*", "Open", "Open", true, false, false},
                         {"Open", "Closed", "Open", false, false, false},
                         {"*", "Hit", "StartHit", true, true, false},
                         {"Hit", "Closed", "", true, false, true}};
    anim->Play("Closed");
    anim->Step(0.05f);
    EXPECT_EQ(anim->currentState(), "Closed");
    anim->SetBool("Open", true);
    anim->Step(0.1f);
    EXPECT_EQ(anim->currentState(), "Open");
    // The step that enters the state also advances its clip by the full 0.1 seconds, half of 0.2,
    // so scale and offset are halfway.
    EXPECT_NEAR(rt->transform()->localScale().x, 0.5f, 1e-5);
    EXPECT_NEAR(rt->anchoredPosition.y, -50, 1e-3);
    // Position keys are offsets from where the panel stood, so its own x of 10 survives.
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 10);
    anim->SetBool("Open", false);
    anim->Step(0.01f);
    EXPECT_EQ(anim->currentState(), "Closed");

    anim->SetTrigger("StartHit");
    anim->Step(0.05f);
    EXPECT_EQ(anim->currentState(), "Hit");
    // 0.05 of 0.1 seconds is half of the 90 degrees.
    EXPECT_NEAR(rt->transform()->localEulerAngles().z, 45, 1e-3);
    anim->Step(0.1f);   // the clip ends...
    anim->Step(0.01f);  // ...and leaves; the trigger was used up, so it does not come back
    EXPECT_EQ(anim->currentState(), "Closed");
    anim->Step(0.01f);
    EXPECT_EQ(anim->currentState(), "Closed");
}

TEST_F(UiSceneTest, ParticlesBurstAndReportEachEnd) {
    RectTransform* rt = Rect_("Burst", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    auto* ps = rt->gameObject()->AddComponent<UIParticleSystem>();
    ps->burstCount = 7;
    ps->startLifetime = 0.5f;
    int ended = 0;
    ps->AddParticleEndListener([&] { ++ended; });
    ps->Play();
    // The burst is emitted by Play itself, before any time is simulated.
    EXPECT_EQ(ps->particleCount(), 7);
    render::SoftwareRenderDevice dev(540, 960);
    UiRenderPass pass;
    // Ten steps are about 0.17 seconds, short of the 0.5 second lifetime; the forty further down
    // bring it to about 0.83, past every particle's end.
    for (int i = 0; i < 10; ++i) ps->Simulate(1 / 60.0f);
    dev.BeginFrame(Color::black());
    pass.Draw(dev);
    EXPECT_GT(pass.quadCount(), 0);
    EXPECT_EQ(ended, 0);
    for (int i = 0; i < 40; ++i) ps->Simulate(1 / 60.0f);
    // The listener runs once for each particle, not once for the burst.
    EXPECT_EQ(ended, 7);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ImmediateGui, LabelsLastOneFrame) {
    // Labels wait in a static list until a pass draws them. The count of 1 below therefore also
    // needs earlier tests to have left none behind.
    ImmediateGui::Label({10, 10, 200, 20}, "60 FPS", 24, Color::white());
    ASSERT_EQ(ImmediateGui::pending().size(), 1u);
    render::SoftwareRenderDevice dev(100, 60);
    dev.BeginFrame(Color::black());
    UiRenderPass pass;
    pass.Draw(dev);
    EXPECT_EQ(pass.quadCount(), 1);
    EXPECT_TRUE(ImmediateGui::pending().empty());
    bool ink = false;
    // Glyph edges may be blended, so one clearly bright pixel in the area is enough and the test
    // does not depend on exact letter shapes.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 90; ++x) ink |= dev.target().at(x, y).r > 128;
    EXPECT_TRUE(ink);
}
