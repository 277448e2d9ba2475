/*
 * Local setters store their value and mark the cached world matrix stale down the subtree; the
 * next read rebuilds it, parents first. World setters convert into the parent's space and go
 * through the local ones. World rotation and lossy scale bypass the cache and are multiplied up
 * the parent chain on each call. The hierarchy itself is read from the owning GameObject.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
    // A dirty transform's subtree is dirty already: a world matrix is only ever cleaned after its
    // parent's, so stopping here is safe.
    if (_dirty) return;
    _dirty = true;
    for (const auto& child : _owner->children()) child->transform()->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    _localPosition = p;
    _localRotation = q.Normalized();
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        const Transform* p = parent();
        // Asking the parent cleans it first, which MarkDirty's early stop depends on: a clean
        // matrix under a stale parent would miss the parent's next change.
        _world = p ? p->localToWorldMatrix() * local : local;
        _dirty = false;
        // Counts rebuilds, so several changes between two reads raise it by one.
        ++_version;
    }
    return _world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * _localRotation).Normalized() : _localRotation;
}

// A parent scale of (2, 2, 2) over a local (1, 3, 1) gives (2, 6, 2).
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    const Transform* par = parent();
    SetLocalRotation(par ? par->rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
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

Transform* Transform::parent() const {
    GameObject* p = _owner->parent();
    return p ? p->transform() : nullptr;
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
