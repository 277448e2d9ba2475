#pragma once
// Constraints: an object that follows the position or the rotation of source objects, evaluated
// after every script's LateUpdate-time move has been made (in its own LateUpdate, which runs after
// the frame's systems). The result is the weighted mean of the sources, blended with the object's
// own placement by the constraint's weight. A position constraint adds a world-space offset.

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
    Transform* _source = nullptr;
    std::weak_ptr<const void> _alive;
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

    void AddSource(ConstraintSource source) { _sources.push_back(source); }
    void SetSources(std::vector<ConstraintSource> sources) { _sources = std::move(sources); }
    const std::vector<ConstraintSource>& sources() const { return _sources; }
    // Places the object now (LateUpdate calls it every frame).
    void Apply();
    void LateUpdate() override { Apply(); }

  private:
    std::vector<ConstraintSource> _sources;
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

    void AddSource(ConstraintSource source) { _sources.push_back(source); }
    void SetSources(std::vector<ConstraintSource> sources) { _sources = std::move(sources); }
    const std::vector<ConstraintSource>& sources() const { return _sources; }
    void Apply();
    void LateUpdate() override { Apply(); }

  private:
    std::vector<ConstraintSource> _sources;
};

}  // namespace engine
