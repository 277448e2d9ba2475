#include "game/core/GameContent.h"

#include <filesystem>

namespace {
std::unique_ptr<GameContent>& Instance() {
    static std::unique_ptr<GameContent> content;
    return content;
}
}  // namespace

GameContent& GameContent::Load(const std::string& contentRoot, const std::string& levelDatabase,
                               const std::string& prefabHolder, const std::string& setting) {
    if (Instance()) return *Instance();
    namespace fs = std::filesystem;
    const fs::path root(contentRoot);
    auto content = std::make_unique<GameContent>();
    auto sceneExists = [&](const std::string& scene) {
        return fs::is_regular_file(root / "scenes" / (scene + ".json"));
    };
    content->levelDatabase =
        Zelvo::LevelDatabase::LoadFile((root / (levelDatabase + ".json")).string(), sceneExists);
    content->prefabHolder = Zelvo::PrefabHolder::Load(root / (prefabHolder + ".json"));
    content->setting = Setting::Load(root / (setting + ".json"));
    Instance() = std::move(content);
    return *Instance();
}

GameContent* GameContent::Loaded() {
    return Instance().get();
}
void GameContent::Forget() {
    Instance().reset();
}
