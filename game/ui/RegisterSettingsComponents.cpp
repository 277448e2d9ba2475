/*
 * Ties scene-file names to the classes of the settings panel and the sound player. ToggleView has
 * no entry of its own, as it serves here only as the base of the vibration and sound switches.
 */
#include "game/ui/RegisterSettingsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/SettingsProviders.h"
#include "game/ui/SoundEffectsPlayer.h"

void RegisterSettingsComponents(engine::ComponentRegistry& registry) {
    registry.Register<SoundEffectsPlayer>("SoundEffectsPlayer");
    registry.Register<SettingUIProvider>("SettingUIProvider");
    registry.Register<SettingUI>("SettingUI");
    registry.Register<HapticSettingUI>("HapticSettingUI");
    registry.Register<SoundSettingUI>("SoundSettingUI");
    registry.Register<PrivacySettingUI>("PrivacySettingUI");
    registry.Register<ThemeSettingUI>("ThemeSettingUI");
}
