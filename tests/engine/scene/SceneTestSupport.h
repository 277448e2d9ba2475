/*
 * Gives scene tests something to observe and something to load: callbacks become journal lines,
 * live instances are counted, JSON files go where SceneManager reads them, and Frame runs one
 * frame. The journal and the counter are shared by the whole process, so a test clears the first
 * and compares the second with a baseline. RegisterTestComponents must run before a file that
 * names either component is loaded.
 */
#pragma once
// Shared fixtures: a component that writes its callbacks to a journal, and a throwaway content
// folder for scene and prefab files.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

// The list is built on first use, and since the function is inline, all files including this
// header share the same one.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Component {
  public:
    std::string id = "r";
    int value = 0;
    GameObject* target = nullptr;
    Recorder* peer = nullptr;

    template <class V>
    void Visit(V& v) {
        // These strings are the keys that scene files use under "fields"; changing one breaks the
        // JSON in the tests.
        v("id", id);
        v("value", value);
        v("target", target);
        v("peer", peer);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  private:
    void Note(const char* what) { Journal().push_back(id + "." + what); }
};

// Counts instances, so tests can see that nothing half-built was left alive.
class Counted : public Component {
  public:
    Counted() { ++live; }
    ~Counted() override { --live; }
    static inline int live = 0;
};

inline void RegisterTestComponents(ComponentRegistry& r) {
    r.Register<Recorder>("Recorder");
    r.Register<Counted>("Counted");
}

class ContentFolder {
  public:
    ContentFolder() {
        static int n = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for folders within one process: the names end in _0, _1 and so on.
        _root = std::filesystem::temp_directory_path() /
                ("screw_scene_test_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::create_directories(_root / "scenes");
        std::filesystem::create_directories(_root / "prefabs");
    }
    ~ContentFolder() {
        // With an error code, remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    std::string root() const { return _root.string(); }
    void Scene(const std::string& name, const std::string& json) const {
        Write(_root / "scenes" / (name + ".json"), json);
    }
    void Prefab(const std::string& name, const std::string& json) const {
        Write(_root / "prefabs" / (name + ".json"), json);
    }

  private:
    static void Write(const std::filesystem::path& p, const std::string& text) {
        // A name may contain a folder: "levels/one" needs scenes/levels to exist before the stream
        // can create the file.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::filesystem::path _root;
};

// Runs the scene side of one frame the way the application loop does.
inline void Frame(SceneManager& m) {
    // The order matters: destroyed objects go in EndOfFrame, and pending scene changes land only
    // after EndFrame, so no callback sees a scene appear halfway through a frame.
    Time::BeginFrame(1.0f / 60);
    m.RunFixedUpdate();
    m.RunUpdate();
    m.RunLateUpdate();
    m.EndOfFrame();
    Time::EndFrame();
    m.CompletePending();
}

}  // namespace engine::testing
