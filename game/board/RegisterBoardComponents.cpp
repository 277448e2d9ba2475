/*
 * Ties name strings to component types in the registry it is given, so that scene files can ask
 * for a board component by name. The one function installs the physics settings first, then
 * registers the types, and keeps nothing itself. A new board component that scenes are to name
 * needs its own entry here.
 */
#include "game/board/RegisterBoardComponents.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/board/GoldMaskObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardCameraFit.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/board/BoardProviders.h"
#include "game/board/FallenStickCounterProvider.h"
#include "game/board/HoleLockViews.h"
#include "game/board/IndicatorComponent.h"
#include "game/board/PickHighlight.h"
#include "game/board/ScrewHoleProvider.h"

void RegisterBoardComponents(engine::ComponentRegistry& registry) {
    // Goes first so that the layers are in place before a scene is read through these names.
    BoardPhysicsSettings::Install();
    // The string is the link to the scene files, not the class name: changing it would leave
    // existing scenes asking for a name that is no longer registered here.
    registry.Register<ScrewProvider>("ScrewProvider");
    registry.Register<StickProvider>("StickProvider");
    registry.Register<GoldMaskObject>("GoldMaskObject");
    registry.Register<GoldItemSparkle>("GoldItemSparkle");
    registry.Register<ScrewHoleProvider>("ScrewHoleProvider");
    registry.Register<HoleInStickProvider>("HoleInStickProvider");
    registry.Register<ScrewHoleLockProvider>("ScrewHoleLockProvider");
    registry.Register<HoleLockView>("HoleLockView");
    registry.Register<LockPriceLabel>("LockPriceLabel");
    registry.Register<ObjectProvider>("ObjectProvider");
    registry.Register<SceneObjectProvider>("SceneObjectProvider");
    registry.Register<SceneScaleProvider>("SceneScaleProvider");
    registry.Register<BackgroundProvider>("BackgroundProvider");
    registry.Register<HammerAnimProvider>("HammerAnimProvider");
    registry.Register<ShadowEffectProvider>("ShadowEffectProvider");
    // Unlike SceneEntityProvider below, this one makes no entity: it looks up the default world in
    // its LateUpdate and binds again when that world changes.
    registry.Register<PickHighlight>("PickHighlight");
    registry.Register<IndicatorComponent>("IndicatorComponent");
    registry.Register<FingerController>("FingerController");
    registry.Register<FallenStickCounterProvider>("FallenStickCounterProvider");
    registry.Register<SceneEntityProvider>("SceneEntityProvider");
    registry.Register<BoardCameraFit>("BoardCameraFit");
}
