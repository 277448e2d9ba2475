#include "engine/scene/Transform.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The very same stored value, bit for bit (a zero's sign included): writing it changes nothing.
bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
// A rotation as two whole words, without a branch per component.
bool SameBits(Quaternion a, Quaternion b) {
    const auto x = std::bit_cast<std::array<uint64_t, 2>>(a), y = std::bit_cast<std::array<uint64_t, 2>>(b);
    return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}
}  // namespace

void Transform::MarkDirty(bool turned) {
    // Counted and stamped even when already dirty: a new local value is a change whoever looks next.
    _changedAt = ++s_placementChanges;
    // A dirty transform's subtree is dirty already, and a stale rotation's subtree stale: a world
    // matrix or rotation is only ever cleaned after its parent's, so stopping here is safe. A change
    // that turns nothing (a move) leaves every world rotation below as it was.
    if (_dirty && (_rotationStale || !turned)) return;
    _dirty = true;
    if (turned) _rotationStale = true;
    for (const auto& child : _owner->children()) child->transform()->MarkDirty(turned);
}

// A setter handed the value already held leaves the transform as it is: its world matrix and
// version stay, so nothing that follows this object (physics, constraints) is made to look again.

void Transform::SetLocalPosition(Vector3 p) {
    if (SameBits(p, _localPosition)) return;
    _localPosition = p;
    _localStale = true;
    MarkDirty(false);
}

void Transform::SetLocalRotation(Quaternion q) {
    const Quaternion n = q.Normalized();
    if (SameBits(n, _localRotation)) return;
    _localRotation = n;
    _localStale = true;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (SameBits(s, _localScale)) return;
    _localScale = s;
    _localStale = true;
    MarkDirty();
    MarkScaleStale();
}

void Transform::MarkScaleStale() {
    // Like the world matrix: a kept scale is only ever taken after its parent's, so a stale one's
    // subtree is stale already.
    if (_scaleStale) return;
    _scaleStale = true;
    for (const auto& child : _owner->children()) child->transform()->MarkScaleStale();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    const Quaternion n = q.Normalized();
    const bool turned = !SameBits(n, _localRotation);
    if (!turned && SameBits(p, _localPosition)) return;
    _localPosition = p;
    _localRotation = n;
    _localStale = true;
    MarkDirty(turned);
}

void Transform::Recompute() const {
    const Transform* p = parent();
    if (p) {
        // A child mostly recomputes because its parent moved: its own part stands until a local
        // value changes.
        if (_localStale) {
            _local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
            _localStale = false;
        }
        _world = p->localToWorldMatrix() * _local;
    } else {
        _world = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    }
    _dirty = false;
    _inverseStale = true;
    ++_version;
}

void Transform::RecomputeRotation() const {
    const Transform* p = parent();
    _rotation = p ? (p->rotation() * _localRotation).Normalized() : _localRotation;
    _rotationStale = false;
}

void Transform::RecomputeScale() const {
    const Transform* p = parent();
    _lossyScale = p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
    _scaleStale = false;
}

void Transform::SetPositionBelow(const Transform& parent, Vector3 p) {
    SetLocalPosition(parent.InverseTransformPoint(p));
}

void Transform::SetRotationBelow(const Transform& parent, Quaternion q) {
    SetLocalRotation(parent.rotation().Inverse() * q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Both solved against the parent first, then written together: one change for the subtree.
    const Transform* par = parent();
    SetLocalPositionAndRotation(par ? par->InverseTransformPoint(p) : p,
                                par ? par->rotation().Inverse() * q : q);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // Self turns the delta by the world rotation but leaves scale out, so a delta of length 2
    // moves 2 world units.
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // The factor order picks the axes: r on the right turns about the local axes, on the left
    // about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    const GameObject* o = _owner;
    while (o->parent()) o = o->parent();
    return const_cast<GameObject*>(o)->transform();
}

size_t Transform::childCount() const {
    return _owner->childCount();
}

Transform* Transform::GetChild(size_t index) const {
    GameObject* c = _owner->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* o = _owner->Find(path);
    return o ? o->transform() : nullptr;
}

// The walk starts at this transform, so it counts as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    return _owner->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    _owner->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    _owner->SetSiblingIndex(1 << 30);
}

}  // namespace engine
