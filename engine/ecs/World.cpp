/*
 * Keeps entities in reusable slots and delays the visible effect of component changes until a
 * commit. Disposal takes the handle out of use at once, but filters, component values and the id
 * itself are settled by CommitChanges. New systems groups wait aside until Update awakens them;
 * the update calls then run the groups pass by pass, in key order, with plugin groups last. Live
 * worlds and plugins sit in process-wide lists.
 */
#include "engine/ecs/World.h"

#include <algorithm>

namespace engine::ecs {

namespace detail {
namespace {
// Indexed by component type id. Both globals are constant-initialised, so an id can be taken even
// while other static objects are being constructed.
StoreFactory g_factories[kMaxComponentTypes];
int g_typeCount = 0;
}  // namespace

int NextComponentTypeId(StoreFactory make) {
    if (g_typeCount >= kMaxComponentTypes)
        throw std::length_error("too many component types for one program");
    g_factories[g_typeCount] = make;
    return g_typeCount++;
}
int ComponentTypeCount() {
    return g_typeCount;
}
StoreFactory StoreFactoryOf(int typeId) {
    return g_factories[typeId];
}
}  // namespace detail

namespace {
// Built on first use, so it does not depend on the order in which static objects are constructed.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
std::vector<std::unique_ptr<IWorldPlugin>>& Plugins() {
    static std::vector<std::unique_ptr<IWorldPlugin>> plugins;
    return plugins;
}
}  // namespace

World::World(std::string friendlyName) : friendlyName_(std::move(friendlyName)) {
    static uint64_t nextSerial = 1;
    serial_ = nextSerial++;
    LiveWorlds().push_back(this);
    // Room for a level's entities and those made and let go in play (events, flights), so that a
    // frame of play grows none of the lists it commits through.
    slots_.reserve(kReservedEntities);
    freeIds_.reserve(kReservedEntities);
    disposedSinceCommit_.reserve(kReservedEntities);
    dirty_.reserve(kReservedEntities);
    filters_.reserve(512);
    // Sized rather than reserved, because GetFilter indexes it directly by type id.
    filtersNaming_.resize(kMaxComponentTypes);
}

World::~World() {
    // Systems go first, so their Dispose still finds the plugins' work in place; the world leaves
    // the live list last.
    DisposeSystems();
    for (auto& plugin : Plugins()) plugin->Deinitialize(*this);
    auto& worlds = LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

std::unique_ptr<World> World::Create(std::string friendlyName) {
    auto world = std::make_unique<World>(std::move(friendlyName));
    // Plugins get a fully constructed world that is already in the live list. A plugin added later
    // is not initialised for worlds that exist by then, so register plugins first.
    for (auto& plugin : Plugins()) plugin->Initialize(*world);
    return world;
}

// The oldest world still alive; when it is destroyed, the next oldest takes its place.
World* World::Default() {
    auto& worlds = LiveWorlds();
    return worlds.empty() ? nullptr : worlds.front();
}

void World::AddWorldPlugin(std::unique_ptr<IWorldPlugin> plugin) {
    Plugins().push_back(std::move(plugin));
}
void World::ClearWorldPlugins() {
    Plugins().clear();
}

// ---- entities ----

Entity World::CreateEntity() {
    uint32_t id;
    // The id freed last is reused first. Ids reach this list only at a commit, after the former
    // entity's filters and values have been settled.
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Slot allocates the page if needed, which At below relies on.
        liveGeneration_.Slot(id) = 0;
        // True for the first id of a page: 0, 256, 512 and so on. For id 256, Prepare(257) gives
        // each known store two pages, covering ids up to 511.
        if ((id & (ComponentStore<uint32_t>::kPageSize - 1)) == 0) PrepareStores(id + 1);
    }
    Slot& slot = slots_[id];
    slot.alive = true;
    liveGeneration_.At(id) = slot.generation;
    ++aliveCount_;
    return {id, slot.generation};
}

const World::Slot* World::FindLive(Entity e) const {
    if (e.id >= slots_.size()) return nullptr;
    const Slot& slot = slots_[e.id];
    return (slot.alive && slot.generation == e.generation) ? &slot : nullptr;
}

World::Slot& World::LiveSlot(Entity e) {
    const Slot* slot = FindLive(e);
    if (!slot) throw std::logic_error("entity is disposed or does not belong to this world");
    return const_cast<Slot&>(*slot);
}

bool World::IsDisposed(Entity e) const {
    return FindLive(e) == nullptr;
}

void World::Dispose(Entity e) {
    if (IsDisposed(e)) return;
    Slot& slot = slots_[e.id];
    // The values stay in their stores until the commit, because filters still list this id and a
    // walk may read them.
    slot.pendingRemoval |= slot.mask;
    slot.mask.reset();
    slot.alive = false;
    // Zero marks a dead entity, since no live one has generation 0.
    liveGeneration_.At(e.id) = 0;
    // Old handles stop matching immediately. On wrap-around 0 is skipped, as it means "no entity".
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    --aliveCount_;
    ++disposalCount_;
    disposedSinceCommit_.push_back(e.id);
    MarkDirty(e.id);
}

void World::PrepareStores(uint32_t ids) {
    const int types = detail::ComponentTypeCount();
    if (stores_.size() < static_cast<size_t>(types)) stores_.resize(static_cast<size_t>(types));
    for (int type = 0; type < types; ++type) {
        // The index is the type id, so each store sits where CommitChanges looks for it. Stores
        // already made are only extended.
        auto& store = stores_[static_cast<size_t>(type)];
        if (!store) store = detail::StoreFactoryOf(type)();
        store->Prepare(ids);
    }
}

void World::MarkDirty(uint32_t id) {
    // The flag keeps an id in dirty_ once, however many changes it gets before the commit.
    Slot& slot = slots_[id];
    if (!slot.dirty) {
        slot.dirty = true;
        dirty_.push_back(id);
    }
}

// ---- filters ----

Filter& World::GetFilter(const ComponentMask& include, const ComponentMask& exclude) {
    // Equal masks share one filter. Filters are held by pointer, so the returned reference
    // survives growth of the list.
    for (auto& f : filters_)
        if (f->include() == include && f->exclude() == exclude) return *f;
    auto filter = std::make_unique<Filter>(include, exclude);
    // A new query is made at a system's start: the types known by now get their stores with it.
    PrepareStores(static_cast<uint32_t>(slots_.size()));
    filter->Reserve(std::max<size_t>(slots_.size() * 2, 1024));
    // Entities changed since the last commit are sorted in at the next commit, like every filter's.
    for (uint32_t id = 0; id < slots_.size(); ++id) {
        const Slot& slot = slots_[id];
        if (slot.alive && !slot.dirty && filter->Matches(slot.mask)) filter->Insert(id);
    }
    Filter* made = filter.get();
    filters_.push_back(std::move(filter));
    const ComponentMask& named = made->named_;
    // Listed under excluded types as well: gaining or losing one of those can also move an entity
    // out or in.
    for (size_t type = named._Find_first(); type < named.size(); type = named._Find_next(type))
        filtersNaming_[type].push_back(made);
    // Such a filter can match an entity through types it does not name. If it excludes type 3 and
    // a new entity gets only type 5, the lists by type would never reach it.
    if (made->include().none()) excludeOnlyFilters_.push_back(made);
    return *made;
}

void World::CommitChanges() {
    for (uint32_t id : dirty_) {
        Slot& slot = slots_[id];
        // A fresh number per entity, so a filter reached through several changed types is sorted
        // only once for it.
        const uint64_t visit = ++commitVisit_;
        auto sort = [&](Filter& f) {
            if (f.visit_ == visit) return;
            f.visit_ = visit;
            const bool wanted = slot.alive && f.Matches(slot.mask);
            const bool present = f.Contains(id);
            if (wanted && !present)
                f.Insert(id);
            else if (!wanted && present)
                f.Erase(id);
        };
        // A filter naming none of the changed types matched the entity before exactly as it does
        // now, and holds it accordingly since the last commit.
        const ComponentMask now = slot.alive ? slot.mask : ComponentMask{};
        // Types gained or lost since the last commit: from {1, 3} to {1, 4} gives {3, 4}. A
        // disposed entity counts as having none, so all its committed types show up.
        const ComponentMask changed = now ^ slot.committed;
        for (size_t type = changed._Find_first(); type < changed.size(); type = changed._Find_next(type))
            for (Filter* f : filtersNaming_[type]) sort(*f);
        for (Filter* f : excludeOnlyFilters_) sort(*f);
        // Filters made since the last commit left dirty entities out. If an entity keeps type 1
        // and gains type 2, a new filter on type 1 would not be found through the change.
        for (size_t i = committedFilters_; i < filters_.size(); ++i) sort(*filters_[i]);
        slot.committed = now;
        // Values are cleared after the sorting above, when filters have let go of the entity if it
        // no longer matches.
        if (slot.pendingRemoval.any()) {
            for (size_t type = slot.pendingRemoval._Find_first(); type < slot.pendingRemoval.size();
                 type = slot.pendingRemoval._Find_next(type)) {
                stores_[type]->Erase(id);
            }
            slot.pendingRemoval.reset();
        }
        slot.dirty = false;
    }
    dirty_.clear();
    committedFilters_ = filters_.size();
    // Freed last, so a reused id cannot meet leftovers of its former entity. An id appears here
    // once, since it cannot be reused before this point.
    for (uint32_t id : disposedSinceCommit_) freeIds_.push_back(id);
    disposedSinceCommit_.clear();
}

// ---- systems groups and passes ----

SystemsGroup& World::AddSystemsGroup(int key, std::unique_ptr<SystemsGroup> group) {
    // Waits here until Update starts it. The group is held by pointer, so the returned reference
    // stays valid when it moves to the running list.
    newGroups_.push_back({key, std::move(group)});
    return *newGroups_.back().group;
}

SystemsGroup& World::AddPluginSystemsGroup(std::unique_ptr<SystemsGroup> group) {
    newPlugins_.push_back(std::move(group));
    return *newPlugins_.back();
}

std::vector<SystemsGroup*> World::PendingSystemsGroups() const {
    std::vector<const Group*> sorted;
    sorted.reserve(newGroups_.size());
    for (const auto& g : newGroups_) sorted.push_back(&g);
    // Pointers are sorted, leaving the stored order alone; groups with equal keys keep the order
    // they were added in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Group* a, const Group* b) { return a->key < b->key; });
    std::vector<SystemsGroup*> groups;
    groups.reserve(sorted.size());
    for (const Group* g : sorted) groups.push_back(g->group.get());
    return groups;
}

std::vector<SystemsGroup*> World::SystemsGroups() const {
    std::vector<const Group*> sorted;
    sorted.reserve(running_.size() + newGroups_.size());
    // Running groups go in first, so the stable sort puts them ahead of new ones with the same
    // key, as StartNewGroups does. Plugin groups are not listed.
    for (const auto& g : running_) sorted.push_back(&g);
    for (const auto& g : newGroups_) sorted.push_back(&g);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Group* a, const Group* b) { return a->key < b->key; });
    std::vector<SystemsGroup*> groups;
    groups.reserve(sorted.size());
    for (const Group* g : sorted) groups.push_back(g->group.get());
    return groups;
}

