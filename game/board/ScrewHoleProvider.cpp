#include "game/board/ScrewHoleProvider.h"

// Reported at every physics step while a stick lies over the hole: the mark is set only when it is
// missing or names another collider.
void ScrewHoleProvider::Covered(engine::physics::Collider2D& other) {
    engine::ecs::World* w = world();
    if (!w) return;
    const ScrewHoleTriggerComponent* mark = w->TryGet<ScrewHoleTriggerComponent>(entity());
    if (!mark || mark->col != &other) w->Set(entity(), ScrewHoleTriggerComponent{&other});
}

void ScrewHoleProvider::OnTriggerExit2D(engine::physics::Collider2D&) {
    if (HasEntity() && world()->Has<ScrewHoleTriggerComponent>(entity()))
        world()->Remove<ScrewHoleTriggerComponent>(entity());
}
