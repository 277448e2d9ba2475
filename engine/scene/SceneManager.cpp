/*
 * Loads and unloads scenes, instantiates prefabs, and drives component callbacks through the
 * frame. A load is queued with a future for its parsed files; CompletePending takes finished
 * requests in order, and Complete builds a scene off to the side before swapping it in. Enabled
 * components wait in _startQueue for Start, then enter _tick and the per-phase lists that the Run
 * methods walk. Leaving a list just nulls the slot, so walks by index stay valid, and Compact
 * closes the holes afterwards. Destruction is queued too, and DestroyQueued carries it out in
 * rounds.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

const char* ToString(SceneEvent::Kind kind) {
    switch (kind) {
        case SceneEvent::Kind::Loaded:
            return "loaded";
        case SceneEvent::Kind::Unloaded:
            return "unloaded";
        case SceneEvent::Kind::LoadFailed:
            return "load failed";
    }
    return "?";
}

// An operation that is already done runs the callback at once, within this call; otherwise
// CompletePending runs it after the request has finished.
void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (_done) {
        callback(*this);
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

// The result of reading one scene. A null `doc` means the scene file itself could not be loaded
// and `error` says why.
struct SceneManager::ParsedFiles {
    std::shared_ptr<const ContentDocument> doc;
    std::string error;
    // Pairs of prefab name and document. A null document marks a prefab that could not be loaded,
    // which makes Complete drop its cached copy.
    std::vector<std::pair<std::string, std::shared_ptr<const ContentDocument>>> prefabs;
};

// One queued load or unload. The operation is shared with the caller, who may hold it longer than
// the request exists.
struct SceneManager::Request {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    std::string file;
    std::string error;  // known before any parsing (a refused name, no such build index)
    // Stays invalid for unloads and for requests refused early, so CompletePending does not wait
    // for those.
    std::future<ParsedFiles> parse;
};

namespace {

// Names are relative paths below a content folder: no absolute paths, no "..", no drive letters.
bool SafeName(const std::string& name) {
    if (name.empty() || name.size() > 256 || name.front() == '/') return false;
    // The cast matters where char is signed: bytes of 0x80 and up would be negative there, and
    // non-ASCII names would be refused as control characters.
    for (char c : name)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    // Checks the name part by part: "levels/one" passes, while "a//b", "a/" and "a/../b" fail on
    // an empty or dotted part.
    std::string_view rest(name);
    while (true) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

std::string JoinPath(const std::string& root, const char* folder, const std::string& name) {
    return root + "/" + folder + "/" + name + ".json";
}

// The scene file and every prefab it names, directly or through other prefabs, from the
// process's content cache. With `cachedOnly` nothing is read: null when any file is not cached.
std::optional<SceneManager::ParsedFiles> GatherFiles(const std::string& root, const std::string& file,
                                                     std::atomic<float>* progress, bool cachedOnly) {
    ContentCache& cache = ContentCache::Shared();
    auto load = [&](const std::string& path, std::string& error) {
        return cachedOnly ? cache.Find(path) : cache.Load(path, error);
    };
    SceneManager::ParsedFiles out;
    out.doc = load(file, out.error);
    if (!out.doc) {
        if (cachedOnly) return std::nullopt;
        return out;
    }
    if (progress) progress->store(0.5f, std::memory_order_relaxed);
    // A work list that grows while it is walked by index: the prefabs named by a loaded prefab are
    // appended and handled in the same loop.
    std::vector<const std::string*> names;
    for (const std::string& n : out.doc->prefabs) names.push_back(&n);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = *names[i];  // owned by a document that `out` holds
        // Skipped here without an error; PrefabPath throws for such a name when the prefab is
        // asked for.
        if (!SafeName(n)) continue;
        bool seen = false;
        // Also ends cycles. If a names b and b names a, the list becomes a, b, a, and the third
        // entry is dropped as seen.
        for (const auto& p : out.prefabs) seen = seen || p.first == n;
        if (seen) continue;
        std::string ignored;  // the builder reports a broken prefab where it is used
        auto doc = load(JoinPath(root, "prefabs", n), ignored);
        if (!doc && cachedOnly) return std::nullopt;
        if (doc)
            for (const std::string& m : doc->prefabs) names.push_back(&m);
        out.prefabs.emplace_back(n, std::move(doc));
    }
    if (progress) progress->store(0.8f, std::memory_order_relaxed);
    return out;
}

// Worker side. `progress` belongs to the operation, which its request keeps alive until the parse
// is collected.
SceneManager::ParsedFiles ParseFiles(std::string root, std::string file, std::atomic<float>* progress) {
    // The dereference holds because GatherFiles returns nullopt only with cachedOnly set.
    return *GatherFiles(root, file, progress, false);
}

}  // namespace

SceneManager::SceneManager(std::string contentRoot, ComponentRegistry* registry)
    : _contentRoot(std::move(contentRoot)), _registry(registry ? registry : &ComponentRegistry::Default()) {
    // Managers nest: the newest one is current, and its destructor hands the role back to the one
    // before.
    _previous = s_current;
    s_current = this;
    // Objects destroyed in play (a fallen stick, its holes and shadow) queue without growing these.
    for (auto* list : {&_destroyObjects, &_destroyObjectsBatch}) list->reserve(256);
    for (auto* list : {&_destroyComponents, &_destroyComponentsBatch}) list->reserve(256);
}

// Warms the shared content cache so that a later load can skip its worker. One read ahead runs at
// a time: a call made during another is ignored, as is a refused name.
void SceneManager::Prefetch(const std::string& name) {
    if (_prefetch.valid() && _prefetch.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::string file;
    try {
        file = ScenePath(name);
    } catch (const SceneLoadError&) {
        return;
    }
    _prefetchFile = file;
    // Shared, because Queue copies the future into a loading worker while the manager keeps its
    // own.
    _prefetch = std::async(std::launch::async, [root = _contentRoot, file] {
                    GatherFiles(root, file, nullptr, false);
                }).share();
}

SceneManager::~SceneManager() {
    // The workers are waited for before teardown. Parse workers write progress into operations
    // that the requests keep alive.
    if (_prefetch.valid()) _prefetch.wait();
    for (auto& r : _requests)
        if (r->parse.valid()) r->parse.wait();
    // Runs while this manager is still the current one, so OnDisable and OnDestroy can reach it
    // through Current().
    Clear();
    if (s_current == this) s_current = _previous;
}

std::string SceneManager::ContentFilePath(const std::string& contentRoot, const std::string& folder,
                                          const std::string& name) {
    // The message drops the last letter of the folder, so "scenes" reads as "scene names are paths
    // inside ...".
    if (!SafeName(name))
        throw SceneLoadError("\"" + name + "\" is refused: " + folder.substr(0, folder.size() - 1) +
                             " names are paths inside " + contentRoot + "/" + folder);
    return JoinPath(contentRoot, folder.c_str(), name);
}

std::string SceneManager::ResolvePath(const std::string& folder, const std::string& name) const {
    return ContentFilePath(_contentRoot, folder, name);
}

std::string SceneManager::ScenePath(const std::string& name) const {
    return ResolvePath("scenes", name);
}
std::string SceneManager::PrefabPath(const std::string& name) const {
    return ResolvePath("prefabs", name);
}

Scene* SceneManager::NewScene(const std::string& name, int buildIndex) {
    return new Scene(name, buildIndex, this);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Accepts a scene from _scenes and nothing else: the DontDestroyOnLoad scene and scenes still
// being built give false.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (const auto& s : _scenes)
        if (s.get() == scene) {
            _active = scene;
            return true;
        }
    return false;
}

// Made on first use and kept outside _scenes, so a Single load does not unload it and
// GetSceneByName does not find it.
Scene* SceneManager::dontDestroyOnLoadScene() {
    if (!_keep) {
        _keep.reset(NewScene("DontDestroyOnLoad", -1));
        _keep->_loaded = true;
    }
    return _keep.get();
}

// The scene counts as loaded from the start, so objects put into it can get callbacks at once. It
// becomes active only when no scene is.
Scene* SceneManager::CreateScene(const std::string& name) {
    _scenes.emplace_back(NewScene(name, -1));
    Scene* s = _scenes.back().get();
    s->_loaded = true;
    if (!_active) _active = s;
    return s;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    while (object->parent()) object = object->parent();
    // This call also creates _keep when needed, which the next line relies on.
    if (object->scene() == dontDestroyOnLoadScene()) return;
    object->MoveTo(_keep.get(), nullptr, true);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    // Only roots can be moved this way. A child object is left where it is, without an error.
    if (!object || !scene || object->parent() || object->scene() == scene) return;
    object->MoveTo(scene, nullptr, true);
}

// ---- loading ----

std::shared_ptr<AsyncOperation> SceneManager::Queue(std::string name, int buildIndex, LoadSceneMode mode,
                                                    bool unload) {
    // A refused name does not throw from here. The error is stored in the request and comes out
    // when it is completed, so the caller gets an operation either way.
    auto r = std::make_unique<Request>();
    r->op = std::make_shared<AsyncOperation>();
    r->op->_scene = name;
    r->name = std::move(name);
    r->mode = mode;
    r->unload = unload;
    r->buildIndex = buildIndex;
    if (!unload && r->error.empty()) {
        // Finds the build index for loads by name. There is no break, so a name listed twice gets
        // its last index; a name not in the order keeps -1.
        if (r->buildIndex < 0)
            for (size_t i = 0; i < _buildOrder.size(); ++i)
                if (_buildOrder[i] == r->name) r->buildIndex = static_cast<int>(i);
        try {
            r->file = ScenePath(r->name);
            // Files read before need no worker: the parsed forms are at hand.
            if (auto cached = GatherFiles(_contentRoot, r->file, nullptr, true)) {
                // A promise that is already fulfilled lets Complete take cached files through the
                // same future as files read by a worker.
                std::promise<ParsedFiles> ready;
                ready.set_value(std::move(*cached));
                r->parse = ready.get_future();
                r->op->_progress.store(0.8f, std::memory_order_relaxed);
            } else if (_prefetch.valid() && _prefetchFile == r->file) {
                // Being read ahead: the worker waits for that read instead of reading again.
                r->parse = std::async(std::launch::async, [ahead = _prefetch, root = _contentRoot,
                                                           file = r->file, progress = &r->op->_progress] {
                    // Once the read ahead is over, the gathering goes through the shared cache
                    // that it filled.
                    ahead.wait();
                    return ParseFiles(root, file, progress);
                });
            } else {
                r->parse =
                    std::async(std::launch::async, ParseFiles, _contentRoot, r->file, &r->op->_progress);
            }
        } catch (const SceneLoadError& e) {
            r->error = e.what();
        }
    }
    auto op = r->op;
    _requests.push_back(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(name, -1, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildOrder.size())) {
        // Queued as an unload so that Queue skips the path lookup and the parsing. The two lines
        // below then turn the request into a load with a known error, which Complete reports.
        auto op = Queue("#" + std::to_string(buildIndex), buildIndex, mode, true);
        _requests.back()->unload = false;
        _requests.back()->error = "there is no scene at build index " + std::to_string(buildIndex);
        return op;
    }
    return Queue(_buildOrder[buildIndex], buildIndex, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadNextScene() {
    // A scene outside the build order has index -1, so the next one is 0. With three scenes and
    // index 2 active, index 3 is requested and the operation fails with "no scene at build index
    // 3".
    return LoadSceneAsync(_active ? _active->buildIndex() + 1 : 0, LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::ReloadActiveScene() {
    if (!_active) return LoadSceneAsync(0, LoadSceneMode::Single);
    // Passes the index along, so a scene listed twice in the build order keeps its own place.
    return Queue(_active->name(), _active->buildIndex(), LoadSceneMode::Single, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Queue(name, -1, LoadSceneMode::Additive, true);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // A single load inside a per-frame walk would delete the component that is running.
    if (_iterating > 0 || _flushing)
        throw std::logic_error("LoadScene(\"" + name + "\") inside a frame callback: use LoadSceneAsync");
    // Not put into _requests, so it completes ahead of loads that are still queued.
    Request r;
    r.op = std::make_shared<AsyncOperation>();
    r.op->_scene = name;
    r.name = name;
    r.mode = mode;
    for (size_t i = 0; i < _buildOrder.size(); ++i)
        if (_buildOrder[i] == name) r.buildIndex = static_cast<int>(i);
    r.file = ScenePath(name);
    // Deferred means no thread is started: the files are read on this thread when Complete calls
    // get().
    r.parse = std::async(std::launch::deferred, ParseFiles, _contentRoot, r.file, &r.op->_progress);
    Complete(r);
    if (r.op->failed()) throw SceneLoadError(r.op->error());
    return _scenes.back().get();
}

// Finishes requests strictly in the order they were queued. With waitForParse set, it blocks on
// unfinished reads instead of leaving them for a later call.
void SceneManager::CompletePending() {
    if (_requests.empty()) return;
    std::vector<std::shared_ptr<AsyncOperation>> finished;
    size_t done = 0;
    for (; done < _requests.size(); ++done) {
        Request& r = *_requests[done];
        if (r.parse.valid() && !waitForParse &&
            r.parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;  // later requests wait their turn
        Complete(r);
        finished.push_back(r.op);
    }
    // Finished requests are removed before the completion callbacks run, so a callback may queue
    // another load without disturbing this list.
    _requests.erase(_requests.begin(), _requests.begin() + static_cast<std::ptrdiff_t>(done));
    for (auto& op : finished) {
        auto callbacks = std::move(op->_callbacks);
        op->_callbacks.clear();
        for (auto& cb : callbacks) {
            try {
                cb(*op);
            } catch (const std::exception& e) {
                Log::Error("scene '{}' completion callback failed: {}", op->sceneName(), e.what());
            }
        }
    }
}

void SceneManager::NoteEvent(SceneEvent event) {
    // Failures are recorded regardless; loads and unloads just when _keepLoadEvents is set.
    if (event.kind != SceneEvent::Kind::LoadFailed && !_keepLoadEvents) return;
    _events.push_back(std::move(event));
}

// Ends a request in success or failure. For a load, reading and building come before any open
// scene is touched, so a failed Single load leaves the current scenes open.
void SceneManager::Complete(Request& r) {
    AsyncOperation& op = *r.op;
    auto fail = [&](std::string error) {
        op._error = std::move(error);
        op._done = true;
        op._progress = 1;
        NoteEvent({SceneEvent::Kind::LoadFailed, r.name, r.mode, Time::frameCount(), op._error});
        Log::Error("{}", op._error);
    };
    if (!r.error.empty()) return fail(r.error);

    if (r.unload) {
        auto it =
            std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s->name() == r.name; });
        if (it == _scenes.end()) return fail("cannot unload scene \"" + r.name + "\": it is not open");
        if (_scenes.size() == 1)
            return fail("cannot unload scene \"" + r.name + "\": it is the last open scene");
        Scene* s = it->get();
        UnloadNow(s);
        // Searched again instead of reusing `it`: callbacks run by UnloadNow may have added
        // scenes, which can invalidate the iterator.
        _scenes.erase(
            std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& p) { return p.get() == s; }));
        if (_active == s) _active = _scenes.front().get();
        op._done = true;
        op._progress = 1;
        NoteEvent({SceneEvent::Kind::Unloaded, r.name, r.mode, Time::frameCount(), {}});
        return;
    }

    ParsedFiles parsed;
    try {
        parsed = r.parse.get();
    } catch (const std::exception& e) {
        return fail(r.file + ": " + e.what());
    }
    op._progress = 0.9f;
    if (!parsed.doc) return fail(parsed.error);
    // What this load read is the prefab as it is now; a file that no longer parses is read again
    // where it is used, so that its error names the place.
    for (auto& [name, doc] : parsed.prefabs) {
        // Replaces older cached documents, so later Instantiate calls use the same version as this
        // scene.
        if (doc) {
            _prefabCache[name] = std::move(doc);
        } else {
            _prefabCache.erase(name);
        }
    }

    // The scene is not marked loaded, so RefreshActive keeps its objects inactive while they are
    // being built.
    std::unique_ptr<Scene> staging(NewScene(r.name, r.buildIndex));
    try {
        SceneBuilder(*this).BuildScene(parsed.doc->json, r.file, *staging);
    } catch (const SceneLoadError& e) {
        return fail(e.what());  // the half-built scene goes with `staging`, no callback ran
    } catch (const std::exception& e) {
        return fail(r.file + ": " + e.what());
    }

    if (r.mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) {
            Scene* s = _scenes.front().get();
            // Copied because the event is recorded after the scene has been deleted.
            std::string name = s->name();
            UnloadNow(s);
            _scenes.erase(_scenes.begin());
            NoteEvent({SceneEvent::Kind::Unloaded, std::move(name), r.mode, Time::frameCount(), {}});
        }
        _active = nullptr;
    }
    Scene* s = staging.get();
    _scenes.push_back(std::move(staging));
    // In Single mode _active was just cleared, so the new scene takes over. In Additive mode an
    // existing active scene stays active.
    if (!_active) _active = s;
    // Must be set before the RefreshActive calls below, which treat objects of an unloaded scene
    // as inactive.
    s->_loaded = true;
    op._done = true;
    op._progress = 1;
    NoteEvent({SceneEvent::Kind::Loaded, r.name, r.mode, Time::frameCount(), {}});
    // This is where Awake and OnEnable run for the new scene. The size is read anew on each pass
    // because callbacks may add roots.
    for (size_t i = 0; i < s->_roots.size(); ++i) s->_roots[i]->RefreshActive();
}

// The reference points into a document held by _prefabCache. Completing another load can replace
// or erase that entry, so do not keep the reference.
const Json& SceneManager::LoadPrefabJson(const std::string& prefab) {
    auto it = _prefabCache.find(prefab);
    if (it != _prefabCache.end()) return it->second->json;
    std::string error;
    auto doc = ContentCache::Shared().Load(PrefabPath(prefab), error);
    if (!doc) throw SceneLoadError(error);
    return _prefabCache.emplace(prefab, std::move(doc)).first->second->json;
}

GameObject* SceneManager::Instantiate(const std::string& prefab, GameObject* parent) {
    Scene* target = parent ? parent->scene() : _active;
    if (!target) throw std::logic_error("Instantiate: there is no active scene");
    // Built in an unloaded scene, so no callback sees a half-made instance. Should BuildPrefab
    // throw, `staging` frees what was made so far.
    std::unique_ptr<Scene> staging(NewScene("(instantiating)", -1));
    GameObject* root = SceneBuilder(*this).BuildPrefab(prefab, *staging, nullptr);
    // Joining a loaded scene is what delivers Awake and OnEnable. False keeps the local transform
    // from the prefab, now relative to `parent`.
    root->MoveTo(target, parent, false);
    return root;
}

GameObject* SceneManager::Instantiate(const std::string& prefab, GameObject* parent, Vector3 position,
                                      Quaternion rotation) {
    Scene* target = parent ? parent->scene() : _active;
    if (!target) throw std::logic_error("Instantiate: there is no active scene");
    std::unique_ptr<Scene> staging(NewScene("(instantiating)", -1));
    GameObject* root = SceneBuilder(*this).BuildPrefab(prefab, *staging, nullptr);
    // Placed before it joins the scene, so that Awake already sees the final placement.
    Transform* pt = parent ? parent->transform() : nullptr;
    // Position and rotation are given in world space and turned into the parent's space here.
    // Under an unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes local
    // (2, 0, 0).
    root->transform()->SetLocalPositionAndRotation(pt ? pt->InverseTransformPoint(position) : position,
                                                   pt ? pt->rotation().Inverse() * rotation : rotation);
    root->MoveTo(target, parent, false);
    return root;
}

// ---- component bookkeeping ----

void SceneManager::Call(Component* c, void (Component::*fn)(), const char* what) {
    // A std::exception from one component's callback is logged and goes no further, so the rest of
    // the walk or teardown carries on.
    try {
        (c->*fn)();
    } catch (const std::exception& e) {
        ReportFailure(c, what, e);
    }
}

void SceneManager::ReportFailure(Component* c, const char* what, const std::exception& e) {
    const ComponentRegistry::Entry* entry = _registry->Find(*c);
    Log::Error("{} of {} on '{}' failed: {}", what, entry ? entry->name : typeid(*c).name(),
               c->gameObject() ? c->gameObject()->path() : std::string("?"), e.what());
}

// _live is set before OnEnable, so that a SetEnabled(false) inside the callback finds a live
// component and delivers OnDisable.
void SceneManager::DeliverEnable(Component* c) {
    c->_live = true;
    ++Component::s_liveChanges;
    Call(c, &Component::OnEnable, "OnEnable");
    if (!c->_live) return;  // switched off again inside OnEnable
    if (!c->_started) {
        // A callback that switched the component off and on again has already queued it. The slot
        // check prevents a second entry and so a stale slot.
        if (c->_startSlot < 0) {
            c->_startSlot = static_cast<int>(_startQueue.size());
            _startQueue.push_back(c);
        }
    } else {
        StartTicking(c);
    }
}

// Adds the component to _tick and to the list of each phase it takes part in, and records every
// slot so that StopTicking can find it without searching.
void SceneManager::StartTicking(Component* c) {
    if (c->_tickSlot >= 0) return;
    c->_tickSlot = static_cast<int>(_tick.size());
    _tick.push_back(c);
    for (int phase = 0; phase < Component::kFramePhases; ++phase) {
        // A set bit in _lacks means nothing to do in that phase: with _lacks at 0b001 the
        // component stays out of the phase 0 list.
        if (c->_lacks & (1 << phase)) continue;
        c->_frameSlot[phase] = static_cast<int>(_frameLists[phase].size());
        _frameLists[phase].push_back(c);
    }
}

// Nulls the slots instead of erasing them, since a walk may be going through the lists right now.
// _firstHole[0] belongs to _tick, and entry 1 + phase to that phase's list.
void SceneManager::StopTicking(Component* c) {
    if (c->_tickSlot < 0) return;
    _firstHole[0] = std::min(_firstHole[0], static_cast<size_t>(c->_tickSlot));
    _tick[c->_tickSlot] = nullptr;
    c->_tickSlot = -1;
    for (int phase = 0; phase < Component::kFramePhases; ++phase) {
        if (c->_frameSlot[phase] < 0) continue;
        _firstHole[1 + phase] = std::min(_firstHole[1 + phase], static_cast<size_t>(c->_frameSlot[phase]));
        _frameLists[phase][c->_frameSlot[phase]] = nullptr;
        c->_frameSlot[phase] = -1;
    }
    _tickHoles = true;
}

// The component leaves the lists and the start queue before OnDisable runs, so no pointer to it
// stays behind when it is freed afterwards.
void SceneManager::DeliverDisable(Component* c) {
    c->_live = false;
    ++Component::s_liveChanges;
    StopTicking(c);
    if (c->_startSlot >= 0) {
        _startQueue[c->_startSlot] = nullptr;
        c->_startSlot = -1;
    }
    Call(c, &Component::OnDisable, "OnDisable");
}

// OnDisable comes before OnDestroy. A component that did not get Awake gets no OnDestroy either.
void SceneManager::DeliverDestroy(Component* c) {
    if (c->_live) DeliverDisable(c);
    if (c->_awoken) {
        c->_awoken = false;  // OnDestroy once
        Call(c, &Component::OnDestroy, "OnDestroy");
    }
}

void SceneManager::FlushStarts() {
    if (_flushing || _startQueue.empty()) return;
    _flushing = true;
    // The size is read again on each pass, so components enabled from within a Start get their own
    // Start in this same flush. _flushing turns away a nested call.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c) continue;
        // The slot is released before Start runs, so a disable inside Start does not write to a
        // queue entry that is already used.
        _startQueue[i] = nullptr;
        c->_startSlot = -1;
        if (!c->_live || c->_started) continue;
        c->_started = true;
        Call(c, &Component::Start, "Start");
        // Start may have disabled the component, which then must not enter the tick lists.
        if (c->_live) StartTicking(c);
    }
    _startQueue.clear();
    _flushing = false;
}

void SceneManager::Compact() {
    // Moving entries during a walk would make it skip or repeat components, so the holes wait
    // until the outermost walk has ended.
    if (!_tickHoles || _iterating) return;
    // What lies before the first hole stays where it is: only what follows is moved down and told
    // its new slot, so a hole near the end does not touch every component of the scene.
    auto close = [](std::vector<Component*>& list, size_t& firstHole, auto slot) {
        // SIZE_MAX means no hole; min() turns it into the end of the list, and nothing is moved.
        const auto from = list.begin() + static_cast<std::ptrdiff_t>(std::min(firstHole, list.size()));
        size_t w = static_cast<size_t>(std::find(from, list.end(), nullptr) - list.begin());
        firstHole = SIZE_MAX;
        // Example: [A, null, B, null, C] with the first hole at 1 puts B into slot 1 and C into
        // slot 2, then shrinks the list to 3.
        for (size_t r = w; r < list.size(); ++r) {
            Component* c = list[r];
            if (!c) continue;
            slot(c) = static_cast<int>(w);
            list[w++] = c;
        }
        list.resize(w);
    };
    close(_tick, _firstHole[0], [](Component* c) -> int& { return c->_tickSlot; });
    for (int phase = 0; phase < Component::kFramePhases; ++phase)
        close(_frameLists[phase], _firstHole[1 + phase],
              [phase](Component* c) -> int& { return c->_frameSlot[phase]; });
    _tickHoles = false;
}

// The phase's callback called straight, not through a member pointer: the late-update list holds
// every constraint of the board, most of which find nothing to do.
template <int phase>
void SceneManager::Tick(const char* what) {
    ++_iterating;
    // Elements are read by index because a callback can append to this list and make it
    // reallocate.
    std::vector<Component*>& list = _frameLists[phase];
    const uint8_t lacks = static_cast<uint8_t>(1 << phase);
    const size_t n = list.size();  // components that start during the walk tick from the next phase on
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Components lie wherever they were made: ask for the one after next while this one runs.
        if (i + 2 < n) __builtin_prefetch(list[i + 2]);
        if (!c || !c->_live) continue;
        try {
            if constexpr (phase == Component::kFixedPhase)
                c->FixedUpdate();
            else if constexpr (phase == Component::kUpdatePhase)
                c->Update();
            else
                c->LateUpdate();
        } catch (const std::exception& e) {
            ReportFailure(c, what, e);
        }
        // The base class's empty callback ran: this component has nothing to do in this phase.
        if ((c->_lacks & lacks) && c->_frameSlot[phase] >= 0) {
            // The component's own slot is used rather than i: the callback may have taken it off
            // the list and put it back elsewhere. The set bit in _lacks keeps StartTicking from
            // adding it to this phase again.
            _firstHole[1 + phase] =
                std::min(_firstHole[1 + phase], static_cast<size_t>(c->_frameSlot[phase]));
            list[c->_frameSlot[phase]] = nullptr;
            c->_frameSlot[phase] = -1;
            _tickHoles = true;
        }
    }
    --_iterating;
    Compact();
}

void SceneManager::RunFixedUpdate() {
    // Start is thus delivered before a component's first FixedUpdate or Update, whichever runs
    // first.
    FlushStarts();
    Tick<Component::kFixedPhase>("FixedUpdate");
}

void SceneManager::RunUpdate() {
    FlushStarts();
    Tick<Component::kUpdatePhase>("Update");
}

int64_t SceneManager::componentTickCount() const {
    // Components still waiting for Start are not in _tick and are not counted.
    return std::count_if(_tick.begin(), _tick.end(), [](const Component* c) { return c != nullptr; });
}

void SceneManager::RunLateUpdate() {
    // Starts are not flushed here. A component first enabled during Update gets its Start in the
    // next RunFixedUpdate or RunUpdate, and no LateUpdate until then.
    Tick<Component::kLatePhase>("LateUpdate");
}

// Walks both lists, because a live component waits in _startQueue until its Start and is in _tick
// after that.
void SceneManager::BroadcastPause(bool paused) {
    ++_iterating;
    auto send = [paused](Component* c) {
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error("OnApplicationPause failed: {}", e.what());
        }
    };
    for (size_t i = 0, n = _tick.size(); i < n; ++i)
        if (Component* c = _tick[i]; c && c->_live) send(c);
    for (size_t i = 0, n = _startQueue.size(); i < n; ++i)
        if (Component* c = _startQueue[i]; c && c->_live) send(c);
    --_iterating;
    Compact();
}

// ---- destruction ----

namespace {
// True when the object or one of its ancestors is marked for destruction.
bool Going(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->isDestroyPending()) return true;
    return false;
}
}  // namespace

void SceneManager::QueueDestroy(GameObject* object) {
    // Drops repeated requests and those below an object that is already going. A child queued
    // before its parent does get in, and DestroyQueued sorts that out.
    if (!object || Going(object)) return;
    object->_destroyPending = true;
    _destroyObjects.push_back(object);
}

void SceneManager::QueueDestroy(Component* component) {
    if (!component || component->_destroyPending || Going(component->gameObject())) return;
    component->_destroyPending = true;
    _destroyComponents.push_back(component);
}

namespace {
// The flags are private to GameObject, so the marking is passed in from a SceneManager method,
// which has friend access.
void MarkDying(GameObject* o, void (*mark)(GameObject*)) {
    mark(o);
    for (const auto& c : o->children()) MarkDying(c.get(), mark);
}
}  // namespace

// The whole subtree is marked first, so that no callback can activate part of it again. OnDisable
// then runs through the subtree, followed by OnDestroy from the parent down, and at last the erase
// frees the objects.
void SceneManager::DestroyNow(GameObject* object) {
    MarkDying(object, [](GameObject* o) {
        o->_dying = true;
        o->_destroyPending = true;
    });
    object->RefreshActive();  // OnDisable through the subtree
    struct Walk {
        SceneManager* m;
        void operator()(GameObject* o) {
            // Indexed because OnDestroy may add components or children, which would invalidate
            // iterators.
            for (size_t i = 0; i < o->_components.size(); ++i) m->DeliverDestroy(o->_components[i].get());
            for (size_t i = 0; i < o->_children.size(); ++i) (*this)(o->_children[i].get());
        }
    };
    Walk{this}(object);
    auto& siblings = object->Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    if (it != siblings.end()) siblings.erase(it);
}

// Runs at most 16 rounds, so callbacks that keep destroying things cannot hold the frame forever.
// What is left stays queued for the next call.
void SceneManager::DestroyQueued() {
    // Callbacks of this round may destroy more; those go in the next round.
    for (int round = 0; round < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
        // After the swap the callbacks add to the emptied lists while this round works on the
        // batch. Both vectors keep their capacity for reuse.
        _destroyComponentsBatch.swap(_destroyComponents);
        _destroyObjectsBatch.swap(_destroyObjects);
        // Components go before objects, so the owner read here has not been freed by this round's
        // object pass.
        for (Component* c : _destroyComponentsBatch) {
            GameObject* o = c->gameObject();
            if (Going(o)) continue;  // goes with its object
            DeliverDestroy(c);
            auto it = std::find_if(o->_components.begin(), o->_components.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != o->_components.end()) {
                o->_components.erase(it);
                // Tells code that remembers a component lookup that its result may be out of date.
                ++o->_componentsVersion;
            }
        }
        // Objects below another destroyed object go with it; keep only the topmost ones.
        for (GameObject*& o : _destroyObjectsBatch)
            if (o->parent() && Going(o->parent())) o = nullptr;
        for (GameObject* o : _destroyObjectsBatch)
            if (o) DestroyNow(o);
        _destroyComponentsBatch.clear();
        _destroyObjectsBatch.clear();
    }
}

void SceneManager::UnloadNow(Scene* scene) {
    // Destruction asked for inside this scene is overtaken by the unload.
    std::erase_if(_destroyObjects, [scene](GameObject* o) { return o->scene() == scene; });
    // Requests left in the queues would point at freed memory once the scene is gone.
    std::erase_if(_destroyComponents, [scene](Component* c) { return c->gameObject()->scene() == scene; });
    // With the roots marked up front, Going() is true for what lies below them, so Destroy calls
    // from the teardown callbacks are ignored instead of queuing pointers about to be freed.
    for (auto& root : scene->_roots) root->_destroyPending = true;
    while (!scene->_roots.empty()) DestroyNow(scene->_roots.front().get());
    scene->_loaded = false;
}

// Open scenes are unloaded from the last to the first, then the DontDestroyOnLoad scene, so its
// objects outlast the others.
void SceneManager::Clear() {
    while (!_scenes.empty()) {
        UnloadNow(_scenes.back().get());
        _scenes.pop_back();
    }
    if (_keep) UnloadNow(_keep.get());
    _keep.reset();
    _active = nullptr;
    _tick.clear();
    for (std::vector<Component*>& list : _frameLists) list.clear();
    _startQueue.clear();
    _tickHoles = false;
    // Matches the emptied lists: SIZE_MAX stands for no hole.
    for (size_t& hole : _firstHole) hole = SIZE_MAX;
}

namespace {
SceneManager& CurrentManager() {
    SceneManager* m = SceneManager::Current();
    if (!m) throw std::logic_error("Instantiate: there is no scene manager");
    return *m;
}
}  // namespace

GameObject* Instantiate(const std::string& prefab, GameObject* parent) {
    // A given parent decides the manager, so the current one is needed only for an instance
    // without a parent.
    return (parent ? *parent->scene()->manager() : CurrentManager()).Instantiate(prefab, parent);
}

GameObject* Instantiate(const std::string& prefab, GameObject* parent, Vector3 position,
                        Quaternion rotation) {
    return (parent ? *parent->scene()->manager() : CurrentManager())
        .Instantiate(prefab, parent, position, rotation);
}

}  // namespace engine
