// Scene loading: parse and instantiate a scene of 500 objects with 3 components each, against the
// JSON parse alone as the floor; the heap it needs at its peak; and a frame of those components,
// which must not allocate.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "engine/core/JsonVisit.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

// ---- heap accounting: every global new / delete of this program ----
namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_liveBytes{0};
std::atomic<long> g_peakBytes{0};

// The byte count charged is what malloc_usable_size reports, not the requested size, because
// Release gets only a pointer and has to subtract exactly the number added here. A request for 0
// bytes becomes 1, since malloc(0) may return null and null is taken to mean failure.
void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // fetch_add returns the total from before the addition, so the block's size is added once more
    // to get the live total that includes it.
    long live = g_liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                static_cast<long>(malloc_usable_size(p));
    long peak = g_peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends either when live has been stored or when
    // another thread has already recorded a value at least as high.
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void Release(void* p) {
    if (!p) return;
    // The size has to be read before free, while the block still belongs to the program.
    g_liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// All the replaced forms of new and delete go through Allocate and Release, so live bytes balance
// whichever pair an expression picks. Memory taken by calling malloc directly is not counted.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size passed by the sized forms is ignored: it is the requested size, which can be smaller
// than the usable size that was charged.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using namespace engine;

// Speed is scaled by the frame's delta, so the turn per second does not depend on the frame rate.
// With speed 18 and a delta of 1/60, each Update rotates by 0.3 about the z axis.
class Spin : public Component {
  public:
    float speed = 30;
    Vector3 axis{0, 0, 1};
    template <class V>
    void Visit(V& v) {
        v("speed", speed);
        v("axis", axis);
    }
    void Update() override { transform()->Rotate(axis * (speed * Time::deltaTime())); }
};

// Overrides neither Update nor LateUpdate, so it adds load work (a color, a string and an integer)
// but no per-frame call of its own.
class Tint : public Component {
  public:
    Color color = Color::white();
    std::string label;
    int order = 0;
    template <class V>
    void Visit(V& v) {
        v("color", color);
        v("label", label);
        v("order", order);
    }
};

// Exercises reference fields: the scene text names the target, and LateUpdate reads through the
// resulting pointer. The null test covers a link without a target. The counter is left out of
// Visit, so it is run-time state and not a scene field.
class Link : public Component {
  public:
    GameObject* target = nullptr;
    bool follow = false;
    template <class V>
    void Visit(V& v) {
        v("target", target);
        v("follow", follow);
    }
    void LateUpdate() override {
        if (follow && target) counter += target->layer();
    }
    int counter = 0;
};

// Must stay a multiple of 10, because MakeScene divides it into whole groups. A value of 505 would
// still produce 500 objects, and BM_LoadScene would then report a wrong count.
constexpr int kObjects = 500;

// 50 groups of 10: a group root and nine children, every object with the three components.
std::string MakeScene() {
    Json objects = Json::array();
    for (int g = 0; g < kObjects / 10; ++g) {
        // Builds one object from its place i in group g. For g = 3 and i = 4 it is "Object 34" on
        // layer 4, at (4.5, 2, 0), rotated 40 about z, with a Spin speed of 19.
        auto object = [&](int i) {
            std::string name = "Object " + std::to_string(g * 10 + i);
            return Json{
                {"name", name},
                {"layer", i % 8},
                {"transform", {{"position", {g * 1.5, i * 0.5, 0}}, {"rotation", {0, 0, i * 10}}}},
                {"components",
                 Json::array(
                     {Json{{"type", "Spin"}, {"fields", {{"speed", 15 + i}}}},
                      Json{{"type", "Tint"},
                           {"fields", {{"color", "#FF8800"}, {"label", name}, {"order", i}}}},
                      Json{{"type", "Link"},
                           {"fields", {{"target", "Group " + std::to_string(g)}, {"follow", true}}}}})}};
        };
        Json root = object(0);
        // The root is renamed so that the "Group " target written into each Link of the group
        // matches an object's name. Its Tint label keeps the earlier "Object " name.
        root["name"] = "Group " + std::to_string(g);
        Json children = Json::array();
        for (int i = 1; i < 10; ++i) children.push_back(object(i));
        root["children"] = children;
        objects.push_back(root);
    }
    return Json{{"objects", objects}}.dump();
}

// The process id in the folder name keeps simultaneous runs from overwriting each other's scene.
// The names given to Register must equal the "type" strings that MakeScene writes.
struct Content {
    std::filesystem::path root;
    std::string text;
    ComponentRegistry registry;
    Content() {
        root = std::filesystem::temp_directory_path() / ("scene_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        text = MakeScene();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a benchmark can load it.
        std::ofstream(root / "scenes" / "big.json") << text;
        registry.Register<Spin>("Spin");
        registry.Register<Tint>("Tint");
        registry.Register<Link>("Link");
        Log::SetConsole(false);
    }
    ~Content() { std::filesystem::remove_all(root); }
};

// Built on first use and shared by the benchmarks, so the scene is generated once; its destructor
// removes the folder at program exit.
Content& content() {
    static Content c;
    return c;
}

// The floor: reading the file's text into a JSON document, nothing else.
void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = content().text;
    for (auto _ : state) {
        Json j = Json::parse(text);
        benchmark::DoNotOptimize(j);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// Read, parse and instantiate (objects, components, fields, references, Awake / OnEnable).
void BM_LoadScene(benchmark::State& state) {
    Content& c = content();
    long peakAboveBase = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scenes = std::make_unique<SceneManager>(c.root.string(), &c.registry);
        // The base is taken after the manager exists, so its own memory is not charged to the
        // load. Resetting the peak to the base drops the high mark left by earlier iterations.
        const long base = g_liveBytes.load();
        g_peakBytes.store(base);
        state.ResumeTiming();
        Scene* s = scenes->LoadScene("big");
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        peakAboveBase = std::max(peakAboveBase, g_peakBytes.load() - base);
        if (s->objectCount() != kObjects) state.SkipWithError("wrong object count");
        // The manager is destroyed while timing is paused, so teardown stays out of the load time.
        scenes.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
    state.counters["components"] = kObjects * 3;
    state.counters["peak_heap_KiB"] = static_cast<double>(peakAboveBase) / 1024.0;
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// Heap the loaded scene keeps once the parse is gone.
void BM_LoadedSceneResidentHeap(benchmark::State& state) {
    Content& c = content();
    long resident = 0;
    for (auto _ : state) {
        auto scenes = std::make_unique<SceneManager>(c.root.string(), &c.registry);
        const long base = g_liveBytes.load();
        scenes->LoadScene("big");
        // Temporary memory freed before LoadScene returns cancels out of this difference. The
        // reported figure is the last iteration's, not a maximum.
        resident = g_liveBytes.load() - base;
    }
    state.counters["resident_heap_KiB"] = static_cast<double>(resident) / 1024.0;
}
BENCHMARK(BM_LoadedSceneResidentHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the loaded scene: 500 Update + 500 LateUpdate calls, no allocation expected.
void BM_Frame(benchmark::State& state) {
    Content& c = content();
    SceneManager scenes(c.root.string(), &c.registry);
    scenes.LoadScene("big");
    auto frame = [&] {
        Time::BeginFrame(1.0f / 60);
        scenes.RunFixedUpdate();
        scenes.RunUpdate();
        scenes.RunLateUpdate();
        scenes.EndOfFrame();
        Time::EndFrame();
        scenes.CompletePending();
    };
    frame();  // Start runs here
    // Taken after the first frame, so one-time allocations made there do not count against the
    // steady frames.
    const long before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["ticking"] = static_cast<double>(scenes.componentTickCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
