/*
 * Turns marked sticks gold in two steps, both run on the update that carries a LevelLoadedEvent.
 * GoldItemCheckSystem settles each stick's isGoldItem flag, recolours the stick through the theme
 * or by MakeGold, and adds a GoldItemComponent. GoldItemParticleSystem selects sticks by that
 * component, so it must run after the first system's changes are committed; it then adds a mask
 * object per stick and one sparkle for the board.
 */
#include "game/theme/GoldItemSystems.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/EventHub.h"
#include "game/board/EnumConvert.h"
#include "game/board/GoldMaskObject.h"
#include "game/board/SceneEntityProvider.h"
#include "game/core/LevelData.h"
#include "game/services/RemoteManager.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace {
// The gold look until the theme database paints it: the shape's baked gold sprite where there is
// one ("stick.<Shape>.gold" beside "stick.<Shape>.out"), else a deep rim and a bright face.
const engine::Color kGoldRim = engine::Color::FromBytes(196, 132, 18);
const engine::Color kGoldFace = engine::Color::FromBytes(255, 206, 64);

// Swaps the ending of the current sprite's name: "stick.Circle.out" leads to "stick.Circle.gold".
// Null tells MakeGold to fall back to plain colours.
std::shared_ptr<engine::render::Sprite> BakedGold(const engine::render::SpriteRenderer* renderer) {
    if (!renderer || !renderer->sprite) return nullptr;
    const std::string& name = renderer->sprite->name;
    constexpr std::string_view kOut = ".out";
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix; a name that is only ".out" is refused too.
    if (name.size() <= kOut.size() || name.compare(name.size() - kOut.size(), kOut.size(), kOut) != 0)
        return nullptr;
    return engine::render::SpriteLibrary::Find(name.substr(0, name.size() - kOut.size()) + ".gold");
}
}  // namespace

// With 7 as the only excluded level, level 7 is never gold, level 8 is gold at stage index 1 and
// not at index 0.
bool GoldItemCheckSystem::GoldItemsActive(int level, int stageIndex) {
    const std::vector<int>& excluded = RemoteManager::GoldItemLevelIndex;
    return stageIndex == 1 && std::find(excluded.begin(), excluded.end(), level) == excluded.end();
}

void GoldItemCheckSystem::MakeGold(engine::GameObject& stick, const StickComponent& component, bool paint) {
    stick.SetLayer(EnumConvert::ColorToLayer(ColorType::Gold));
    const int gold = EnumConvert::ColorToSortingLayer(ColorType::Gold);
    const std::string& goldName = engine::render::SortingLayers::IDToName(gold);
    const std::vector<std::string>& layers = engine::render::SortingLayers::names();
    const auto at = std::find(layers.begin(), layers.end(), goldName);
    // The sorting layer listed just before gold: for layers A, B, Gold it is B. If gold is first
    // or not found there is no such neighbour, so gold's own name is used and the iterator is
    // never moved before the start.
    const std::string& below = at == layers.begin() || at == layers.end() ? goldName : *(at - 1);

    // Looked up before the loop, because the loop replaces this sprite and its new name would no
    // longer end in ".out".
    const std::shared_ptr<engine::render::Sprite> baked = BakedGold(component.stickSpriteRenderer);
    for (engine::render::SpriteRenderer* renderer :
         stick.GetComponentsInChildren<engine::render::SpriteRenderer>(true)) {
        // Set ahead of the paint and hole tests, so that holes and theme-painted renderers move to
        // the gold layer as well.
        renderer->SetSortingLayerID(gold);
        if (!paint) continue;
        const auto& holes = component.holeInStickSpriteRendererList;
        // Hole renderers keep their own colours.
        if (std::find(holes.begin(), holes.end(), renderer) != holes.end()) continue;
        if (renderer == component.stickSpriteRenderer) {
            if (baked) renderer->sprite = baked;
            // White leaves the baked sprite's colours unchanged; without one, the existing sprite
            // is tinted as the rim.
            renderer->color = baked ? engine::Color::white() : kGoldRim;
        } else {
            // The baked sprite has its own face: the coloured inset would cover it.
            renderer->color = baked ? engine::Color{1, 1, 1, 0} : kGoldFace;
        }
    }
    // Masks follow the renderers to the gold layer, with the layer below as the back end of their
    // range.
    for (engine::render::SpriteMask* mask : stick.GetComponentsInChildren<engine::render::SpriteMask>(true)) {
        mask->frontSortingLayerName = goldName;
        mask->backSortingLayerName = below;
    }
}

void GoldItemCheckSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void GoldItemCheckSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (!Events::HasEvent<LevelLoadedEvent>(world)) return;
    const bool active = GoldItemsActive(_dataManager->GameData.level, LevelData::levelStateIndex);
    _stickComponentQuery.ForEach([&](engine::ecs::Entity e, StickComponent& stick,
                                     engine::ecs::EngineRef<engine::Transform>& transform) {
        // Clearing the flag leaves isGoldItem true only for sticks that really turn gold, so later
        // readers need not repeat the level and stage test.
        if (!stick.isGoldItem || !active || !transform || !transform->gameObject()) {
            stick.isGoldItem = false;
            return;
        }
        engine::GameObject& object = *transform->gameObject();
        // The theme paints gold wherever it dresses the stick: the stick and every themed child.
        bool themed = false;
        for (ThemeObjectProvider* provider : object.GetComponentsInChildren<ThemeObjectProvider>(true)) {
            // An entity is only meaningful in its own world, so a provider whose owner belongs to
            // another world, or whose entity has no theme component, is passed over.
            board::EntityOwner* owner = board::FindEntityOwner(provider->gameObject());
            ThemeObjectComponent* piece = owner && owner->OwnedWorld() == &world
                                              ? world.TryGet<ThemeObjectComponent>(owner->OwnedEntity())
                                              : nullptr;
            if (!piece) continue;
            // Must precede ApplyTheme, which picks the gold look from this field; the piece also
            // stays gold if it is dressed again.
            piece->colorType = ColorType::Gold;
            if (themeSo) themeSo->ApplyTheme(0, *piece);
            themed = true;
        }
        // Layers are set in either case; colours only if no themed piece was found, so the theme's
        // work is not painted over.
        MakeGold(object, stick, !themed);
        world.Set(e, GoldItemComponent{});
    });
}

void GoldItemParticleSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void GoldItemParticleSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    if (!Events::HasEvent<LevelLoadedEvent>(world)) return;
    // The gold mark set earlier this frame is committed before this group's next system runs.
    bool any = false;
    _stickComponentQuery.ForEach([&](engine::ecs::Entity, StickComponent& stick, GoldItemComponent&,
                                     engine::ecs::EngineRef<engine::Transform>& transform) {
        if (!transform || !transform->gameObject()) return;
        // Set before the prefab name is tested, so the sparkle still plays when no mask prefab is
        // configured.
        any = true;
        if (_prefabHolder->goldMaskObject.empty()) return;
        engine::GameObject* maskObject = engine::SceneManager::Current()->Instantiate(
            _prefabHolder->goldMaskObject, transform->gameObject());
        GoldMaskObject* mask = maskObject ? maskObject->GetComponent<GoldMaskObject>() : nullptr;
        // A failed instantiation and a prefab without the component end in the same error.
        if (!mask)
            throw std::runtime_error("prefab_holder.json: goldMaskObject \"" + _prefabHolder->goldMaskObject +
                                     "\" has no GoldMaskObject");
        // The stick is already painted by now, so the mask takes the gold sprite where there is
        // one.
        if (stick.stickSpriteRenderer) mask->SetSprite(stick.stickSpriteRenderer->sprite);
    });
    if (any && !_prefabHolder->GoldItemSparkleParticle.empty())
        engine::SceneManager::Current()->Instantiate(_prefabHolder->GoldItemSparkleParticle);
}
