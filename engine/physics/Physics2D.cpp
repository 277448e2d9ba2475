#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/GameObject.h"

namespace engine::physics {
namespace {

std::vector<Physics2D*>& Alive() {
    static std::vector<Physics2D*> alive;
    return alive;
}

constexpr size_t kMaxQueryHits = 64;

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

Physics2D::Physics2D(Vector2 gravity) : _world(gravity) {
    _listeners.reserve(16);
    _attachScratch.reserve(64);
    Alive().push_back(this);
}

Physics2D::~Physics2D() {
    for (Collider2D* c : _colliders) c->Forget();
    for (Rigidbody2D* b : _bodies) b->Forget();
    std::erase(Alive(), this);
}

// Making A and then B gives B; once B is destroyed, A is current again for components enabled from
// then on.
Physics2D* Physics2D::Current() {
    return Alive().empty() ? nullptr : Alive().back();
}

void Physics2D::Register(Rigidbody2D* body) {
    _bodies.push_back(body);
}
void Physics2D::Unregister(Rigidbody2D* body) {
    std::erase(_bodies, body);
}
void Physics2D::Register(Collider2D* collider) {
    _colliders.push_back(collider);
}
void Physics2D::Unregister(Collider2D* collider) {
    std::erase(_colliders, collider);
}

Collider2D* Physics2D::ColliderOf(ColliderId id) const {
    return static_cast<Collider2D*>(_world.colliderUserData(id));
}

void Physics2D::Step(float dt) {
    // Bodies and colliders follow their objects' placements and layers: with no transform gone
    // stale and no layer changed since the last look, none of them has anything to take.
    const uint64_t placements = Transform::placementChanges(), layers = GameObject::layerChanges();
    // Most of them have nothing new at most steps: that is looked at here, in line, and only those
    // with something to take are called. Every built collider took its object's layer at the last
    // look or when it was built since, so with no layer changed its layer needs no look; and one
    // not relayered has only its move left to take.
    // A registered body or collider is on an object (it was switched on there), so its transform is
    // taken from the object without asking whether it has one.
    if (placements != _seenPlacements || layers != _seenLayers) {
        for (Rigidbody2D* b : _bodies) {
            if (b->gameObject()->transform()->version() != b->_seenVersion) b->SyncFromTransform();
        }
        const bool layersChanged = layers != _seenLayers;
        // Taking news builds shapes in the world but never adds or removes a collider here.
        for (Collider2D* c : _colliders) {
            if (c->_parked) continue;
            const bool relayered = layersChanged && c->_collider && c->layer() != c->_layer;
            if (relayered) {
                c->SyncFromTransform();
                continue;
            }
            const uint32_t v = c->gameObject()->transform()->version();
            if (v != c->_seenVersion) c->TakeMove(v);
        }
        _seenPlacements = placements;
        _seenLayers = layers;
    }
    _world.Step(dt);
    for (Rigidbody2D* b : _bodies) {
        Vector2 p;
        float degrees;
        if (_world.AwakeDynamicPlacement(b->_body, p, degrees)) b->SyncToTransform(p, degrees);
    }
    for (const TriggerEvent& e : _world.triggerEvents()) {
        Collider2D* trigger = ColliderOf(e.trigger);
        Collider2D* other = ColliderOf(e.other);
        if (!trigger || !other) continue;
        Deliver(*trigger, *other, e.phase);
        // A listener may have switched either collider off meanwhile; the other side still hears.
        Deliver(*other, *trigger, e.phase);
    }
}

void Collider2D::ListenerCache::AppendTo(const GameObject& o, std::vector<ITriggerListener*>& out) {
    // The lifetime tells a new object from a dead one at the same address; while no object at all
    // was freed since the last look, the one at this address is the same.
    const uint64_t freed = GameObject::freedCount();
    if (object != &o || componentsVersion != o.componentsVersion() || (freed != freedAt && alive.expired())) {
        object = &o;
        alive = o.lifetime();
        componentsVersion = o.componentsVersion();
        count = 0;
        for (const auto& c : o.components()) {
            auto* l = dynamic_cast<ITriggerListener*>(c.get());
            if (!l) continue;
            if (count == kKept) {
                count = -1;
                break;
            }
            listeners[count++] = l;
        }
    }
    freedAt = freed;
    if (count < 0) {
        o.GetComponents<ITriggerListener>(out);
        return;
    }
    out.insert(out.end(), listeners, listeners + count);
}

void Physics2D::Deliver(Collider2D& self, Collider2D& other, TriggerPhase phase) {
    GameObject* object = self.gameObject();
    if (!object || !object->activeInHierarchy()) return;
    _listeners.clear();
    self._objectListeners.AppendTo(*object, _listeners);
    Rigidbody2D* rb = self.attachedRigidbody();
    if (rb && rb->gameObject() != object && rb->gameObject()->activeInHierarchy()) {
        self._bodyListeners.AppendTo(*rb->gameObject(), _listeners);
    }
    for (ITriggerListener* l : _listeners) {
        switch (phase) {
            case TriggerPhase::Enter:
                l->OnTriggerEnter2D(other);
                break;
            case TriggerPhase::Stay:
                l->OnTriggerStay2D(other);
                break;
            case TriggerPhase::Exit:
                l->OnTriggerExit2D(other);
                break;
        }
    }
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, uint32_t layerMask) const {
    RayHit raw[kMaxQueryHits];
    // At most 64 hits are returned, however large results is: 100 slots still ask for 64.
    size_t want = std::min(results.size(), kMaxQueryHits);
    int n = _world.Raycast(origin, direction, distance, layerMask, std::span(raw, want));
    int out = 0;
    for (int i = 0; i < n; ++i) {
        Collider2D* c = ColliderOf(raw[i].collider);
        // Hits without a component are skipped and the rest closed up, so three raw hits with the
        // middle one skipped return 2, and slots past the count are left as they were.
        if (!c) continue;
        results[static_cast<size_t>(out++)] = {
            c, c->attachedRigidbody(), raw[i].point, raw[i].normal, raw[i].distance, raw[i].fraction};
    }
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) const {
    RaycastHit2D hit[1];
    // An empty hit converts to false, so callers can test the result directly.
    return RaycastNonAlloc(origin, direction, hit, distance, layerMask) > 0 ? hit[0] : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    Collider2D* one[1];
    return OverlapPointNonAlloc(point, one, layerMask) > 0 ? one[0] : nullptr;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, uint32_t layerMask) const {
    ColliderId raw[kMaxQueryHits];
    // Limited to 64 colliders as in RaycastNonAlloc, and an empty span leaves no room for any.
    int n = _world.OverlapPointAll(point, layerMask, std::span(raw, std::min(results.size(), kMaxQueryHits)));
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (Collider2D* c = ColliderOf(raw[i])) results[static_cast<size_t>(out++)] = c;
    }
    return out;
}

}  // namespace engine::physics
