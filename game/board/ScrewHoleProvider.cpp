/*
 * Keeps ScrewHoleTriggerComponent on the hole's entity as colliders come and go; while there is no
 * entity, reports are dropped.
 */
#include "game/board/ScrewHoleProvider.h"

void ScrewHoleProvider::Covered(engine::physics::Collider2D& other) {
    if (HasEntity()) world()->Set(entity(), ScrewHoleTriggerComponent{&other});
}

void ScrewHoleProvider::OnTriggerExit2D(engine::physics::Collider2D&) {
    if (HasEntity() && world()->Has<ScrewHoleTriggerComponent>(entity()))
        world()->Remove<ScrewHoleTriggerComponent>(entity());
}
