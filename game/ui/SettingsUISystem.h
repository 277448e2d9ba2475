#pragma once
// Shows the settings panel on an open event and hides it on a close event; an open and a close in
// the same frame leave it hidden.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/ui/SettingsComponents.h"

namespace Game::UI::System {

class SettingsUISystem : public Zelvo::Ecs::UpdateSystem {
  public:
    void Inject(Zelvo::Ecs::Injector& in) override { in(_settingQuery); }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

  private:
    Zelvo::Ecs::Query<SettingUIComponent> _settingQuery;
};

}  // namespace Game::UI::System
