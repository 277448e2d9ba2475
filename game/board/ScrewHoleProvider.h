#pragma once
// A hole of the plate. Its small trigger notices whatever stick covers it; a covered hole takes
// no screw.

#include "engine/physics/TriggerListener.h"
#include "game/board/SceneEntityProvider.h"
#include "game/board/ScrewHoleComponents.h"

class ScrewHoleProvider : public board::BoardProvider<ScrewHoleComponent>,
                          public engine::physics::ITriggerListener {
  public:
    void OnTriggerEnter2D(engine::physics::Collider2D& other) override { Covered(other); }
    void OnTriggerStay2D(engine::physics::Collider2D& other) override { Covered(other); }
    // Removed even while another collider still overlaps; the next physics step sets it again.
    void OnTriggerExit2D(engine::physics::Collider2D& other) override;

  private:
    void Covered(engine::physics::Collider2D& other);
};
