#include "engine/scene/Constraints.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool NothingMoved::Holds(const Transform* follower) const {
    // The freed count first: while it stands, the noted sources are alive.
    return _noted && _freed == GameObject::freedCount() && follower->lastChange() <= _at;
}

bool NothingMoved::Unmoved(const Transform* source) const {
    return source->lastChange() <= _at;
}

void NothingMoved::Note() {
    _at = Transform::placementChanges();
    _freed = GameObject::freedCount();
    _noted = true;
}

ConstraintSource::ConstraintSource(Transform* source, float weight) : weight(weight), _source(source) {
    if (source && source->gameObject()) _alive = source->gameObject()->lifetime();
}

void PositionConstraint::AddSource(ConstraintSource source) {
    _sources.push_back(source);
    _sourceVersions.assign(_sources.size(), 0);
    _versionsFreed = UINT64_MAX;
    _hasPlaced = false;
    _still.Forget();
}

void PositionConstraint::SetSources(std::vector<ConstraintSource> sources) {
    _sources = std::move(sources);
    _sourceVersions.assign(_sources.size(), 0);
    _versionsFreed = UINT64_MAX;
    _hasPlaced = false;
    _still.Forget();
}

bool PositionConstraint::SourcesUnmoved() const {
    for (size_t i = 0; i < _sources.size(); ++i)
        if (_sourceVersions[i] != 0 && !_still.Unmoved(_sources[i]._source)) return false;
    return true;
}

// One source at full weight (every shadow): the steps of ApplyMany with its sum of one, straight.
void PositionConstraint::ApplyOne(Transform* t) {
    ConstraintSource& s = _sources.front();
    uint32_t& noted = _sourceVersions.front();
    const Transform* parent = t->parent();
    const uint64_t freed = GameObject::freedCount();
    const Transform* source = s.weight <= 0             ? nullptr
                              : freed == _versionsFreed ? (noted != 0 ? s._source : nullptr)
                                                        : s.sourceTransform();
    _versionsFreed = freed;
    const uint32_t version = source ? source->version() + 1 : 0;
    const bool unchanged = _hasPlaced && version == noted;
    noted = version;
    if (unchanged && parent == _parent && (!parent || parent->version() == _parentVersion) &&
        t->localPosition() == _placed && translationOffset == _placedOffset) {
        _still.Note();
        return;
    }
    _still.Forget();
    if (!source) {
        _hasPlaced = false;
        return;
    }
    // The sum of one source: its position times its weight, over its weight. At weight 1 both are
    // exact, so only the adding to 0 (which turns a -0 into 0) is left of them.
    const Vector3 sum =
        Vector3{0, 0, 0} + (s.weight == 1 ? source->position() : source->position() * s.weight);
    t->SetPosition((s.weight == 1 ? sum : sum * (1 / (0 + s.weight))) + translationOffset);
    _hasPlaced = true;
    _placed = t->localPosition();
    _placedOffset = translationOffset;
    _parent = parent;
    _parentVersion = parent ? parent->version() : 0;
}

void PositionConstraint::Apply() {
    if (!constraintActive || weight <= 0) return;
    Transform* t = transform();
    if (weight >= 1 && _sources.size() == 1) {
        // Still, most frames: told without the placement's calls.
        if (_still.Holds(t) && (_sourceVersions.front() == 0 || _still.Unmoved(_sources.front()._source)) &&
            translationOffset == _placedOffset)
            return;
        return ApplyOne(t);
    }
    ApplyMany(t);
}

void PositionConstraint::ApplyMany(Transform* t) {
    if (weight >= 1 && _still.Holds(t) && SourcesUnmoved() && translationOffset == _placedOffset) return;
    const Transform* parent = t->parent();
    // The sources' versions are noted for the next call in the pass that sums the live weighted
    // sources' positions. With no object freed since they were taken, a weighted source is alive
    // exactly when its noted version is not 0. Kept in locals: the sum stays in registers.
    const uint64_t freed = GameObject::freedCount();
    const bool noneFreed = freed == _versionsFreed;
    bool unchanged = _hasPlaced;
    Vector3 sum{0, 0, 0};
    float total = 0;
    const size_t count = _sources.size();
    const ConstraintSource* sources = _sources.data();
    uint32_t* versions = _sourceVersions.data();
    for (size_t i = 0; i < count; ++i) {
        const ConstraintSource& s = sources[i];
        const Transform* source = s.weight <= 0 ? nullptr
                                  : noneFreed   ? (versions[i] != 0 ? s._source : nullptr)
                                                : s.sourceTransform();
        const uint32_t version = source ? source->version() + 1 : 0;
        unchanged = unchanged && version == versions[i];
        versions[i] = version;
        if (!source) continue;
        // Its matrix is fresh now (version() saw to that): the position is a read.
        sum = sum + source->position() * s.weight;
        total += s.weight;
    }
    _versionsFreed = freed;
    // Every source, the parent and the object as the last placement left them: it would write the
    // same position again.
    if (unchanged && weight >= 1 && parent == _parent && (!parent || parent->version() == _parentVersion) &&
        t->localPosition() == _placed && translationOffset == _placedOffset) {
        _still.Note();
        return;
    }
    _still.Forget();
    if (total <= 0) {
        _hasPlaced = false;
        return;
    }
    const Vector3 target = sum * (1 / total) + translationOffset;
    t->SetPosition(weight >= 1 ? target : Vector3::Lerp(t->position(), target, weight));
    _hasPlaced = weight >= 1;  // a part-weight placement moves on at every call
    _placed = t->localPosition();
    _placedOffset = translationOffset;
    _parent = parent;
    _parentVersion = parent ? parent->version() : 0;
}

void RotationConstraint::Apply() {
    if (!constraintActive || weight <= 0) return;
    Transform* t = transform();
    if (weight >= 1 && _still.Holds(t) && _still.Unmoved(_picked)) return;
    // The pick stands while no object was freed: only a freed object ends a source.
    const uint64_t freed = GameObject::freedCount();
    if (freed != _pickedFreed) {
        _picked = nullptr;
        for (const ConstraintSource& s : _sources)
            if (s.sourceTransform() && s.weight > 0) {
                _picked = s.sourceTransform();
                break;
            }
        _pickedFreed = freed;
    }
    const Transform* source = _picked;
    if (!source) {
        _hasPlaced = false;
        _still.Forget();
        return;
    }
    const Transform* parent = t->parent();
    const uint32_t sourceVersion = source->version();
    // The source, the parent and the object as the last placement left them: it would write the
    // same rotation again.
    if (_hasPlaced && weight >= 1 && source == _source && sourceVersion == _sourceVersion &&
        parent == _parent && (!parent || parent->version() == _parentVersion) &&
        t->localRotation() == _placed) {
        _still.Note();
        return;
    }
    _still.Forget();
    const Quaternion target = source->rotation();
    t->SetRotation(weight >= 1 ? target : Quaternion::Lerp(t->rotation(), target, weight));
    _hasPlaced = weight >= 1;  // a part-weight placement moves on at every call
    _placed = t->localRotation();
    _source = source;
    _sourceVersion = sourceVersion;
    _parent = parent;
    _parentVersion = parent ? parent->version() : 0;
}

}  // namespace engine