void World::StartNewGroups() {
    // Inserting a group shifts the positions kept in passGroups_, so those lists must be rebuilt.
    if (!newGroups_.empty() || !newPlugins_.empty()) passGroupsStale_ = true;
    if (!newGroups_.empty()) {
        std::stable_sort(newGroups_.begin(), newGroups_.end(),
                         [](const Group& a, const Group& b) { return a.key < b.key; });
        for (auto& g : newGroups_) {
            // Lets this group's OnAwake see pending changes through the filters.
            Commit();
            g.group->AwakeNewSystems();
            // Finds the place after equal keys: with 1, 2, 2, 5 running, a new 2 goes just before
            // the 5.
            auto at = std::upper_bound(running_.begin(), running_.end(), g.key,
                                       [](int key, const Group& r) { return key < r.key; });
            running_.insert(at, std::move(g));
        }
        newGroups_.clear();
    }
    if (!newPlugins_.empty()) {
        for (auto& p : newPlugins_) {
            Commit();
            p->AwakeNewSystems();
            runningPlugins_.push_back(std::move(p));
        }
        newPlugins_.clear();
    }
}

// Game and plugin groups form one index range: with 3 game groups, index 3 is the first plugin
// group. CanUpdate is checked before each group, so a system can stop the rest of a pass.
void World::RunGroupsFrom(size_t at, SystemKind kind, float deltaTime) {
    const size_t games = running_.size();
    for (size_t i = at; i < games + runningPlugins_.size(); ++i) {
        SystemsGroup& g = i < games ? *running_[i].group : *runningPlugins_[i - games];
        if (!CanUpdate) return;
        // Systems added since the last pass are awakened only here, so the other passes never
        // trigger an OnAwake.
        if (kind == SystemKind::PerFrame) g.AwakeNewSystems();
        g.RunPass(kind, deltaTime);
    }
}

