#pragma once
// Placement of a scene object: local position, rotation and scale relative to the parent, and the
// world values derived from them. The world matrix is cached and recomputed only after a change
// above or at this transform.
//
// The hierarchy itself (ownership of children) belongs to GameObject; Transform offers the same
// walk for code that only holds a transform. A component that lays objects out differently (a UI
// rect transform) sits beside this one and writes it through the setters.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject* gameObject() const { return _owner; }

    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localScale() const { return _localScale; }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 position() const { return localToWorldMatrix().GetPosition(); }
    // Kept like the world matrix: constraints and the physics sync read it often.
    Quaternion rotation() const {
        if (_rotationStale) RecomputeRotation();
        return _rotation;
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Product of the scales up the hierarchy; exact when rotations and scales do not skew. Kept
    // until a scale above or at this transform changes, or the transform changes parent.
    Vector3 lossyScale() const {
        if (_scaleStale) RecomputeScale();
        return _lossyScale;
    }
    // A root's world values are its local ones: those go straight to the local setters.
    void SetPosition(Vector3 p) {
        if (const Transform* par = parent())
            SetPositionBelow(*par, p);
        else
            SetLocalPosition(p);
    }
    void SetRotation(Quaternion q) {
        if (const Transform* par = parent())
            SetRotationBelow(*par, q);
        else
            SetLocalRotation(q);
    }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    const Matrix4x4& localToWorldMatrix() const {
        if (_dirty) Recompute();
        return _world;
    }
    // Kept until the world matrix changes: children placed in world space read it at every write.
    const Matrix4x4& worldToLocalMatrix() const {
        const Matrix4x4& world = localToWorldMatrix();
        if (_inverseStale) {
            _inverse = world.inverse();
            _inverseStale = false;
        }
        return _inverse;
    }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    // Hierarchy, mirrored from the owning GameObject.
    inline Transform* parent() const;  // GameObject.h defines it
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Changes whenever the world placement changed since it was last read: cheap to compare for
    // caches kept by the renderer or the physics sync.
    uint32_t version() const {
        localToWorldMatrix();
        return _version;
    }
    // Grows at every change of any transform's placement (in any scene): while it is unchanged,
    // no transform's local values changed and no version() anywhere can move on.
    static uint64_t placementChanges() { return s_placementChanges; }
    // placementChanges() as it stood after this transform's latest write (of its own values or its
    // parent), or after the first change above it since one of its world values was last read.
    // Whoever read position(), rotation(), the matrix or version() and noted placementChanges()
    // then can tell from this whether the transform may have moved since, without reading it.
    uint64_t lastChange() const { return _changedAt; }

  private:
    static inline uint64_t s_placementChanges = 0;

    friend class GameObject;
    void MarkDirty(bool turned = true);  // turned: a local rotation changed, or the parent
    void MarkScaleStale();
    void Recompute() const;
    void RecomputeRotation() const;
    void RecomputeScale() const;
    void SetPositionBelow(const Transform& parent, Vector3 p);
    void SetRotationBelow(const Transform& parent, Quaternion q);

    GameObject* _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4x4 _world;
    mutable Quaternion _rotation;
    mutable Matrix4x4 _inverse;
    mutable Matrix4x4 _local;  // the local values' matrix, kept for children (see Recompute)
    mutable Vector3 _lossyScale{1, 1, 1};
    mutable bool _dirty = true;
    mutable bool _rotationStale = true;
    mutable bool _inverseStale = true;
    mutable bool _scaleStale = true;
    mutable bool _localStale = true;
    mutable uint32_t _version = 0;
    uint64_t _changedAt = 0;
};

}  // namespace engine

// Transforms are always used with their objects; GameObject.h defines the inline members above.
#include "engine/scene/GameObject.h"
