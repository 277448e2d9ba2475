/*
 * Loads theme databases and keeps one per file path for the process. Load checks each theme and
 * stores it in _authored, which keeps the file order; themeList points to the same theme objects
 * and is the list that ChooseFirst reorders. Shared adds the cache on top, and Forget empties it,
 * after which references obtained from Shared are no longer valid.
 */
#include "game/theme/ThemeDatabaseSO.h"

#include <map>

#include "engine/services/SettingsStore.h"
#include "game/core/TuningFile.h"

namespace Game::Theme {

namespace {
std::map<std::filesystem::path, std::unique_ptr<ThemeDatabaseSO>>& Cache() {
    static std::map<std::filesystem::path, std::unique_ptr<ThemeDatabaseSO>> cache;
    return cache;
}

struct ThemeFile {
    std::vector<DefaultThemeSO> themeList;
    template <class V>
    void Visit(V& v) {
        v("themeList", themeList);
    }
};
}  // namespace

std::vector<std::string> ThemeDatabaseSO::Names() const {
    std::vector<std::string> names;
    for (const auto& theme : _authored) names.push_back(theme->name);
    return names;
}

// Starting again from the authored order keeps earlier choices from piling up: with A, B, C,
// choosing C gives C, A, B, and then choosing B gives B, A, C. Of two themes with the same name,
// the first is taken.
bool ThemeDatabaseSO::ChooseFirst(const std::string& name) {
    themeList.assign(_authored.begin(), _authored.end());
    for (size_t i = 0; i < _authored.size(); ++i) {
        if (_authored[i]->name != name) continue;
        themeList.erase(themeList.begin() + static_cast<std::ptrdiff_t>(i));
        themeList.insert(themeList.begin(), _authored[i]);
        return true;
    }
    return false;
}

std::string ThemeDatabaseSO::SavedChoice(const engine::SettingsStore& store) {
    return store.GetString(kSettingsKey).value_or("");
}

ThemeDatabaseSO ThemeDatabaseSO::Load(const std::filesystem::path& file) {
    ThemeDatabaseSO database;
    if (!std::filesystem::exists(file)) return database;
    ThemeFile read = LoadTuningFile<ThemeFile>(file);
    for (size_t i = 0; i < read.themeList.size(); ++i) {
        const std::string path = "themeList[" + std::to_string(i) + "]";
        try {
            // Checked before the move below empties the record; the error is rethrown with the
            // file's name in front.
            read.themeList[i].Check(path);
        } catch (const engine::JsonError& e) {
            throw TuningFileError(file.string() + ": " + e.what());
        }
        database._authored.push_back(std::make_shared<DefaultThemeSO>(std::move(read.themeList[i])));
    }
    database.themeList.assign(database._authored.begin(), database._authored.end());
    return database;
}

// If Load throws, nothing is cached and the next call reads the file again. Paths are compared as
// written, so two spellings of one file give two databases.
ThemeDatabaseSO& ThemeDatabaseSO::Shared(const std::filesystem::path& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return *it->second;
    auto loaded = std::make_unique<ThemeDatabaseSO>(Load(file));
    return *cache.emplace(file, std::move(loaded)).first->second;
}

void ThemeDatabaseSO::Forget() {
    Cache().clear();
}

}  // namespace Game::Theme
