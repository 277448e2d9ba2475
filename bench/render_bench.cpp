// Frame cost of the renderer: a 40-stick board with its holes, screws and shadows under a HUD,
// at the reference 1080x1920, on the software surface and in an SDL window (run under Xvfb).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/geometry/StickShapes.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"

using namespace engine;
using namespace engine::render;

namespace {

// Builds one fixed scene of sprites and UI and times how long drawing it takes. InstallFor fills
// the shared SpriteLibrary for a pixel height, and only then can a Board be built, because Board
// looks its sprites up by name. SoftwareFrame and WindowFrame each hand a SceneRenderer a
// UiRenderPass for the HUD and call Render in the timed loop, on the software device and the SDL
// device respectively. SoftwareClearOnly presents empty frames, as a baseline to set beside the
// software figures. Nothing in the scene moves between frames, so runs are comparable.
const Color kColors[10][2] = {{Color::FromBytes(42, 159, 214), Color::FromBytes(111, 211, 255)},
                              {Color::FromBytes(217, 70, 143), Color::FromBytes(255, 143, 200)},
                              {Color::FromBytes(36, 70, 192), Color::FromBytes(76, 125, 255)},
                              {Color::FromBytes(142, 95, 214), Color::FromBytes(201, 162, 255)},
                              {Color::FromBytes(79, 175, 44), Color::FromBytes(155, 232, 106)},
                              {Color::FromBytes(196, 42, 34), Color::FromBytes(255, 90, 78)},
                              {Color::FromBytes(98, 37, 156), Color::FromBytes(155, 77, 219)},
                              {Color::FromBytes(217, 106, 15), Color::FromBytes(255, 162, 58)},
                              {Color::FromBytes(22, 132, 70), Color::FromBytes(47, 192, 106)},
                              {Color::FromBytes(217, 168, 18), Color::FromBytes(255, 225, 77)}};

// The rotation is in degrees about z and the scale is the same on x and y. The renderer is
// returned so that the caller can adjust it further; the plate, shadows and sticks do so, while
// holes and screws keep the defaults.
SpriteRenderer* AddSprite(Scene* s, const char* name, const char* sprite, Vector3 pos, float scale, float rot,
                          int order, GameObject* parent = nullptr) {
    GameObject* o = s->CreateGameObject(name, parent);
    o->transform()->SetLocalPosition(pos);
    o->transform()->SetLocalEulerAngles({0, 0, rot});
    o->transform()->SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = SpriteLibrary::Find(sprite);
    r->sortingOrder = order;
    return r;
}

ui::RectTransform* AddRect(Scene* s, const char* name, GameObject* parent, Vector2 anchor, Vector2 pos,
                           Vector2 size) {
    GameObject* o = s->CreateGameObject(name, parent);
    o->SetLayer(5);
    auto* rt = o->AddComponent<ui::RectTransform>();
    // Both anchors sit on one point of the parent, so the rect keeps the given size instead of
    // stretching with its parent.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// The Text goes on the object that already carries the rect. Captions over an image get a child
// rect of their own, so Image and Text sit on separate objects.
void AddText(ui::RectTransform* rt, const char* text, int size, Color c) {
    auto* t = rt->gameObject()->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->bold = true;
}

// The board: a plate with 8x12 holes, 40 sticks of assorted shapes and colours with shadows, two
// screws per stick, and a HUD (level, coins, energy, pause, two booster buttons).
struct Board {
    SceneManager scenes{"content"};
    Scene* scene = nullptr;

    Board() {
        scene = scenes.CreateScene("bench");
        GameObject* cam = scene->CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        // Half the visible height in world units: 6.4 units fill the screen from top to bottom.
        // InstallFor divides by the same 6.4, so the two must change together.
        camera->orthographicSize = 3.2f;
        camera->backgroundColor = Color::FromBytes(246, 231, 207);

        auto* plate = AddSprite(scene, "Plate", "plate", {0, -0.1f, 1}, 1, 0, 0);
        plate->drawMode = SpriteDrawMode::Sliced;
        // Holes run from x -1.4 to 1.4 and y 2.1 down to -2.3, centred on y -0.1 like the plate.
        // That leaves a margin of 0.3 at the sides and 0.2 at top and bottom, measured from the
        // hole centres.
        plate->size = {3.4f, 4.8f};
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 8; ++c)
                AddSprite(scene, "Hole", "hole", {-1.4f + c * 0.4f, 2.1f - r * 0.4f, 0.9f}, 0.26f, 0, 1);

        auto shapes = geometry::StickShapes::All();
        for (int i = 0; i < 40; ++i) {
            // Shapes repeat in order once the list runs out; the list must not be empty, or the
            // modulo divides by zero.
            const geometry::StickShape& shape = shapes[i % shapes.size()];
            std::string key = "stick." + std::string(shape.name);
            const int row = i / 5;  // five a row
            float x = -1.2f + (i % 5) * 0.6f, y = 1.9f - static_cast<float>(row) * 0.55f;
            // A spread of angles from -45 to 44 degrees that is the same on every run: i = 0, 1,
            // 2, 3 give -45, -8, 29, -24.
            float rot = static_cast<float>((i * 37) % 90) - 45;
            float scale = 0.42f;
            // Each stick takes two sorting orders, its shadow at 2 + 2i and itself at 3 + 2i. The
            // shadow of stick 1 (order 4) therefore falls on stick 0 (order 3). The last stick has
            // order 81, well under the screws at 200; plate and holes stay below at 0 and 1.
            auto* shadow = AddSprite(scene, "Shadow", (key + ".soft").c_str(), {x, y - 0.04f, 0.1f}, scale,
                                     rot, 2 + i * 2);
            shadow->color = {0.25f, 0.16f, 0.08f, 0.32f};
            auto* stick = AddSprite(scene, "Stick", (key + ".out").c_str(), {x, y, 0}, scale, rot, 3 + i * 2);
            stick->SetMaterial(Material::TwoTone());
            MaterialPropertyBlock b;
            // The lookups are dereferenced at once, so the library must already hold the .out and
            // .in sprites of every shape used here.
            b.SetTexture("_OutTexture", SpriteLibrary::Find(key + ".out")->texture);
            b.SetTexture("_InTexture", SpriteLibrary::Find(key + ".in")->texture);
            // Column 0 of the table tints the out texture and column 1 the in texture; sticks ten
            // apart share a pair.
            b.SetColor("_OutColor", kColors[i % 10][0]);
            b.SetColor("_InColor", kColors[i % 10][1]);
            stick->SetPropertyBlock(b);
            // A shape with fewer than two hole slots gets only as many screws as it has slots.
            for (size_t k = 0; k < 2 && k < shape.holeSlots.size(); ++k) {
                Vector2 slot = shape.holeSlots[k] * scale;
                float a = rot * kDeg2Rad;
                // Screws are not children of the stick, so the slot is scaled, turned and shifted
                // by hand. For stick 0 at (-1.2, 1.9), turned by -45 degrees, a slot at (1, 0)
                // would scale to (0.42, 0), turn to about (0.30, -0.30) and land near (-0.90,
                // 1.60).
                Vector2 p{x + slot.x * std::cos(a) - slot.y * std::sin(a),
                          y + slot.x * std::sin(a) + slot.y * std::cos(a)};
                AddSprite(scene, "Screw", "screw", {p.x, p.y, -0.1f}, 0.3f, static_cast<float>(k * 40), 200);
            }
        }

        GameObject* canvasObj = scene->CreateGameObject("Canvas");
        canvasObj->SetLayer(5);
        canvasObj->AddComponent<ui::RectTransform>();
        canvasObj->AddComponent<ui::Canvas>();
        canvasObj->AddComponent<ui::CanvasScaler>();
        auto* top = AddRect(scene, "Top", canvasObj, {0.5f, 1}, {0, -90}, {1040, 150});
        top->gameObject()->AddComponent<ui::Image>()->sprite = SpriteLibrary::Find("panel");
        top->gameObject()->GetComponent<ui::Image>()->type = ui::ImageType::Sliced;
        AddText(AddRect(scene, "Level", top->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 120}), "Level 27", 72,
                Color::FromBytes(107, 74, 43));
        auto* coin = AddRect(scene, "Coin", top->gameObject(), {0, 0.5f}, {80, 0}, {96, 96});
        coin->gameObject()->AddComponent<ui::Image>()->sprite = SpriteLibrary::Find("icon.coin");
        AddText(AddRect(scene, "Coins", top->gameObject(), {0, 0.5f}, {210, 0}, {160, 100}), "1250", 56,
                Color::FromBytes(224, 138, 0));
        auto* heart = AddRect(scene, "Heart", top->gameObject(), {1, 0.5f}, {-200, 0}, {96, 96});
        heart->gameObject()->AddComponent<ui::Image>()->sprite = SpriteLibrary::Find("icon.heart");
        AddText(AddRect(scene, "Energy", heart->gameObject(), {0.5f, 0.5f}, {0, 4}, {96, 96}), "5", 44,
                Color::white());
        auto* pause = AddRect(scene, "Pause", top->gameObject(), {1, 0.5f}, {-80, 0}, {110, 110});
        pause->gameObject()->AddComponent<ui::Image>()->sprite = SpriteLibrary::Find("button.blue");
        pause->gameObject()->GetComponent<ui::Image>()->type = ui::ImageType::Sliced;
        pause->gameObject()->AddComponent<ui::Button>();
        const char* boosters[] = {"button.orange", "button.green"};
        for (int i = 0; i < 2; ++i) {
            // The two buttons sit at x -200 and 200 from the bottom centre.
            auto* b = AddRect(scene, "Booster", canvasObj, {0.5f, 0}, {-200.0f + i * 400, 110}, {300, 150});
            auto* img = b->gameObject()->AddComponent<ui::Image>();
            img->sprite = SpriteLibrary::Find(boosters[i]);
            img->type = ui::ImageType::Sliced;
            b->gameObject()->AddComponent<ui::Button>();
            AddText(AddRect(scene, "Label", b->gameObject(), {0.5f, 0.5f}, {0, 6}, {300, 150}),
                    i ? "Hammer" : "Remove", 52, Color::white());
        }
    }
    ~Board() { scenes.Clear(); }
};

