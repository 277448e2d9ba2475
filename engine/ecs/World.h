#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/ComponentStore.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/SystemsGroup.h"
#include "engine/ecs/WorldContext.h"

namespace engine::ecs {

class World;

// Runs on every world when it is created (the event hub and the tween systems plug in this way).
class IWorldPlugin {
  public:
    virtual ~IWorldPlugin() = default;
    virtual void Initialize(World& world) = 0;
    virtual void Deinitialize(World& world) { (void)world; }
};

// Iteration rules: what code may do to the world while it walks a filter, and when it shows.
//
// | change during a walk          | takes effect                  | seen by filters                 |
// |-------------------------------|-------------------------------|---------------------------------|
// | Set / Add a component         | at once (Has, Get see it)     | at the next Commit()            |
// | Remove a component            | Has is false at once; a walk  | at the next Commit(), when the  |
// |                               | still hands out the old value | value is dropped                |
// | Create an entity              | at once                       | at the next Commit()            |
// | Dispose an entity             | at once (IsDisposed, Has)     | skipped at once; removed and id |
// |                               |                               | recycled at the next Commit()   |
//
// References handed out by a walk stay valid until the next Commit(). The frame passes commit
// before and after every system, so within one system update a query visits exactly what matched
// at the last commit.
class World {
  public:
    explicit World(std::string friendlyName = "Default World");
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates a world and runs every registered plugin on it.
    static std::unique_ptr<World> Create(std::string friendlyName = "Default World");
    // The first live world, or null when there is none.
    static World* Default();
    static void AddWorldPlugin(std::unique_ptr<IWorldPlugin> plugin);
    static void ClearWorldPlugins();

    const std::string& friendlyName() const { return friendlyName_; }
    // Unique per world for the whole run: a new world may reuse a dead one's address.
    uint64_t serial() const { return serial_; }
    bool CanUpdate = true;

    // Data kept with this world and dropped with it (event hub, services, ...).
    WorldContext& context() const { return context_; }
    // The system whose awake or update is running or last threw; null between passes.
    const ISystem* runningSystem() const { return runningSystem_; }
    void SetRunningSystem(const ISystem* system) { runningSystem_ = system; }

    // --- entities and components ---
    Entity CreateEntity();
    void Dispose(Entity e);
    bool IsDisposed(Entity e) const;
    bool IsAlive(Entity e) const { return !IsDisposed(e); }
    size_t AliveCount() const { return aliveCount_; }

    template <class T>
    T& Add(Entity e, T value = T{});  // an entity that already has T is an error
    template <class T>
    T& Set(Entity e, T value);  // adds or overwrites
    template <class T>
    T& Get(Entity e);  // an entity without T is an error
    template <class T>
    T* TryGet(Entity e);
    template <class T>
    bool Has(Entity e) const;
    template <class T>
    bool Remove(Entity e);  // false when the entity had no T
    template <class T>
    ComponentStore<T>& GetStash();

    const ComponentMask& ComponentsOf(Entity e) const { return slots_[e.id].mask; }
    // The handle of a live entity id, as filters store only ids.
    Entity EntityAt(uint32_t id) const { return {id, liveGeneration_.At(id)}; }
    bool IdAlive(uint32_t id) const { return liveGeneration_.At(id) != 0; }
    // The generations of ids `id` up to the end of its page, 0 for a free or disposed id. Pages
    // never move, so the pointer stays good while a walk creates entities.
    const uint32_t* LiveGenerationsFrom(uint32_t id) const { return &liveGeneration_.At(id); }
    // Grows with every disposal: a walk that sees it unchanged knows no entity died meanwhile.
    uint64_t disposalCount() const { return disposalCount_; }

    // --- filters ---
    // Filters are shared by identical include/exclude sets and live as long as the world.
    Filter& GetFilter(const ComponentMask& include, const ComponentMask& exclude);
    // Cheap when nothing changed, which is most of the commits between systems.
    void Commit() {
        if (!dirty_.empty()) CommitChanges();
    }
    bool HasPendingChanges() const { return !dirty_.empty(); }

    // --- systems groups ---
    std::unique_ptr<SystemsGroup> CreateSystemsGroup() { return std::make_unique<SystemsGroup>(*this); }
    // Registered groups start (their systems are awakened) at the next frame pass.
    SystemsGroup& AddSystemsGroup(int key, std::unique_ptr<SystemsGroup> group);
    SystemsGroup& AddPluginSystemsGroup(std::unique_ptr<SystemsGroup> group);
    // Groups registered but not yet started, in key order (what injection walks at scene start).
    std::vector<SystemsGroup*> PendingSystemsGroups() const;
    // Every game group, started or not, in key order (plugin groups apart).
    std::vector<SystemsGroup*> SystemsGroups() const;

    // The three passes the host drives; see the frame loop of the installer.
    void FixedUpdate(float fixedDeltaTime);
    void Update(float deltaTime);
    // After-frame systems, then cleanup systems.
    void LateUpdate(float deltaTime);

    // Disposes every group (calling Dispose on every system) and stops updates. Idempotent.
    void DisposeSystems();
    // Told by a group of this world when a system joins it: the passes look again at which groups
    // have systems of each kind.
    void NoteSystemAdded() { passGroupsStale_ = true; }

