#pragma once
// Typed entity queries: a system keeps them as fields; the injector builds them on the system's world.

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/ecs/World.h"

namespace Zelvo::Ecs {

using engine::ecs::Entity;

// The include and exclude sets a query's filter is built from.
struct FilterBuilder {
    engine::ecs::ComponentMask include;
    engine::ecs::ComponentMask exclude;

    template <class T>
    FilterBuilder& With() {
        include.set(engine::ecs::ComponentTypeId<T>());
        return *this;
    }
    template <class T>
    FilterBuilder& Without() {
        exclude.set(engine::ecs::ComponentTypeId<T>());
        return *this;
    }
};

class IQuery {
  public:
    virtual ~IQuery() = default;

    const Zelvo::Ecs::FilterBuilder& FilterBuilder() const { return builder_; }
    engine::ecs::Filter* Filter() const { return filter_; }
    engine::ecs::World* World() const { return world_; }
    // False for a query field nobody has built yet (the injector builds those).
    bool IsBuilt() const { return world_ != nullptr; }

    // Each applies to the entities matched at the moment of the call; filters see the result at
    // the next commit.
    template <class T>
    void RemoveComponentForAll() {
        VisitMatched([this](Entity e) { world_->Remove<T>(e); });
    }
    template <class T>
    void SetComponentForAll(const T& value) {
        VisitMatched([this, &value](Entity e) { world_->Set<T>(e, value); });
    }
    void RemoveAllEntities() {
        VisitMatched([this](Entity e) { world_->Dispose(e); });
    }

    // For a system that does nothing while this query matches nothing (and waits for nothing else
    // not named the same way): the passes skip it on such frames. The passes commit before every
    // system, so what the skip reads is what a walk would visit. Call it on the narrowed query.
    void WakeWhenMatching(engine::ecs::ISystem& system) const {
        system.AlsoRunWhen(RequireFilter().SizeWord(), ~uint64_t{0});
    }

    // Calls fn(entity) for each matched, still live entity, in iteration order.
    template <class F>
    void VisitMatched(F&& fn) const {
        const auto& ids = RequireFilter().ids();
        for (size_t i = 0; i < ids.size(); ++i) {
            const uint32_t id = ids[i];
            if (world_->IdAlive(id)) fn(world_->EntityAt(id));
        }
    }

  protected:
    IQuery() = default;
    explicit IQuery(engine::ecs::World& world) : world_(&world) {}

    // Inline on every walk; the throw is out of line.
    const engine::ecs::Filter& RequireFilter() const {
        if (!filter_) NoFilter();
        return *filter_;
    }
    [[noreturn]] static void NoFilter();
    void Rebuild() { filter_ = &world_->GetFilter(builder_.include, builder_.exclude); }
    void RequireWorld() const {
        if (!world_) throw std::logic_error("query is not built on a world");
    }

    Zelvo::Ecs::FilterBuilder builder_;
    engine::ecs::Filter* filter_ = nullptr;
    engine::ecs::World* world_ = nullptr;
};

// Query<T0, ..., T5>: entities with every named component; ForEach hands out references.
// Query<> is the bare query: it has no filter until With or Without narrows it.
template <class... Ts>
class Query : public IQuery {
    static_assert(sizeof...(Ts) <= 6, "a query names at most six component types");

  public:
    using ForeachFunction = void (*)(Entity, Ts&...);

    Query() = default;
    explicit Query(engine::ecs::World& world) : IQuery(world), stashes_{&world.GetStash<Ts>()...} {
        if constexpr (sizeof...(Ts) > 0) {
            (builder_.With<Ts>(), ...);
            Rebuild();
        }
    }

    template <class T>
    Query& With() {
        RequireWorld();
        builder_.With<T>();
        Rebuild();
        return *this;
    }
    template <class T>
    Query& Without() {
        RequireWorld();
        builder_.Without<T>();
        Rebuild();
        return *this;
    }

    // fn(Entity, Ts&...) for every matched entity. Takes any callable so the walk inlines.
    template <class F>
    void ForEach(F&& fn) {
        ForEachImpl(fn, std::index_sequence_for<Ts...>{});
    }

