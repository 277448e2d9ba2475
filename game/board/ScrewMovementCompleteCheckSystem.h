#pragma once
// Ends the pick in the frame after a flight has landed (after the move has been counted).

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ScrewPins.h"
#include "game/types/ScrewComponents.h"

class ScrewMovementCompleteCheckSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<ScrewMovementCompletedComponent, ScrewComponent> _screwMovementCompletedQuery;
    Zelvo::Ecs::Query<CurrentScrew> _currentScrewQuery;
    board::ScrewPinQueries _pinQueries;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_screwMovementCompletedQuery);
        in(_currentScrewQuery);
        _pinQueries.InjectInto(in);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