// CPU time of every thread of the process: what a frame costs, apart from how long the rasteriser
// threads waited for a core on a busy machine.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Only the difference between two readings is used. A reading of 2 s and 500,000,000 ns gives
    // 2500.
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void InstallFor(int height) {
    static int done = 0;
    static std::unique_ptr<SpriteFactory> factory;
    // The benchmark library may call a function several times while it settles on an iteration
    // count, so sprites are made again only when the height changes.
    if (done == height) return;
    // Pixels per world unit, matched to the camera's view: 1920 gives 300 and 960 gives 150. The
    // factory is static and so outlives the call.
    factory = std::make_unique<SpriteFactory>(height / 6.4f);
    SpriteLibrary::Clear();
    SpriteLibrary::InstallStandard(*factory);
    done = height;
}

void SoftwareFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    InstallFor(h);
    Board board;
    auto renderer = SceneRenderer::Create({true, w, h, false, "bench"});
    // The first value passed to Create selects the software device, which is what makes this
    // unchecked cast valid.
    static_cast<SoftwareRenderDevice&>(renderer->device()).SetThreadCount(static_cast<int>(state.range(2)));
    ui::UiRenderPass ui;
    renderer->AddPass(&ui);
    renderer->Render();  // first frame renders the texts and halved levels
    // Both baselines are read after the warm-up frame, so its one-time work stays out of the
    // per-frame averages.
    long before = bench::AllocationCount();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) renderer->Render();
    // Read before the counters are set: adding a counter allocates.
    const long allocations = bench::AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["all_threads_cpu_ms"] = (ProcessCpuMs() - cpu) / frames;
    state.counters["quads"] = renderer->quadCount() + ui.quadCount();
    // An average over the whole loop: 3 allocations in 300 frames show as 0.01, so a fraction
    // means that some frames allocated nothing.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}