void World::RebuildPassGroups() {
    const size_t games = running_.size();
    const size_t all = games + runningPlugins_.size();
    for (int k = 0; k < 4; ++k) {
        auto& list = passGroups_[k];
        list.clear();
        list.reserve(all);
        for (size_t i = 0; i < all; ++i) {
            SystemsGroup* g = i < games ? running_[i].group.get() : runningPlugins_[i - games].get();
            // The position is kept with the group and uses the same numbering as RunGroupsFrom.
            if (!g->List(static_cast<SystemKind>(k)).empty()) list.push_back({g, i});
        }
    }
    passGroupsStale_ = false;
}

void World::RunEveryGroup(SystemKind kind, float deltaTime) {
    RunGroupsFrom(0, kind, deltaTime);
    // Once no system waits for its awakening, a pass needs only the groups with its kind.
    for (const auto& g : running_)
        if (g.group->HasSystemsWaiting()) return;
    for (const auto& p : runningPlugins_)
        if (p->HasSystemsWaiting()) return;
    RebuildPassGroups();
}

void World::FixedUpdate(float fixedDeltaTime) {
    if (systemsDisposed_) return;
    RunPhase(SystemKind::PhysicsStep, fixedDeltaTime);
}

void World::Update(float deltaTime) {
    if (systemsDisposed_) return;
    // Only Update starts groups, so a new group takes no part in physics or late passes before the
    // first Update that follows.
    StartNewGroups();
    RunPhase(SystemKind::PerFrame, deltaTime);
}

void World::LateUpdate(float deltaTime) {
    if (systemsDisposed_) return;
    RunPhase(SystemKind::AfterFrame, deltaTime);
    // Cleanup comes after the whole AfterFrame pass, so those systems have run in each group by
    // then.
    RunPhase(SystemKind::Cleanup, deltaTime);
}

void World::DisposeSystems() {
    if (systemsDisposed_) return;
    // Set before any Dispose runs, so a nested call or the destructor's own call returns at once.
    // Clearing CanUpdate also ends a pass in progress at its next group.
    systemsDisposed_ = true;
    CanUpdate = false;
    for (auto& g : running_) g.group->DisposeSystems();
    // Groups that never started are disposed too, so a system's Dispose must cope with OnAwake not
    // having run.
    for (auto& g : newGroups_) g.group->DisposeSystems();
    for (auto& p : runningPlugins_) p->DisposeSystems();
    for (auto& p : newPlugins_) p->DisposeSystems();
}

}  // namespace engine::ecs
