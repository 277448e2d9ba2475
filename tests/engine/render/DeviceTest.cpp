/*
 * Checks the drawing layer pixel by pixel, mostly by rendering tiny scenes on the software device
 * and reading its target back. The same device also serves as the reference for the SDL window,
 * whose read-back must match it exactly at two sizes. The remaining tests need no device: they
 * check window fitting, surface copying, view conversions, generated sprites, signed distances and
 * text markup against values worked out by hand. Device tests follow one order: begin a frame, set
 * a clip if wanted, draw, then read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/OrthoView.h"
#include "engine/render/RichText.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteFactory.h"

using namespace engine;
using namespace engine::render;

namespace {

// Builds a single-layer quad from the white texture, so the tint alone decides the colour. The
// transform scales the unit square by w and h and then moves it to (x, y): Solid(2, 2, 4, 4, c)
// covers columns and rows 2 to 5.
DrawQuad Solid(float x, float y, float w, float h, Color c) {
    DrawQuad q;
    q.transform = {w, 0, 0, h, x, y};
    q.AddLayer(Texture::White().get(), {0, 0, 1, 1}, c);
    return q;
}

// Counts exact matches in all four channels, alpha included, so a pixel blended slightly
// differently is not counted. Each comparison adds 0 or 1.
int CountColor(const Image& img, Pixel p) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.at(x, y) == p;
    return n;
}

}  // namespace

TEST(SoftwareRenderDevice, QuadsCoverTheirPixelsOnceAndRespectTheClip) {
    SoftwareRenderDevice dev(16, 8);
    dev.BeginFrame(Color::black());
    // Two half-transparent quads sharing an edge: a doubly drawn seam would show brighter.
    dev.Draw(Solid(2, 2, 4, 4, {1, 1, 1, 0.5f}));
    dev.Draw(Solid(6, 2, 4, 4, {1, 1, 1, 0.5f}));
    // The expected shade is sampled from inside the first quad rather than written out, so the
    // test does not depend on how the blend rounds. Two quads of 16 pixels make 32; a seam drawn
    // twice or a gap would lower the count.
    Pixel half = dev.target().at(3, 3);
    EXPECT_EQ(CountColor(dev.target(), half), 32);
    // Column 6 is the first of the second quad, and column 10 the first beyond it: a quad's right
    // edge is exclusive.
    EXPECT_EQ(dev.target().at(6, 3), half);
    EXPECT_EQ(dev.target().at(10, 3), (Pixel{0, 0, 0, 255}));

    Rect clip{0, 0, 4, 8};
    dev.BeginFrame(Color::black());
    dev.SetClipRect(&clip);
    dev.Draw(Solid(0, 0, 16, 8, Color::white()));
    // The quad fills the 16 by 8 target, but only the clip's 4 columns by 8 rows may turn white,
    // which gives 32.
    EXPECT_EQ(CountColor(dev.target(), {255, 255, 255, 255}), 32);
}

TEST(SoftwareRenderDevice, ClearsOncePerFrameEvenWithNothingDrawn) {
    SoftwareRenderDevice dev(8, 8);
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    dev.BeginFrame(Color::white());
    dev.Draw(Solid(0, 0, 8, 8, {1, 0, 0, 1}));
    // Reading the target in mid-frame must show the draws made so far: all 8 x 8 = 64 pixels are
    // red.
    EXPECT_EQ(CountColor(dev.target(), red), 64);
    // Drawing on after a read goes over what is there: the frame is not cleared again.
    dev.Draw(Solid(0, 0, 4, 8, {0, 0, 1, 1}));
    // Blue takes the left 4 x 8 = 32 pixels. The other 32 must still be red; a second clear would
    // have turned them white.
    EXPECT_EQ(CountColor(dev.target(), blue), 32);
    EXPECT_EQ(CountColor(dev.target(), red), 32);
    // A frame with no draws is the clear colour alone.
    dev.BeginFrame(Color::black());
    EXPECT_EQ(CountColor(dev.target(), {0, 0, 0, 255}), 64);
}

TEST(SoftwareRenderDevice, LayersCompositeInsetOverSilhouette) {
    // Layer order is the two-tone look: the second layer wins where it is opaque.
    SoftwareRenderDevice dev(4, 4);
    dev.BeginFrame(Color::black());
    // Both layers share one quad and one transform, so only their order can decide the result: red
    // goes down first and opaque blue hides it.
    DrawQuad q = Solid(0, 0, 4, 4, {1, 0, 0, 1});
    q.AddLayer(Texture::White().get(), {0, 0, 1, 1}, {0, 0, 1, 1});
    dev.Draw(q);
    EXPECT_EQ(dev.target().at(1, 1), (Pixel{0, 0, 255, 255}));
}

TEST(SoftwareRenderDevice, MasksShowSpritesInsideOrOutside) {
    Image maskImg(2, 1);
    maskImg.at(0, 0) = {255, 255, 255, 255};  // left half covers, right half does not
    Texture maskTex(maskImg);
    // The mask's transform stretches the 2 by 1 texture over the whole 8 by 4 target, so its
    // covering texel spans columns 0 to 3 and the other texel columns 4 to 7.
    MaskShape mask{&maskTex, {0, 0, 2, 1}, {8, 0, 0, 4, 0, 0}, 0.2f};
    for (MaskMode mode : {MaskMode::VisibleInside, MaskMode::VisibleOutside}) {
        SoftwareRenderDevice dev(8, 4);
        dev.BeginFrame(Color::black());
        DrawQuad q = Solid(0, 0, 8, 4, Color::white());
        q.maskMode = mode;
        // The quad refers to the mask by pointer, and the mask to its texture, so both have to
        // outlive the draw. They are declared outside the loop and serve both modes.
        q.masks = &mask;
        q.maskCount = 1;
        dev.Draw(q);
        bool inside = mode == MaskMode::VisibleInside;
        // Column 1 lies under the covering texel and column 6 under the other. Switching the mode
        // must swap which one shows the white quad; the hidden one keeps the black clear colour.
        EXPECT_EQ(dev.target().at(1, 1).r, inside ? 255 : 0);
        EXPECT_EQ(dev.target().at(6, 1).r, inside ? 0 : 255);
    }
}

// The window keeps a 9:16 shape, and whichever side of the room runs out first sets the size. A
// height of 1040 gives 1040 * 9 / 16 = 585 wide, while a width of 1080 gives 1080 * 16 / 9 = 1920
// high. An empty room still yields a 1 by 1 window, not a zero size.
TEST(SdlWindow, FitsTheLargestPortraitWindowIntoTheRoom) {
    struct Case {
        int roomWidth, roomHeight, width, height;
    } cases[] = {
        {1920, 1080 - 40, 585, 1040},  // a landscape desktop less its task bar: height bounds
        {1080, 1920, 1080, 1920},      // a portrait screen of the reference size
        {1080, 2340, 1080, 1920},      // taller than 9:16: width bounds
        {0, 0, 1, 1},                  // nothing usable reported
    };
    for (const Case& c : cases) {
        const WindowSize size = FitWindow(c.roomWidth, c.roomHeight);
        EXPECT_EQ(size.width, c.width) << c.roomWidth << "x" << c.roomHeight;
        EXPECT_EQ(size.height, c.height) << c.roomWidth << "x" << c.roomHeight;
    }
}

TEST(SdlWindow, CopiesFramesIntoSurfacesOfEveryChannelOrder) {
    Image frame(3, 2);
    const Pixel colours[] = {{255, 0, 0, 255},   {0, 255, 0, 255},     {0, 0, 255, 255},
                             {16, 64, 128, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
    // Fills row by row: i = 4 lands at column 4 % 3 = 1, row 4 / 3 = 1. The checking loop below
    // uses the same mapping.
    for (int i = 0; i < 6; ++i) frame.at(i % 3, i / 3) = colours[i];
    // X's usual order, its mirror, one keeping alpha, and one of fewer bits (5:6:5 keeps these).
    for (Uint32 format :
         {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB565}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        // The surface is one column and one row larger than the frame, and is filled with a known
        // byte so that writes outside the frame can be noticed. The fill goes by pitch, not width,
        // because rows may carry padding.
        std::memset(surface->pixels, 0x5A, static_cast<size_t>(surface->pitch) * surface->h);
        CopyToSurface(frame, *surface);
        for (int i = 0; i < 6; ++i) {
            const auto* row =
                static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(i / 3) * surface->pitch;
            // Starts at zero because a 5:6:5 pixel fills just two of the four bytes; the rest must
            // not hold leftovers when SDL decodes the value.
            Uint32 value = 0;
            std::memcpy(&value, row + static_cast<ptrdiff_t>(i % 3) * surface->format->BytesPerPixel,
                        surface->format->BytesPerPixel);
            Uint8 r, g, b, a;
            // For formats without an alpha channel SDL reports alpha as 255, which is why the
            // opaque colours can be compared in full, alpha included.
            SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
            const Pixel want = colours[i];
            if (format == SDL_PIXELFORMAT_RGB565) {  // the low bits are gone: within one step
                // Five bits leave steps of about 8 in red and blue; six bits leave steps of about
                // 4 in green.
                EXPECT_NEAR(r, want.r, 8) << SDL_GetPixelFormatName(format) << " pixel " << i;
                EXPECT_NEAR(g, want.g, 4) << SDL_GetPixelFormatName(format) << " pixel " << i;
                EXPECT_NEAR(b, want.b, 8) << SDL_GetPixelFormatName(format) << " pixel " << i;
            } else {
                EXPECT_EQ((Pixel{r, g, b, a}), want) << SDL_GetPixelFormatName(format) << " pixel " << i;
            }
        }
        // Outside the frame the surface is left as it was.
        const auto* corner = static_cast<const Uint8*>(surface->pixels) + ptrdiff_t{2} * surface->pitch;
        // Row 2 is the first row below the two-row frame.
        EXPECT_EQ(corner[0], 0x5A) << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(surface);
    }
}

// SDL's dummy display stands in for an X server without direct rendering.
TEST(SdlWindow, ShowsInSoftwareWhatTheSoftwareBackEndDrawsAtEverySize) {
    // SDL picks its video driver during initialisation, so the hint has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the window, along with the texture, before the video subsystem
        // is shut down below.
        WindowOptions options;
        options.width = 48;
        options.height = 64;
        options.vsync = false;
        options.drawing = WindowDrawing::Software;
        SdlRenderDevice window(options);
        EXPECT_TRUE(window.drawsInSoftware());
        Image gradient(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                gradient.at(x, y) = {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 200, 255};
        Texture texture(gradient);
        // One routine issues the same commands to both devices, so any difference comes from the
        // device. The first quad is skewed, tinted and translucent, which exercises edges,
        // sampling and blending; the second starts at (10, 10) and is cut by the clip at 20.
        auto draw = [&](RenderDevice& device) {
            device.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            DrawQuad q;
            q.transform = {30, 4, -3, 40, 8, 6};
            q.AddLayer(&texture, {0, 0, 8, 8}, {1, 0.9f, 0.8f, 0.7f});
            device.Draw(q);
            const Rect clip{0, 0, 20, 20};
            device.SetClipRect(&clip);
            device.Draw(Solid(10, 10, 30, 30, {1, 1, 1, 0.5f}));
        };
        for (const auto& [w, h] : {std::pair{48, 64}, std::pair{30, 50}}) {
            // The window already opens at 48 by 64, so only the second round resizes it. The
            // device's own width and height are checked after a frame has been drawn at the new
            // size.
            if (w != window.width()) SDL_SetWindowSize(window.window(), w, h);
            SoftwareRenderDevice reference(w, h);
            draw(window);
            draw(reference);
            ASSERT_EQ(window.width(), w);
            ASSERT_EQ(window.height(), h);
            Image shown, expected;
            // The pixels are read before Present, so the comparison is made on the frame just
            // drawn.
            ASSERT_TRUE(window.ReadPixels(shown));
            ASSERT_TRUE(reference.ReadPixels(expected));
            for (int i = 0; i < w * h; ++i) expected.data()[i].a = 255;  // a window is opaque
            EXPECT_TRUE(shown == expected) << w << "x" << h;
            window.Present();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(OrthoView, ConvertsBetweenScreenWorldAndViewport) {
    OrthoView v;
    v.position = {1, 2, -10};
    v.orthographicSize = 3.2f;
    v.pixelWidth = 1080;
    v.pixelHeight = 1920;
    // The view is 2 * 3.2 = 6.4 units high, so 1920 / 6.4 = 300 pixels per unit, and half the
    // width is 540 / 300 = 1.8 units. Screen y runs upwards, so (1080, 1920) is the top right
    // corner. A screen z of 10 is the distance from the view at z = -10 and lands on z = 0.
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 300);
    Vector3 topRight = v.ScreenToWorldPoint({1080, 1920, 10});
    EXPECT_FLOAT_EQ(topRight.x, 1 + 1.8f);
    EXPECT_FLOAT_EQ(topRight.y, 2 + 3.2f);
    EXPECT_FLOAT_EQ(topRight.z, 0);
    Vector3 s = v.WorldToScreenPoint({1.5f, 1.0f, 0});
    // The point is 0.5 units right of the view's centre and 1 below it: 150 and 300 pixels away
    // from (540, 960).
    EXPECT_FLOAT_EQ(s.x, 540 + 150);
    EXPECT_FLOAT_EQ(s.y, 960 - 300);
    Vector3 vp = v.WorldToViewportPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(vp.x, 0.5f);
    EXPECT_FLOAT_EQ(vp.y, 0.5f);
    Ray r = v.ScreenPointToRay({540, 960, 0});
    EXPECT_FLOAT_EQ(r.origin.x, 1);
    EXPECT_FLOAT_EQ(r.origin.y, 2);
    EXPECT_EQ(r.direction, (Vector3{0, 0, 1}));
    // Target pixels run down from the top-left corner.
    Vector2 t = v.WorldToTarget().Apply({1 - 1.8f, 2 + 3.2f});
    EXPECT_NEAR(t.x, 0, 1e-3);
    EXPECT_NEAR(t.y, 0, 1e-3);
}

TEST(SpriteFactory, SilhouetteInsetAndOutlineNestAndAreCached) {
    SpriteFactory f(50);
    const ShapeSprites& a = f.Shape("box", Sdf::RoundedBox({0, 0}, {2, 1}, 0.2f));
    const Image& sil = a.silhouette->texture->image();
    const Image& in = a.inset->texture->image();
    const Image& out = a.outline->texture->image();
    ASSERT_EQ(sil.width(), in.width());
    ASSERT_EQ(sil.height(), out.height());
    int cx = sil.width() / 2, cy = sil.height() / 2;
    EXPECT_EQ(sil.at(cx, cy).a, 255);
    EXPECT_EQ(in.at(cx, cy).a, 255);
    // The outline is hollow, so the centre that the other two sprites cover stays empty here.
    EXPECT_EQ(out.at(cx, cy).a, 0);
    EXPECT_EQ(sil.at(0, 0).a, 0);
    // The rim: inside the silhouette but not the inset, two pixels in from the left edge.
    int edge = 0;
    while (edge < sil.width() && sil.at(edge, cy).a < 128) ++edge;
    // The scan stops at the first pixel of the centre row with at least half coverage. One pixel
    // further in, the silhouette is solid while the inset has not begun; one pixel further out,
    // the outline already shows.
    EXPECT_EQ(sil.at(edge + 1, cy).a, 255);
    EXPECT_EQ(in.at(edge + 1, cy).a, 0);
    EXPECT_GT(out.at(edge - 1, cy).a, 0);
    // Anti-aliased: the edge has partial coverage somewhere along a row.
    bool partial = false;
    for (int y = 0; y < sil.height(); ++y)
        for (int x = 0; x < sil.width(); ++x) partial |= sil.at(x, y).a > 0 && sil.at(x, y).a < 255;
    EXPECT_TRUE(partial);
    // The pivot is the shape's origin.
    EXPECT_NEAR(a.silhouette->pivot.x, 0.5f, 1e-3);
    // The cache goes by name alone: asking for "box" with a circle returns the sprites already
    // built, and the new shape is ignored.
    EXPECT_EQ(&f.Shape("box", Sdf::Circle({0, 0}, 1)), &a);
    EXPECT_EQ(f.ScrewHead().get(), f.ScrewHead().get());
}

TEST(SdfShape, PolygonWithHolesIsNegativeOnlyInTheMaterial) {
    Sdf ring = Sdf::Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                            {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}});
    // The material lies between the hole's edge at 0.5 and the outer edge at 1, so x = 0.75 is
    // inside. The centre of the hole is 0.5 from its nearest edge, and x = 2 is 1 beyond the outer
    // one; both count as outside and are positive.
    EXPECT_LT(ring({0.75f, 0}), 0);
    EXPECT_NEAR(ring({0, 0}), 0.5f, 1e-5);
    EXPECT_NEAR(ring({2, 0}), 1.0f, 1e-5);
}

TEST(RichText, SplitsMarkupIntoStyledRuns) {
    // Expected runs are a, b, c, the line break alone, and d<x>. The nested strike tag adds to the
    // colour around it instead of replacing it.
    auto runs = ParseRichText("a<color=#FF0000FF>b<s>c</s></color>\nd<x>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[2].strike && runs[2].hasColor);
    EXPECT_EQ(runs[3].text, "\n");
    // Unknown tags are shown as they are.
    EXPECT_EQ(runs[4].text, "d<x>");

    struct Case {
        const char* text;
        bool ok;
        Color color;
    } cases[] = {{"#00FF0080", true, {0, 1, 0, 128 / 255.0f}},
                 {"#0000FF", true, {0, 0, 1, 1}},
                 {"red", true, {1, 0, 0, 1}},
                 {"#12", false, {}},
                 {"#GG0000", false, {}}};
    // Eight digits carry alpha, so 80 becomes 128 / 255, while six digits and colour names mean
    // opaque. A wrong length or a digit that is not hexadecimal is rejected, and then the output
    // colour is not looked at.
    for (const Case& c : cases) {
        Color out;
        EXPECT_EQ(ParseHtmlColor(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.color) << c.text;
        }
    }
}
