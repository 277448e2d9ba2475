#pragma once
// The theme database (content/theme_database.json): a list of themes; the board always uses the
// first. Which authored theme comes first is the player's choice, kept in the settings store under
// kSettingsKey (a theme's name); without it, or with a name no theme has, the authored order stands.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/theme/DefaultThemeSO.h"
#include "game/theme/ThemeSO.h"

namespace engine {
class SettingsStore;
}

namespace Game::Theme {

class ThemeDatabaseSO : public Zelvo::Ecs::Injectable {
  public:
    static constexpr const char* kSettingsKey = "Theme";
    static constexpr const char* kContentFile = "theme_database.json";

    std::vector<std::shared_ptr<ThemeSO>> themeList;

    // An index with no theme changes nothing and gives transparent black: a content folder without
    // themes keeps the looks its prefabs were authored with.
    void ApplyTheme(int index, ThemeObjectComponent& component) {
        if (ThemeSO* theme = At(index)) theme->ApplyTheme(component);
    }
    void SetOutline(int index, ThemeObjectComponent& component, bool isActive) {
        if (ThemeSO* theme = At(index)) theme->SetOutline(component, isActive);
    }
    engine::Color GetColor(int index, const ThemeObjectComponent& component) {
        ThemeSO* theme = At(index);
        return theme ? theme->GetColor(component) : engine::Color{0, 0, 0, 0};
    }

    // The authored themes' names, in file order.
    std::vector<std::string> Names() const;
    // Puts the authored theme of that name first (the others follow in file order); false, and the
    // authored order, for a name no theme has.
    bool ChooseFirst(const std::string& name);
    // The name saved in the store under kSettingsKey, or empty.
    static std::string SavedChoice(const engine::SettingsStore& store);

    // Reads the file; a missing file gives an empty database. Throws TuningFileError naming the file
    // and the member for a file that is not a theme database.
    static ThemeDatabaseSO Load(const std::filesystem::path& file);
    // The database of that file, read and checked once per process (the game session reads it at
    // start-up, so a broken file stops the start); the same file again returns the same records.
    static ThemeDatabaseSO& Shared(const std::filesystem::path& file);
    static void Forget();

  private:
    ThemeSO* At(int index) const {
        return index >= 0 && index < static_cast<int>(themeList.size()) ? themeList[index].get() : nullptr;
    }
    std::vector<std::shared_ptr<DefaultThemeSO>> _authored;
};

}  // namespace Game::Theme
