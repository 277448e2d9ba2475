#pragma once
// The open scenes and everything that runs them: loading (asynchronous), unloading, the active
// scene, objects kept across loads, the per-frame component lists and deferred destruction.
//
// Loads: the file (and the prefabs it names) is read and parsed on a worker thread; objects are
// created on the main thread at the next frame boundary (CompletePending), which waits for the
// parse when `waitForParse` is set so that headless runs do not depend on thread timing. Loads and
// unloads complete in the order they were asked for; completion callbacks run on the main thread
// there, between frames. A load that fails changes nothing: the message names the file and the
// JSON path, and goes to the log and to the operation.
//
// What a component may do from its callbacks, and when it shows:
//
// | call                          | takes effect                                               |
// |-------------------------------|------------------------------------------------------------|
// | AddComponent, CreateGameObject| Awake and OnEnable at once (on an active object); Start    |
// |   Instantiate                 | and per-frame callbacks from the next fixed step or frame  |
// | SetActive, SetEnabled         | OnEnable / OnDisable at once, down the hierarchy           |
// | Destroy                       | at the end of the frame: OnDisable, then OnDestroy         |
// | LoadSceneAsync, Unload...     | between frames, in the order asked; callbacks after that   |
// | LoadScene (synchronous)       | at once; refused inside a frame callback                   |
//
// Scene names map to `<contentRoot>/scenes/<name>.json` and prefab names to
// `<contentRoot>/prefabs/<name>.json`; names that would leave the content folder are refused.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace engine {

class Component;
class ComponentRegistry;
struct ContentDocument;
class GameObject;

enum class LoadSceneMode { Single, Additive };

// Progress and result of a scene load or unload.
class AsyncOperation {
  public:
    // 0..1: reading and parsing move it up to 0.8 (on the worker), building to 0.9, done is 1.
    float progress() const { return _progress.load(std::memory_order_relaxed); }
    bool isDone() const { return _done; }
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    const std::string& sceneName() const { return _scene; }
    // Runs on the main thread when the operation completes (at once if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

  private:
    friend class SceneManager;
    std::string _scene;
    std::atomic<float> _progress{0};
    bool _done = false;
    std::string _error;
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
};

// A scene-level happening, in order, for reports and tests.
struct SceneEvent {
    enum class Kind { Loaded, Unloaded, LoadFailed };
    Kind kind;
    std::string scene;
    LoadSceneMode mode = LoadSceneMode::Single;
    int64_t frame = 0;
    std::string error;
};
const char* ToString(SceneEvent::Kind kind);

// A scene or prefab file that cannot be used; what() names the file and the JSON path.
class SceneLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneManager {
  public:
    explicit SceneManager(std::string contentRoot = "content", ComponentRegistry* registry = nullptr);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // The manager the free functions (Destroy, CreateGameObject, Instantiate) and scene scripts use:
    // the most recently constructed one still alive.
    static SceneManager* Current() { return s_current; }

    ComponentRegistry& registry() { return *_registry; }
    const std::string& contentRoot() const { return _contentRoot; }
    bool waitForParse = true;

    // Build order: scene names by index.
    void SetBuildOrder(std::vector<std::string> names) { _buildOrder = std::move(names); }
    const std::vector<std::string>& buildOrder() const { return _buildOrder; }

    Scene* GetActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    // Open scenes in load order, without the keep-across-loads scene.
    size_t sceneCount() const { return _scenes.size(); }
    Scene* GetSceneAt(size_t i) const { return i < _scenes.size() ? _scenes[i].get() : nullptr; }
    Scene* GetSceneByName(const std::string& name) const;
    // Holds objects kept across loads; created on first use.
    Scene* dontDestroyOnLoadScene();

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // The scene after the active one in build order.
    std::shared_ptr<AsyncOperation> LoadNextScene();
    std::shared_ptr<AsyncOperation> ReloadActiveScene();
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads at once on the calling (main) thread; throws SceneLoadError. For tools and tests.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty loaded scene (tests, objects made in code); it becomes active if none is.
    Scene* CreateScene(const std::string& name);
    bool hasPendingOperations() const { return !_requests.empty(); }
    // Reads and parses a scene's files (the prefabs it names too) on a worker ahead of its load,
    // so that the load finds them parsed. One read ahead at a time: while one is still running,
    // another is not started. A name that would leave the content folder is ignored.
    void Prefetch(const std::string& name);

