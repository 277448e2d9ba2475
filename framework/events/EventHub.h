#pragma once
// One-frame events: what is sent during frame N becomes visible at the end of frame N and is
// dropped at the end of frame N+1, so every reader of frame N+1 sees the same events.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"

namespace Zelvo::Ecs::EventSystem {

// Marker base of every event record.
struct IEvent {};

struct EventIdCounter {
    static inline int Counter = 0;
};

// An event type's slot, taken the first time any code touches the type; the same for every world.
template <class T>
struct EventId {
    static int id() {
        static const int value = EventIdCounter::Counter++;
        return value;
    }
};

class EventHub {
  public:
    static constexpr int MaxNumberOfEvents = 64;

    template <class T>
    void SendEvent(const T& e) {
        const int id = SlotOf<T>();
        Lists<T>(id).waiting->items.push_back(e);
        sent_ |= uint64_t{1} << id;
    }
    // Listening makes the type's lists, with room for a few events, so that the first one sent in
    // play grows nothing.
    template <class T>
    bool HasEvent() const {
        return Visible<T>(SlotOf<T>());
    }
    // The events of this type visible in this frame, in sending order. Sending more of the same
    // type while walking it is safe: new events go to the waiting list.
    template <class T>
    const std::vector<T>& ListenEvent() const {
        const int id = SlotOf<T>();
        // A quiet type answers from the masks, without touching its lists in memory.
        if (!Visible<T>(id)) return kNoEvents<T>;
        return Lists<T>(id).visible->items;
    }

    // The mask of these event types' slots, for AnyVisible. Makes their lists as listening does,
    // so a system that skips its listening on quiet frames still grows nothing in play.
    template <class... T>
    uint64_t MaskOf() const {
        return (BitOf<T>() | ...);
    }
    // Whether any event of the masked types is visible in this frame: lets a system that only
    // answers events return at once on a quiet frame.
    bool AnyVisible(uint64_t mask) const { return (visible_ & mask) != 0; }
    // The word AnyVisible reads; it stays at this address as long as the hub.
    const uint64_t* VisibleTypes() const { return &visible_; }
    // The slots with events sent this frame, a word that also stays with the hub.
    const uint64_t* SentTypes() const { return &sent_; }

    // Ends the frame: each slot's waiting list becomes visible, the old visible list is cleared and
    // waits. Nothing is copied or allocated.
    void DispatchEvents();

  private:
    struct IList {
        virtual ~IList() = default;
        virtual void Clear() = 0;
    };
    template <class T>
    struct List final : IList {
        std::vector<T> items;
        void Clear() override { items.clear(); }
    };
    template <class T>
    struct Pair {
        List<T>* waiting;
        List<T>* visible;
    };

    template <class T>
    static int SlotOf() {
        const int id = EventId<T>::id();
        if (id >= MaxNumberOfEvents)
            throw std::out_of_range("event type has no slot in the hub: raise MaxNumberOfEvents");
        return id;
    }
    static constexpr size_t kReservedEvents = 8;
    template <class T>
    uint64_t BitOf() const {
        const int id = SlotOf<T>();
        Lists<T>(id);
        return uint64_t{1} << id;
    }

    template <class T>
    Pair<T> Lists(int id) const {
        if (!waitingEvents[id]) {
            for (auto* slot : {&waitingEvents[id], &events[id]}) {
                auto list = std::make_unique<List<T>>();
                list->items.reserve(kReservedEvents);
                *slot = std::move(list);
            }
            made_ |= uint64_t{1} << id;
        }
        return {static_cast<List<T>*>(waitingEvents[id].get()), static_cast<List<T>*>(events[id].get())};
    }
    // Whether the type has events visible; makes its lists on the first touch, as listening does.
    // A slot's visible bit is set exactly while its visible list holds events.
    template <class T>
    bool Visible(int id) const {
        if (((made_ >> id) & 1) == 0) Lists<T>(id);
        return ((visible_ >> id) & 1) != 0;
    }
    template <class T>
    static inline const std::vector<T> kNoEvents{};

    static_assert(MaxNumberOfEvents <= 64, "a slot is a bit of the masks below");
    // Slots with events sent this frame, and with events visible this frame: the end of the frame
    // turns over only those.
    uint64_t sent_ = 0;
    uint64_t visible_ = 0;
    // Slots whose lists are made.
    mutable uint64_t made_ = 0;
    // Made on first use, which a const reader may be.
    mutable std::array<std::unique_ptr<IList>, MaxNumberOfEvents> waitingEvents;
    mutable std::array<std::unique_ptr<IList>, MaxNumberOfEvents> events;
};

// Which hub belongs to which world. The hub is kept in the world's own context, so it goes with
// the world and a new world at the same address never finds an old hub.
class EventHubWorldMapping {
  public:
    static void AddWorld(engine::ecs::World& world);
    static EventHub& GetEventHub(const engine::ecs::World& world) {
        if (EventHub* hub = world.context().Find<EventHub>()) return *hub;
        NoHub(world);
    }
    static void RemoveWorld(const engine::ecs::World& world);
    // Nothing outlives its world any more; kept for the program-start sequence.
    static void ClearWorldMapping() {}

  private:
    [[noreturn]] static void NoHub(const engine::ecs::World& world);
};

// The end-of-frame swap; the last system of every frame.
class EventCleanupSystem final : public engine::ecs::ICleanupSystem {
  public:
    // With nothing sent and nothing visible the swap would change nothing: the passes skip it.
    void OnAwake() override {
        const EventHub& hub = EventHubWorldMapping::GetEventHub(*World);
        RunOnlyWhen(hub.SentTypes(), ~uint64_t{0});
        AlsoRunWhen(hub.VisibleTypes(), ~uint64_t{0});
    }
    void OnUpdate(float) override { EventHubWorldMapping::GetEventHub(*World).DispatchEvents(); }
};

// Gives every new world its hub and its cleanup group.
class EventSystemPlugin final : public engine::ecs::IWorldPlugin {
  public:
    // Called once at program start.
    static void AddPlugin();
    void Initialize(engine::ecs::World& world) override;
    // The hub goes with its world: a later world at the same address must not inherit its events.
    void Deinitialize(engine::ecs::World& world) override { EventHubWorldMapping::RemoveWorld(world); }
};

struct WorldExtensions {
    static Zelvo::Ecs::EventSystem::EventHub& EventHub(const engine::ecs::World& world) {
        return EventHubWorldMapping::GetEventHub(world);
    }
};

// For a system whose update does nothing on a frame without one of these event types visible:
// the frame passes skip it on such frames. Call it once the system belongs to its world (its
// OnAwake, say); the hub lives as long as the world, so the word it reads does too.
template <class... T>
void RunOnlyOnEvents(engine::ecs::ISystem& system) {
    const EventHub& hub = EventHubWorldMapping::GetEventHub(*system.World);
    system.RunOnlyWhen(hub.VisibleTypes(), hub.MaskOf<T...>());
}

template <class T>
void SendEvent(const engine::ecs::World& world, const T& e) {
    EventHubWorldMapping::GetEventHub(world).SendEvent(e);
}
template <class T>
bool HasEvent(const engine::ecs::World& world) {
    return EventHubWorldMapping::GetEventHub(world).HasEvent<T>();
}
template <class T>
const std::vector<T>& ListenEvent(const engine::ecs::World& world) {
    return EventHubWorldMapping::GetEventHub(world).ListenEvent<T>();
}

}  // namespace Zelvo::Ecs::EventSystem
