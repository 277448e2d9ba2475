/*
 * Binds the buttons of the challenge menu and its pop-up to events on the default world. Both
 * Start methods first take an entity if there is none yet, then add the listeners. Showing and
 * hiding is left to the systems that read the events; only the energy button consults game data
 * before it sends.
 */
#include "game/ui/ChallengeLevelMenuProvider.h"

#include "engine/ui/Button.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"
#include "game/services/RemoteManager.h"
#include "game/types/EnergyEvents.h"
#include "game/ui/ChallengeScreenEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace {
// Does nothing when there is no default world.
template <class E>
void SendToDefault(E e = {}) {
    if (engine::ecs::World* world = engine::ecs::World::Default()) Events::SendEvent(*world, e);
}
}  // namespace

void ChallengeLevelMenuProvider::Start() {
    if (!HasEntity()) OnEnable();
    if (openButton) openButton->AddListener([this] { OpenMenu(); });
    if (closeButton) closeButton->AddListener([this] { CloseMenu(); });
    if (energyButton) energyButton->AddListener([this] { OpenEnergyMenu(); });
}

void ChallengeLevelMenuProvider::OpenMenu() {
    SendToDefault(OpenChallengeMenu{});
}

void ChallengeLevelMenuProvider::CloseMenu() {
    SendToDefault(CloseChallengeMenu{});
}

void ChallengeLevelMenuProvider::OpenEnergyMenu() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    const auto& data = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
    // The leading :: picks the event type, since inside this class the plain name means the
    // method.
    if (data.GameData.energyData.currentEnergy < RemoteManager::MaxEnergy)
        Events::SendEvent(*world, ::OpenEnergyMenu{});
}

void ChallengeLevelPopUpProvider::Start() {
    if (!HasEntity()) OnEnable();
    if (goButton) goButton->AddListener([this] { GoToChallenges(); });
    if (noThanksButton) noThanksButton->AddListener([this] { NoThanksButton(); });
}

void ChallengeLevelPopUpProvider::GoToChallenges() {
    // One click sends both events, so the pop-up is told to close as the menu opens.
    SendToDefault(DeactivateChallengeLevelPopUpEvent{});
    SendToDefault(OpenChallengeMenu{});
}

void ChallengeLevelPopUpProvider::NoThanksButton() {
    SendToDefault(DeactivateChallengeLevelPopUpEvent{});
}
