#pragma once
// Hides every screw's lifted-slot image once, as soon as that image has its entity.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/types/ScrewComponents.h"

class DisableScrewOutImageSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // Screws whose image is still shown (narrowed in OnAwake).
    Zelvo::Ecs::Query<ScrewComponent> _screwQuery;

    void Inject(Zelvo::Ecs::Injector& in) override { in(_screwQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
