/*
 * Connects the settings panel's buttons to stored values and shows the result. The switches share
 * one path: a press changes the stored value, then Refresh reads it back and draws it, so the
 * display follows the store. Vibration lives in the saved record, sound behind SoundSetting and
 * the theme in the settings store. Start has to run before a press can arrive, as it adds the
 * listeners.
 */
#include "game/ui/SettingsProviders.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"
#include "game/services/GameSounds.h"
#include "game/services/HapticComponent.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/ui/SettingsEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void SettingUIProvider::Start() {
    LateEntityProvider::Start();
    if (closeButton) closeButton->AddListener([] { CloseSettings(); });
}

void SettingUIProvider::CloseSettings() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Events::SendEvent(*world, CloseSettingsUIEvent{});
}

void SettingUI::OnEnable() {
    // SettingButton toggles, so without this test enabling an already open menu would close it.
    // OnDisable clears the flag, which lets the menu slide in again at the next enabling.
    if (!isOpen) SettingButton();
}

void SettingUI::SettingButton() {
    if (isOpen)
        Close();
    else
        Open();
    isOpen = !isOpen;
}

void SettingUI::Open() {
    if (animator) animator->SetTrigger("Open");
}

void SettingUI::Close() {
    if (animator) animator->SetTrigger("Close");
}

void ToggleView::Show(bool on) const {
    if (image) {
        const auto& sprite = on ? onSprite : offSprite;
        // A missing sprite keeps the old picture; the word below still tells the state.
        if (sprite) image->sprite = sprite;
    }
    if (stateText) stateText->text = on ? "ON" : "OFF";
}

void HapticSettingUI::Start() {
    // With no world the pointer stays null: presses do nothing and the switch reads "OFF".
    if (engine::ecs::World* world = engine::ecs::World::Default())
        _dataManager = &Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world);
    if (button) button->AddListener([this] { Button(); });
    Refresh();
}

void HapticSettingUI::Button() {
    if (!_dataManager) return;
    Zelvo::Data& data = _dataManager->GameData;
    data.hapticActive = !data.hapticActive;
    _dataManager->Save();
    Refresh();
    // The flag is already flipped here, so only switching on goes on to request a vibration.
    if (!data.hapticActive) return;
    if (engine::ecs::World* world = engine::ecs::World::Default())
        world->Set(world->CreateEntity(), HapticComponent{HapticPreset::MediumImpact, 0});
}

void HapticSettingUI::Refresh() const {
    const bool on = _dataManager && _dataManager->GameData.hapticActive;
    // This image is separate from the one ToggleView draws, and both are brought to the same
    // state.
    if (hapticImage) {
        const auto& sprite = on ? hapticOn : hapticOff;
        if (sprite) hapticImage->sprite = sprite;
    }
    Show(on);
}

void SoundSettingUI::Start() {
    if (button) button->AddListener([this] { Button(); });
    Refresh();
}

void SoundSettingUI::Button() {
    SoundSetting::Set(!SoundSetting::IsOn());
    Refresh();
    // Switched on, the player hears what it sounds like.
    if (SoundSetting::IsOn()) GameSounds::Play(SoundEffect::Pick);
}

void SoundSettingUI::Refresh() const {
    Show(SoundSetting::IsOn());
}

std::string ThemeSettingUI::DisplayName(const std::string& themeName) {
    if (themeName == "default") return "Default";
    if (themeName == "colourBlind") return "Colour-blind";
    return themeName;
}

void ThemeSettingUI::Start() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        _names = Zelvo::Ecs::ZelvoInject::GetInjection<Game::Theme::ThemeDatabaseSO>(*world).Names();
    if (button) button->AddListener([this] { Button(); });
    Refresh();
}

void ThemeSettingUI::Button() {
    if (_names.empty()) return;
    engine::SettingsStore& store = engine::SettingsStore::Shared();
    const std::string current = Game::Theme::ThemeDatabaseSO::SavedChoice(store);
    auto at = std::find(_names.begin(), _names.end(), current);
    // Steps to the next name and wraps: with two themes, index 0 goes to 1, and 1 goes to (1 + 1)
    // % 2 = 0. A saved name that isn't in the list is displayed as the first theme, so the press
    // moves on to index 1, or stays at 0 when there is only one theme.
    const size_t next = at == _names.end() ? (_names.size() > 1 ? 1 : 0)
                                           : (static_cast<size_t>(at - _names.begin()) + 1) % _names.size();
    store.SetString(Game::Theme::ThemeDatabaseSO::kSettingsKey, _names[next]);
    Refresh();
}

void ThemeSettingUI::Refresh() const {
    if (!nameText) return;
    std::string current = Game::Theme::ThemeDatabaseSO::SavedChoice(engine::SettingsStore::Shared());
    // An unknown saved name is shown as the first theme, but the store is left alone until the
    // next press.
    if (std::find(_names.begin(), _names.end(), current) == _names.end())
        current = _names.empty() ? std::string() : _names.front();
    // Empty when the saved name isn't in an empty list, as happens without a world.
    nameText->text = current.empty() ? std::string("Default") : DisplayName(current);
}

void PrivacySettingUI::Start() {
    if (button) button->AddListener([this] { Button(); });
    if (backButton) backButton->AddListener([this] { Back(); });
}

void PrivacySettingUI::Button() {
    if (privacyView) privacyView->SetActive(true);
}

void PrivacySettingUI::Back() {
    if (privacyView) privacyView->SetActive(false);
}
