/*
 * Answers ray and sphere casts by testing colliders one after another and keeping the nearest hit.
 * A collider joins the newest living world when enabled and leaves it when disabled; world and
 * collider hold plain pointers to each other, so whichever goes first clears the other's. Both
 * public casts end in Cast, which hands each shape a unit direction and leaves the geometry to
 * Intersect.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine::physics {
namespace {

// A function-local static, so the list exists even for a world built during static initialisation.
// New worlds go to the back; when the newest dies, the one before it is current again.
std::vector<Physics3D*>& Alive() {
    static std::vector<Physics3D*> alive;
    return alive;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Physics3D::Physics3D() {
    Alive().push_back(this);
}

Physics3D::~Physics3D() {
    for (Collider3D* c : _colliders) c->_physics = nullptr;
    std::erase(Alive(), this);
}

Physics3D* Physics3D::Current() {
    return Alive().empty() ? nullptr : Alive().back();
}

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const {
    return Cast(ray, 0, hit, maxDistance, layerMask);
}

bool Physics3D::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) const {
    return Cast(ray, radius, hit, maxDistance, layerMask);
}

bool Physics3D::Cast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                     uint32_t layerMask) const {
    // Cleared first, so a miss or a zero direction leaves nothing behind from an earlier cast.
    hit = {};
    Vector3 dir = ray.direction.normalized();
    if (dir == Vector3{}) return false;
    float best = maxDistance;
    for (Collider3D* c : _colliders) {
        if (!c->gameObject() || !((layerMask >> (c->gameObject()->layer() & 31)) & 1u)) continue;
        float t;
        Vector3 n;
        if (!c->Intersect(ray.origin, dir, radius, t, n) || t > best) continue;
        best = t;
        // The centre of the swept sphere stops at distance t, so the contact point lies one radius
        // back along the normal; with radius 0 the two coincide.
        hit = {c, ray.origin + dir * t - n * radius, n, t};
    }
    return hit.collider != nullptr;
}

void Collider3D::OnEnable() {
    _physics = Physics3D::Current();
    if (_physics) _physics->_colliders.push_back(this);
}

void Collider3D::OnDisable() {
    if (_physics) std::erase(_physics->_colliders, this);
    _physics = nullptr;
}

void Collider3D::OnDestroy() {
    OnDisable();
}

bool SphereCollider::Intersect(Vector3 origin, Vector3 dir, float inflate, float& t, Vector3& normal) const {
    Vector3 s = transform()->lossyScale();
    // The largest axis scale wins, so the shape stays a sphere: radius 0.5 under scale (1, 3, 2)
    // becomes 1.5. Adding inflate turns the sphere cast into a ray against a larger sphere.
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) + inflate;
    Vector3 c = transform()->TransformPoint(center);
    Vector3 oc = origin - c;
    float b = Vector3::Dot(oc, dir);
    float q = oc.sqrMagnitude() - r * r;
    if (q <= 0) return false;  // starts inside
    float disc = b * b - q;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t < 0) return false;
    normal = (origin + dir * t - c).normalized();
    return true;
}

bool BoxCollider::Intersect(Vector3 origin, Vector3 dir, float inflate, float& t, Vector3& normal) const {
    Quaternion rot = transform()->rotation();
    Quaternion inv = rot.Inverse();
    Vector3 s = transform()->lossyScale();
    Vector3 half{std::fabs(size.x * s.x) / 2 + inflate, std::fabs(size.y * s.y) / 2 + inflate,
                 std::fabs(size.z * s.z) / 2 + inflate};
    Vector3 c = transform()->TransformPoint(center);
    Vector3 o = inv * (origin - c);
    Vector3 d = inv * dir;
    float tNear = -std::numeric_limits<float>::max(), tFar = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {half.x, half.y, half.z};
    // Slab test in the box's own axes: the ray is inside from its latest entry to its earliest
    // exit. With half size 0.5, origin x -3 and direction +x, t1 is 2.5 and t2 is 3.5, so t is 2.5
    // and the normal points to -x.
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ds[i]) < 1e-9f) {
            if (std::fabs(os[i]) > hs[i]) return false;
            continue;
        }
        float t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
        float enterSign = -1;
        if (t1 > t2) std::swap(t1, t2), enterSign = 1;
        if (t1 > tNear) tNear = t1, axis = i, sign = enterSign;
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0) return false;  // parallel inside, or starts inside
    t = tNear;
    Vector3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    normal = rot * n;
    return true;
}

}  // namespace engine::physics
