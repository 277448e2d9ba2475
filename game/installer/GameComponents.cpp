/*
 * Fills the component registry in one call: engine render and UI types first, then the types
 * listed one by one, then the board, booster, screen, result-screen and settings groups through
 * their own functions. It also installs the hook through which ZelvoCamera finds a camera.
 */
#include "game/installer/GameComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterComponents.h"
#include "framework/levels/LoadingUI.h"
#include "framework/tween/Tutorial.h"
#include "framework/tween/Unmask.h"
#include "framework/utilities/SimpleGizmo.h"
#include "framework/utilities/ZelvoCamera.h"
#include "framework/utilities/ZelvoMonoHelper.h"
#include "game/board/RegisterBoardComponents.h"
#include "game/boosters/RegisterBoosterComponents.h"
#include "game/core/FPSDisplay.h"
#include "game/installer/MainInstaller.h"
#include "game/services/RemoteManager.h"
#include "game/ui/RegisterResultScreenComponents.h"
#include "game/ui/RegisterScreenComponents.h"
#include "game/ui/RegisterSettingsComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::render::RegisterComponents(registry);
    engine::ui::RegisterComponents(registry);
    // The string is the name scene files use for the type, so a class can be renamed without
    // touching scenes as long as its string stays the same.
    registry.Register<MainInstaller>("MainInstaller");
    registry.Register<Zelvo::LoadingUI>("LoadingUI");
    registry.Register<Zelvo::Transition>("Transition");
    registry.Register<RemoteManager>("RemoteManager");
    registry.Register<ZelvoCamera>("ZelvoCamera");
    registry.Register<Zelvo::Tutorial>("Tutorial");
    registry.Register<Zelvo::Unmask>("Unmask");
    registry.Register<Zelvo::ZelvoMonoHelper>("ZelvoMonoHelper");
    registry.Register<Zelvo::SimpleGizmo>("SimpleGizmo");
    registry.Register<FPSDisplay>("FPSDisplay");
    RegisterBoardComponents(registry);
    RegisterBoosterComponents(registry);
    RegisterScreenComponents(registry);
    RegisterResultScreenComponents(registry);
    RegisterSettingsComponents(registry);
    // The hook is static, so one assignment serves all ZelvoCamera objects; it has to be set
    // before the first lookup.
    ZelvoCamera::locateCamera = [](engine::GameObject& object) -> engine::Component* {
        return object.GetComponent<engine::render::Camera>();
    };
}
