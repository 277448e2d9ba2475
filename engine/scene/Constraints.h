#pragma once
// Constraints: an object that follows the position or the rotation of source objects, evaluated
// after every script's LateUpdate-time move has been made (in its own LateUpdate, which runs after
// the frame's systems). The result is the weighted mean of the sources, blended with the object's
// own placement by the constraint's weight. A position constraint adds a world-space offset.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

// A source object and its weight. The source may be destroyed before the follower: from then on
// it counts as absent and the follower keeps its last placement.
class ConstraintSource {
  public:
    ConstraintSource() = default;
    ConstraintSource(Transform* source, float weight = 1);
    // Null once the source object is gone.
    Transform* sourceTransform() const { return _alive.expired() ? nullptr : _source; }
    float weight = 1;

  private:
    // Constraints skip the lifetime check while no object was freed since their last one.
    friend class PositionConstraint;
    friend class RotationConstraint;
    Transform* _source = nullptr;
    std::weak_ptr<const void> _alive;
};

// Whether nothing a constraint reads changed since it last found everything as its last placement
// left it, without reading the transforms' placements: no object was freed, and neither the
// follower nor a source has a newer stamp (Transform::lastChange). The follower's stamp moves at
// every write to it, and like the sources' at the first change above it after its parent was read.
class NothingMoved {
  public:
    bool Holds(const Transform* follower) const;
    bool Unmoved(const Transform* source) const;  // a source read when Note was called
    void Note();  // everything, the follower's parent included, was read and found unchanged just now
    void Forget() { _noted = false; }

  private:
    uint64_t _at = 0;
    uint64_t _freed = 0;
    bool _noted = false;
};

class PositionConstraint : public Component {
  public:
    float weight = 1;
    bool constraintActive = false;
    Vector3 translationOffset{0, 0, 0};

    template <class V>
    void Visit(V& v) {
        v("weight", weight);
        v("constraintActive", constraintActive);
        v("translationOffset", translationOffset);
    }

    void AddSource(ConstraintSource source);
    void SetSources(std::vector<ConstraintSource> sources);
    const std::vector<ConstraintSource>& sources() const { return _sources; }
    // Places the object now (LateUpdate calls it every frame).
    void Apply();
    void LateUpdate() override { Apply(); }

  private:
    // Whether no source read by the last full check moved since _still was noted.
    bool SourcesUnmoved() const;
    // Apply's placement, from one source at full weight or from any others.
    void ApplyOne(Transform* t);
    void ApplyMany(Transform* t);

    // What an idle call reads, first: next to the fields above.
    Vector3 _placedOffset{0, 0, 0};
    NothingMoved _still;
    std::vector<ConstraintSource> _sources;
    std::vector<uint32_t> _sourceVersions;  // 0 for a source gone or weightless
    uint64_t _versionsFreed = UINT64_MAX;   // GameObject::freedCount() when they were taken
    Vector3 _placed{0, 0, 0};               // the local position the last placement wrote
    uint32_t _parentVersion = 0;
    const Transform* _parent = nullptr;
    bool _hasPlaced = false;
};

class RotationConstraint : public Component {
  public:
    float weight = 1;
    bool constraintActive = false;

    template <class V>
    void Visit(V& v) {
        v("weight", weight);
        v("constraintActive", constraintActive);
    }

    void AddSource(ConstraintSource source) {
        _sources.push_back(source);
        _hasPlaced = false;
        _still.Forget();
        _pickedFreed = UINT64_MAX;
    }
    void SetSources(std::vector<ConstraintSource> sources) {
        _sources = std::move(sources);
        _hasPlaced = false;
        _still.Forget();
        _pickedFreed = UINT64_MAX;
    }
    const std::vector<ConstraintSource>& sources() const { return _sources; }
    void Apply();
    void LateUpdate() override { Apply(); }

  private:
    NothingMoved _still;  // what an idle call reads, first: next to the fields above
    std::vector<ConstraintSource> _sources;
    // The first live weighted source, as found when GameObject::freedCount() was _pickedFreed.
    const Transform* _picked = nullptr;
    uint64_t _pickedFreed = UINT64_MAX;
    // What the last full placement read and wrote: while none of it changed, placing again would
    // write the very same rotation, so Apply leaves the object alone.
    const Transform* _source = nullptr;
    const Transform* _parent = nullptr;
    uint32_t _sourceVersion = 0;
    uint32_t _parentVersion = 0;
    Quaternion _placed;
    bool _hasPlaced = false;
};

}  // namespace engine