    void DontDestroyOnLoad(GameObject* object);
    // Moves a root object (and its children) into another open scene: it unloads with that scene.
    void MoveGameObjectToScene(GameObject* object, Scene* scene);

    // Run-time prefab instances. `parent` may be null (a root of the active scene).
    GameObject* Instantiate(const std::string& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& prefab, GameObject* parent, Vector3 position,
                            Quaternion rotation);
    // Parsed prefab file, cached; throws SceneLoadError.
    const Json& LoadPrefabJson(const std::string& prefab);

    // File paths; throw SceneLoadError for a name that would leave the content folder.
    std::string ScenePath(const std::string& name) const;
    // The same rule without a manager: `folder` is "scenes" or "prefabs".
    static std::string ContentFilePath(const std::string& contentRoot, const std::string& folder,
                                       const std::string& name);
    std::string PrefabPath(const std::string& name) const;

    // Loop side, in frame order.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame() {  // deferred destruction; most frames have none
        if (!_destroyObjects.empty() || !_destroyComponents.empty()) DestroyQueued();
    }
    void CompletePending();  // between frames: loads and unloads, then their callbacks
    void BroadcastPause(bool paused);
    // Unloads everything (kept objects too), with OnDisable / OnDestroy.
    void Clear();

    const std::vector<SceneEvent>& events() const { return _events; }
    // Loads and unloads are noted for a run's report. A run that writes none notes only the
    // failures, which stop it, so that its list does not grow level after level.
    void SetKeepsLoadEvents(bool keep) { _keepLoadEvents = keep; }
    // Components that get per-frame callbacks now.
    int64_t componentTickCount() const;

    // Deferred destruction; also reachable through engine::Destroy.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    // Worker-side result of reading a scene file (public for the worker function).
    struct ParsedFiles;
    struct Request;

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneBuilder;

    // Component bookkeeping driven by GameObject / Component.
    // Runs one callback; an exception ends that callback only and goes to the log.
    void Call(Component* c, void (Component::*fn)(), const char* what);
    [[gnu::cold]] void ReportFailure(Component* c, const char* what, const std::exception& e);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    void DeliverDestroy(Component* c);
    void FlushStarts();
    void DestroyQueued();
    void StartTicking(Component* c);
    void StopTicking(Component* c);
    void Compact();
    template <int phase>
    void Tick(const char* what);

    void Complete(Request& r);
    void NoteEvent(SceneEvent event);
    void UnloadNow(Scene* scene);
    void DestroyNow(GameObject* object);
    std::shared_ptr<AsyncOperation> Queue(std::string name, int buildIndex, LoadSceneMode mode, bool unload);
    std::string ResolvePath(const std::string& folder, const std::string& name) const;
    Scene* NewScene(const std::string& name, int buildIndex);

    std::string _contentRoot;
    ComponentRegistry* _registry;
    std::vector<std::string> _buildOrder;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _keep;
    Scene* _active = nullptr;
    std::vector<std::unique_ptr<Request>> _requests;
    std::string _prefetchFile;
    std::shared_future<void> _prefetch;
    // The prefab files as the last load read them, and those instantiated since.
    std::unordered_map<std::string, std::shared_ptr<const ContentDocument>> _prefabCache;

    std::vector<Component*> _tick;  // started, live components, in start order; null slots are compacted
    // Per phase (fixed update, update, late update): those of _tick that have that callback.
    std::vector<Component*> _frameLists[3];
    std::vector<Component*> _startQueue;  // live components waiting for Start
    bool _tickHoles = false;
    // Per list (_tick, then the phases' lists), the lowest slot that may be a hole: every slot
    // below it is filled, so compacting looks for the first hole from there.
    size_t _firstHole[4] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    bool _flushing = false;
    int _iterating = 0;
    std::vector<GameObject*> _destroyObjects, _destroyObjectsBatch;
    std::vector<Component*> _destroyComponents, _destroyComponentsBatch;
    std::vector<SceneEvent> _events;
    bool _keepLoadEvents = true;
    SceneManager* _previous = nullptr;
    static inline SceneManager* s_current = nullptr;
};

// Run-time prefab instances through the current manager (see SceneManager::Instantiate).
GameObject* Instantiate(const std::string& prefab, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& prefab, GameObject* parent, Vector3 position, Quaternion rotation);

}  // namespace engine