  private:
    static constexpr size_t kReservedEntities = 2048;
    struct Slot {
        ComponentMask mask;            // components the entity has now
        ComponentMask committed;       // what filters saw at the last commit; none once disposed
        ComponentMask pendingRemoval;  // values to drop at the next commit
        uint32_t generation = 1;
        bool alive = false;
        bool dirty = false;
    };
    struct Group {
        int key;
        std::unique_ptr<SystemsGroup> group;
    };

    Slot& LiveSlot(Entity e);
    const Slot* FindLive(Entity e) const;
    void MarkDirty(uint32_t id);
    // Every component type known to the program gets its store, with a page for each id below
    // `ids`: setting a component on an entity in use allocates nothing.
    void PrepareStores(uint32_t ids);
    template <class T>
    ComponentStore<T>& Store(int typeId);
    void CommitChanges();
    void StartNewGroups();
    void RunPhase(SystemKind kind, float deltaTime) {
        if (passGroupsStale_) {
            RunEveryGroup(kind, deltaTime);
            return;
        }
        for (const PassGroup& p : passGroups_[static_cast<int>(kind)]) {
            if (!CanUpdate) return;
            p.group->RunPass(kind, deltaTime);
            // A system joined some group: the rest of the pass visits every group as before.
            if (passGroupsStale_) {
                RunGroupsFrom(p.order + 1, kind, deltaTime);
                return;
            }
        }
    }
    void RunEveryGroup(SystemKind kind, float deltaTime);
    // Every started group in pass order, from the `at`th on: game groups by key, then plugins.
    void RunGroupsFrom(size_t at, SystemKind kind, float deltaTime);
    void RebuildPassGroups();

    std::string friendlyName_;
    uint64_t serial_;
    mutable WorldContext context_;  // before the groups: their systems may use it until they go
    const ISystem* runningSystem_ = nullptr;
    std::vector<Slot> slots_;
    // Generation of each live id, 0 for a free or disposed id: what a query walk reads.
    ComponentStore<uint32_t> liveGeneration_;
    std::vector<uint32_t> freeIds_;
    std::vector<uint32_t> disposedSinceCommit_;
    std::vector<uint32_t> dirty_;
    size_t aliveCount_ = 0;
    uint64_t disposalCount_ = 0;
    std::vector<std::unique_ptr<IComponentStore>> stores_;
    std::vector<std::unique_ptr<Filter>> filters_;
    // A commit looks, for each changed entity, only at the filters naming a type that changed,
    // those that match on exclusions alone (an entity with no components at all), and those made
    // since the last commit.
    std::vector<std::vector<Filter*>> filtersNaming_;  // by component type
    std::vector<Filter*> excludeOnlyFilters_;
    size_t committedFilters_ = 0;
    uint64_t commitVisit_ = 0;

    std::vector<Group> running_;    // sorted by key
    std::vector<Group> newGroups_;  // registered, not yet started
    std::vector<std::unique_ptr<SystemsGroup>> runningPlugins_;
    std::vector<std::unique_ptr<SystemsGroup>> newPlugins_;
    // Per kind, the started groups with systems of that kind and their place in pass order: most
    // groups have none of most kinds. Stale while a group started or got a system since, and
    // while a system waits for its awakening; the passes then visit every group.
    struct PassGroup {
        SystemsGroup* group;
        size_t order;
    };
    std::vector<PassGroup> passGroups_[4];
    bool passGroupsStale_ = true;
    bool systemsDisposed_ = false;
};

// ---- template members ----

template <class T>
ComponentStore<T>& World::Store(int typeId) {
    if (typeId >= static_cast<int>(stores_.size()) || !stores_[typeId])
        PrepareStores(static_cast<uint32_t>(slots_.size()));
    return static_cast<ComponentStore<T>&>(*stores_[typeId]);
}

template <class T>
ComponentStore<T>& World::GetStash() {
    return Store<T>(ComponentTypeId<T>());
}

template <class T>
T& World::Add(Entity e, T value) {
    const int type = ComponentTypeId<T>();
    Slot& slot = LiveSlot(e);
    if (slot.mask.test(type)) throw std::logic_error("entity already has the component being added");
    return Set<T>(e, std::move(value));
}

template <class T>
T& World::Set(Entity e, T value) {
    const int type = ComponentTypeId<T>();
    Slot& slot = LiveSlot(e);
    T& stored = Store<T>(type).Slot(e.id);
    stored = std::move(value);
    if (!slot.mask.test(type)) {
        slot.mask.set(type);
        slot.pendingRemoval.reset(type);
        MarkDirty(e.id);
    }
    return stored;
}

template <class T>
T& World::Get(Entity e) {
    const int type = ComponentTypeId<T>();
    Slot& slot = LiveSlot(e);
    if (!slot.mask.test(type)) throw std::logic_error("entity has no such component");
    return Store<T>(type).At(e.id);
}

template <class T>
T* World::TryGet(Entity e) {
    const int type = ComponentTypeId<T>();
    const Slot* slot = FindLive(e);
    if (!slot || !slot->mask.test(type)) return nullptr;
    return &Store<T>(type).At(e.id);
}

template <class T>
bool World::Has(Entity e) const {
    const Slot* slot = FindLive(e);
    return slot && slot->mask.test(ComponentTypeId<T>());
}

template <class T>
bool World::Remove(Entity e) {
    const int type = ComponentTypeId<T>();
    Slot& slot = LiveSlot(e);
    if (!slot.mask.test(type)) return false;
    slot.mask.reset(type);
    slot.pendingRemoval.set(type);
    MarkDirty(e.id);
    return true;
}

}  // namespace engine::ecs