// Arguments: width, height, rasteriser threads. Time is the frame's wall time; CPU the calling
// thread's; all_threads_cpu_ms the whole process's per frame.
BENCHMARK(SoftwareFrame)
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 8})
    ->Args({540, 960, 1})
    ->Args({540, 960, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor: clearing the surface alone.
void SoftwareClearOnly(benchmark::State& state) {
    // The same size as the larger SoftwareFrame runs, so the two can be set side by side. The
    // thread count is left at the device's default here.
    auto renderer = SceneRenderer::Create({true, 1080, 1920, false, "bench"});
    for (auto _ : state) {
        // The clear is done as the frame is rasterised: presenting an empty frame does it.
        renderer->device().BeginFrame(Color::black());
        renderer->device().Present();
    }
}
BENCHMARK(SoftwareClearOnly)->Unit(benchmark::kMillisecond);

void WindowFrame(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under Xvfb: DISPLAY=:99)");
        return;
    }
    InstallFor(1920);
    std::unique_ptr<SceneRenderer> renderer;
    try {
        renderer = SceneRenderer::Create({false, 1080, 1920, false, "render_bench", 1080, 1920});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    Board board;
    ui::UiRenderPass ui;
    renderer->AddPass(&ui);
    auto* sdl = static_cast<SdlRenderDevice*>(&renderer->device());
    // Shows in the results which SDL renderer drew the frames, since timings from different ones
    // are not comparable.
    state.SetLabel(sdl->rendererName());
    Image sync;
    for (auto _ : state) {
        renderer->Render();
        SDL_Event e;
        // Drains the event queue so that it does not grow over a long run. This happens inside the
        // timed loop, so its cost is part of the frame figure.
        while (SDL_PollEvent(&e)) {
        }
    }
    // One read-back so queued GPU work is counted at least once in a separate figure.
    state.counters["quads"] = renderer->quadCount() + ui.quadCount();
    // The renderer has to go before the video subsystem is shut down. Left to the end of the
    // scope, it would be destroyed after SDL had closed video.
    renderer.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// Wall time is used because waiting on the display or the GPU does not show in the calling
// thread's CPU time.
BENCHMARK(WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
