/*
 * Renders small scenes in software and reads pixels back to check sorting, masks, materials,
 * visibility and text, then compares the whole gallery with a stored picture. The sprite tests
 * share a fixture whose camera, squares and renderer work on a 20x20 target: they change a
 * component, capture again and look at one or two pixels. Sorting layers and the sprite library
 * are global, so the fixture clears the layers after each test, and the tests that load scene
 * files have the sprites installed first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterComponents.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Visibility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace engine::render;

namespace {

// A 20x20 target showing world units 1:1 at 2 pixels per unit (camera size 5).
class SpriteSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A layer's id is its place in this list, so "Front" is 2, and later layers draw over
        // earlier ones.
        SortingLayers::Set({"Default", "Back", "Front"});
        scene = scenes.CreateScene("t");
        GameObject* cam = scene->CreateGameObject("Camera");
        // Camera::main() is expected to return this camera, which carries the main-camera tag.
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
        renderer = std::make_unique<SceneRenderer>(std::make_unique<SoftwareRenderDevice>(20, 20));
    }
    void TearDown() override {
        scenes.Clear();
        SortingLayers::Set({});
    }

    // The white sprite is one unit wide, so the scale is the size in world units. The default 4
    // units cover 8 pixels, columns 6 to 13, and (10, 10) is well inside.
    SpriteRenderer* Square(const char* name, Color c, Vector3 pos, float size = 4) {
        GameObject* o = scene->CreateGameObject(name);
        o->transform()->SetPosition(pos);
        o->transform()->SetLocalScale({size, size, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = white;
        r->color = c;
        return r;
    }
    // Each call captures the scene anew, so changes made since the last call show without a
    // separate render step.
    Pixel At(int x, int y) {
        Image img;
        renderer->Capture(img);
        return img.at(x, y);
    }

    SceneManager scenes{"content"};
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
    std::shared_ptr<Sprite> white = Sprite::FromTexture(Texture::White(), 1, "white");
};

const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

}  // namespace

TEST_F(SpriteSceneTest, LayerThenOrderThenDepthDecideWhatIsOnTop) {
    // Both squares cover the same pixels, so the colour at the centre tells which was drawn last.
    SpriteRenderer* a = Square("A", {1, 0, 0, 1}, {0, 0, 0});
    SpriteRenderer* b = Square("B", {0, 0, 1, 1}, {0, 0, 0});
    // Same layer and order: the nearer one (smaller z) is drawn last.
    a->transform()->SetPosition({0, 0, -1});
    EXPECT_EQ(At(10, 10), kRed);
    // Order outranks depth: B wins although A is nearer.
    b->sortingOrder = 1;
    EXPECT_EQ(At(10, 10), kBlue);
    // The layer outranks the order: A still has order 0 against B's 1.
    a->SetSortingLayerName("Front");
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(a->sortingLayerID(), 2);
    // An unknown layer sorts like "Default".
    a->SetSortingLayerName("Nowhere");
    // Back in the default layer, A loses again by its lower order.
    EXPECT_EQ(At(10, 10), kBlue);
}

TEST_F(SpriteSceneTest, SortingGroupDrawsItsMembersAsOneBlock) {
    GameObject* group = scene->CreateGameObject("Group");
    // The group's 5 is what competes with the outside square's 4; the member's -100 counts only
    // among the group's own members.
    group->AddComponent<SortingGroup>()->sortingOrder = 5;
    SpriteRenderer* inGroup = Square("Member", {1, 0, 0, 1}, {0, 0, 0});
    inGroup->gameObject()->SetParent(group);
    inGroup->sortingOrder = -100;
    SpriteRenderer* outside = Square("Outside", {0, 0, 1, 1}, {0, 0, 0});
    outside->sortingOrder = 4;
    EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(SpriteSceneTest, TwoToneMaterialTintsInsetOverSilhouette) {
    SpriteFactory f(20);
    ShapeStyle style;
    style.insetWidth = 0.3f;
    const ShapeSprites& s = f.Shape("disc", Sdf::Circle({0, 0}, 1), style);
    SpriteRenderer* r = Square("Disc", Color::white(), {0, 0, 0}, 1);
    r->sprite = s.silhouette;
    r->SetMaterial(Material::TwoTone());
    MaterialPropertyBlock b;
    b.SetTexture("_OutTexture", s.silhouette->texture);
    b.SetTexture("_InTexture", s.inset->texture);
    b.SetColor("_OutColor", {1, 0, 0, 1});
    b.SetColor("_InColor", {0, 1, 0, 1});
    r->SetPropertyBlock(b);
    // Scale 4 makes the radius-1 disc 8 units across, 16 of the 20 pixels, so the rim is wide
    // enough to be sampled.
    r->transform()->SetLocalScale({4, 4, 1});  // 2 units across, 4 units wide target area
    Image img;
    renderer->Capture(img);
    EXPECT_GT(img.at(10, 10).g, 200);  // the inset's colour (shaded) at the centre
    EXPECT_EQ(img.at(10, 10).r, 0);
    // Across the rim the colour turns red before the edge.
    bool sawRim = false;
    // Walks from the left border towards the centre; low green tells the rim's red from the
    // inset's colour.
    for (int x = 0; x < 10; ++x) sawRim |= img.at(x, 10).r > 200 && img.at(x, 10).g < 60;
    EXPECT_TRUE(sawRim);
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_InColor"), (Color{0, 1, 0, 1}));
}

TEST_F(SpriteSceneTest, MaskRangeDecidesWhichSpritesItReaches) {
    // A mask over the left half of the view, reaching orders 1..2 only.
    GameObject* m = scene->CreateGameObject("Mask");
    // Centred at -2.5 and 5 wide, the mask covers -5..0, which is columns 0 to 9. Columns 2 and 17
    // therefore lie on either side of its edge.
    m->transform()->SetPosition({-2.5f, 0, 0});
    m->transform()->SetLocalScale({5, 10, 1});
    auto* mask = m->AddComponent<SpriteMask>();
    mask->sprite = white;
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 0;
    mask->frontSortingOrder = 2;
    // At size 10 the square fills the view, so a black pixel can only come from masking.
    SpriteRenderer* r = Square("Inside", {0, 1, 0, 1}, {0, 0, 0}, 10);
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    r->sortingOrder = 1;
    EXPECT_EQ(At(2, 10), kGreen);
    EXPECT_EQ(At(17, 10), (Pixel{0, 0, 0, 255}));
    r->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(At(2, 10), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(17, 10), kGreen);
    // Out of the mask's range: inside no mask, so an inside-only sprite shows nowhere.
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // Order 3 is above the mask's front limit of 2.
    r->sortingOrder = 3;
    EXPECT_EQ(At(2, 10), (Pixel{0, 0, 0, 255}));
}

TEST_F(SpriteSceneTest, VisibilityAndCameraFollowTheView) {
    SpriteRenderer* r = Square("A", {1, 0, 0, 1}, {0, 0, 0}, 2);
    // This test renders nothing, so the camera is given its target size directly. A square target
    // makes the view as wide as it is high, -5..5.
    camera->SetPixelSize(20, 20);
    EXPECT_TRUE(IsVisibleFrom(*r, *camera));
    r->transform()->SetPosition({6.5f, 0, 0});  // box 5.5..7.5, view -5..5
    EXPECT_FALSE(IsVisibleFrom(*r, *camera));
    // The box is now 4.5..6.5 and overlaps the view by half a unit.
    r->transform()->SetPosition({5.5f, 0, 0});  // crosses the edge
    EXPECT_TRUE(IsVisibleFrom(*r, *camera));
    EXPECT_EQ(Camera::main(), camera);
    Vector3 w = camera->ScreenToWorldPoint({20, 20, 10});
    EXPECT_FLOAT_EQ(w.x, 5);
    EXPECT_FLOAT_EQ(w.y, 5);
}

TEST(TextRasterizer, DrawsRichTextColoursAndStrikeThrough) {
    auto& t = TextRasterizer::Instance();
    ASSERT_TRUE(t.available()) << "no font found";
    // The base colour is black, so red can only come from the markup.
    TextImage red = t.Render("<color=#FF0000FF>88</color>", 32, Color::black());
    bool sawRed = false;
    for (int y = 0; y < red.image.height(); ++y)
        for (int x = 0; x < red.image.width(); ++x) {
            Pixel p = red.image.at(x, y);
            // Only fully opaque pixels are tested, which leaves out the soft edges of the glyphs.
            sawRed |= p.a == 255 && p.r == 255 && p.g == 0;
        }
    EXPECT_TRUE(sawRed);
    // Adds up alpha as a measure of how much is drawn; the strike line must raise it for the same
    // text.
    auto ink = [](const Image& img) {
        long n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.at(x, y).a;
        return n;
    };
    EXPECT_GT(ink(t.Render("<s>88</s>", 32, Color::black()).image),
              ink(t.Render("88", 32, Color::black()).image));
    EXPECT_FALSE(t.SetFontPath("/no/such/font.ttf"));
}

TEST(SceneFile, AnUnknownMaterialNamesTheFileAndField) {
    // The scene uses the sprite "hole", so the standard sprites must be installed for the material
    // to be the name that fails.
    gallery::InstallSprites(960);
    ComponentRegistry registry;
    RegisterComponents(registry);
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "render_scene_test";
    fs::create_directories(dir / "scenes");
    {
        std::FILE* f = std::fopen((dir / "scenes" / "bad.json").c_str(), "w");
        std::fputs(R"({"objects":[{"name":"Stick","components":[{"type":"SpriteRenderer",
                    "fields":{"sprite":"hole","material":"Shiny"}}]}]})",
                   f);
        // Closing flushes the text to disk before the scene manager opens the file.
        std::fclose(f);
    }
    SceneManager scenes(dir.string(), &registry);
    try {
        scenes.LoadScene("bad");
        FAIL() << "loaded a scene with an unknown material";
    } catch (const std::exception& e) {
        std::string what = e.what();
        // The message must lead an editor of scene files to the place: both the file and the path
        // of the field.
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("fields.material"), std::string::npos) << what;
    }
    scenes.Clear();
}

// The gallery, rendered headless at half size, must match the committed picture byte for byte.
// After a deliberate change of looks: SCREW_UPDATE_GOLDEN=1 rewrites it (commit it with the change).
TEST(Gallery, RendersLikeTheGoldenImage) {
    const std::string golden =
        std::string(SCREW_SOURCE_DIR) + "/tests/engine/render/golden/gallery_540x960.png";
    Image first, second;
    {
        gallery::Gallery g({true, 540, 960, false, "gallery"});
        g.Frame();
        ASSERT_TRUE(g.renderer().Capture(first));
        // The next frame on one rasteriser thread instead of several.
        static_cast<SoftwareRenderDevice&>(g.renderer().device()).SetThreadCount(1);
        g.Frame();
        ASSERT_TRUE(g.renderer().Capture(second));
        // Guards against a nearly empty picture that would still match itself from frame to frame.
        EXPECT_GT(g.renderer().quadCount(), 200);
    }
    EXPECT_TRUE(first == second) << "two frames of a still scene differ (thread count or run to run)";
    // The new picture is read back below like any other, so an updating run also checks that
    // saving and loading keep every pixel.
    if (std::getenv("SCREW_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(first.SavePng(golden));
    }
    Image expected = Image::LoadPng(golden);
    ASSERT_FALSE(expected.empty()) << "missing " << golden;
    // The sizes must agree before the loop, which reads both images at the same coordinates.
    ASSERT_EQ(expected.width(), first.width());
    ASSERT_EQ(expected.height(), first.height());
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) differing += !(first.at(x, y) == expected.at(x, y));
    if (differing) first.SavePng((std::filesystem::temp_directory_path() / "gallery_actual.png").string());
    EXPECT_EQ(differing, 0) << "pixels differ; the frame is in the temp folder as gallery_actual.png";
}
