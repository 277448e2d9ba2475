#pragma once
// A hole of the plate: taken or free, covered by a stick, locked behind a price.

#include "engine/ecs/Entity.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace engine::physics {
class Collider2D;
}

struct ScrewHoleComponent {
    // A screw sits in the hole or is flying to it.
    bool isOccupied = false;

    template <class V>
    void Visit(V& v) {
        v("isOccupied", isOccupied);
    }
};

// Something overlaps the hole's trigger; `col` is the last collider reported.
struct ScrewHoleTriggerComponent {
    engine::physics::Collider2D* col = nullptr;
};

struct ScrewHoleLockComponent {
    engine::ui::Text* costText = nullptr;
    engine::GameObject* lockObject = nullptr;

    template <class V>
    void Visit(V& v) {
        v("costText", costText);
        v("lockObject", lockObject);
    }
};
