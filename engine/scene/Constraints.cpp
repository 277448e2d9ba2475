#include "engine/scene/Constraints.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ConstraintSource::ConstraintSource(Transform* source, float weight) : weight(weight), _source(source) {
    if (source && source->gameObject()) _alive = source->gameObject()->lifetime();
}

void PositionConstraint::Apply() {
    if (!constraintActive || weight <= 0) return;
    Vector3 sum{0, 0, 0};
    float total = 0;
    for (const ConstraintSource& s : _sources) {
        const Transform* source = s.sourceTransform();
        if (!source || s.weight <= 0) continue;
        sum = sum + source->position() * s.weight;
        total += s.weight;
    }
    if (total <= 0) return;
    const Vector3 target = sum * (1 / total) + translationOffset;
    Transform* t = transform();
    t->SetPosition(weight >= 1 ? target : Vector3::Lerp(t->position(), target, weight));
}

void RotationConstraint::Apply() {
    if (!constraintActive || weight <= 0) return;
    const Transform* source = nullptr;
    for (const ConstraintSource& s : _sources)
        if (s.sourceTransform() && s.weight > 0) {
            source = s.sourceTransform();
            break;
        }
    if (!source) return;
    Transform* t = transform();
    const Quaternion target = source->rotation();
    t->SetRotation(weight >= 1 ? target : Quaternion::Lerp(t->rotation(), target, weight));
}

}  // namespace engine