  private:
    // Filters list ids mostly in ascending runs (entities created together), and every store pages
    // values by id the same way, so a run inside one page is walked by plain pointer steps.
    template <class F, size_t... I>
    void ForEachImpl(F& fn, std::index_sequence<I...>) {
        const auto& list = RequireFilter().ids();
        const uint32_t* ids = list.data();
        const size_t n = list.size();
        const engine::ecs::World& world = *world_;
        const bool ascending = filter_->ascending();
        constexpr uint32_t kPageMask = engine::ecs::ComponentStore<int>::kPageSize - 1;
        size_t i = 0;
        while (i < n) {
            const uint32_t first = ids[i];
            // An id whose neighbour does not follow it (most of the walks of one entity) is visited
            // as a run of one without the run's bookkeeping.
            if (i + 1 == n || ids[i + 1] != first + 1 || (first & kPageMask) == kPageMask) {
                const uint32_t generation = *world.LiveGenerationsFrom(first);
                if (generation != 0) fn(Entity{first, generation}, std::get<I>(stashes_)->At(first)...);
                ++i;
                continue;
            }
            const uint32_t roomInPage = kPageMask - (first & kPageMask) + 1;
            const uint32_t limit = static_cast<uint32_t>(std::min<size_t>(roomInPage, n - i));
            // Short runs are common (sparse matches), so step a few ids before bisecting.
            uint32_t run = 1;
            while (run < limit && run < 8 && ids[i + run] == first + run) ++run;
            if (run == 8 && ascending) {
                // Strictly ascending ids: ids[i + r] == first + r holds for a prefix of r; bisect it.
                uint32_t lo = run, hi = limit;
                while (lo < hi) {
                    const uint32_t mid = (lo + hi + 1) / 2;
                    if (ids[i + mid - 1] == first + mid - 1)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                run = lo;
            } else if (run == 8) {
                while (run < limit && ids[i + run] == first + run) ++run;
            }
            [[maybe_unused]] auto bases = std::make_tuple(&std::get<I>(stashes_)->At(first)...);
            const uint32_t* generations = world.LiveGenerationsFrom(first);
            uint32_t dead = 0;
            for (uint32_t k = 0; k < run; ++k) dead += generations[k] == 0 ? 1u : 0u;
            uint32_t k = 0;
            if (dead == 0) {
                // Nobody in the run is dead, and as long as the body disposes nobody (the compiler
                // can see that for plain bodies) no check is needed.
                const uint64_t disposals = world.disposalCount();
                for (; k < run && world.disposalCount() == disposals; ++k)
                    fn(Entity{first + k, generations[k]}, std::get<I>(bases)[k]...);
            }
            for (; k < run; ++k) {
                const uint32_t generation = generations[k];
                if (generation != 0) fn(Entity{first + k, generation}, std::get<I>(bases)[k]...);
            }
            i += run;
        }
    }

    std::tuple<engine::ecs::ComponentStore<Ts>*...> stashes_{};
};

// Helpers on any query.
struct QueryExtensions {
    template <class T>
    static void RemoveComponentForAll(IQuery& q) {
        q.RemoveComponentForAll<T>();
    }
    template <class T>
    static void SetComponentForAll(IQuery& q, const T& value) {
        q.SetComponentForAll<T>(value);
    }
    static void RemoveAllEntities(IQuery& q) { q.RemoveAllEntities(); }

    static bool IsEmpty(const IQuery& q) { return FirstOrDefault(q).IsNull(); }
    static int GetLengthSlow(const IQuery& q);
    static Entity First(const IQuery& q);
    // The null entity when nothing matches. Systems ask it of many queries each frame, most of
    // them empty, so it is inline; the first live entry is almost always the first entry.
    static Entity FirstOrDefault(const IQuery& q) {
        const engine::ecs::Filter* filter = q.Filter();
        if (!filter) NoFilter();
        for (uint32_t id : filter->ids())
            if (q.World()->IdAlive(id)) return q.World()->EntityAt(id);
        return {};
    }
    // Position in iteration order; a negative index gives the null entity, one past the end throws.
    static Entity GetEntity(const IQuery& q, int index);

  private:
    [[noreturn]] static void NoFilter();
};

}  // namespace Zelvo::Ecs
