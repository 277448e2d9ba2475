#pragma once
// The game's installer: the services every system may receive and the game's systems in their
// three groups, in the order the frame runs them.

#include <memory>
#include <string>

#include "framework/ecs/BaseInstaller.h"
#include "game/core/GameContent.h"
#include "game/core/InputData.h"
#include "game/data/DataManager.h"
#include "game/services/AdsWrapper.h"
#include "game/theme/ThemeDatabaseSO.h"

class MainInstaller : public Zelvo::Ecs::BaseInstaller {
  public:
    // Authored on the main scene: which content records to use, and the fake-ads options.
    std::string levelDatabase = "level_database";
    std::string prefabHolder = "prefab_holder";
    std::string setting = "setting";
    std::string themeDatabaseSO = "theme_database";
    bool showFakeAds = false;
    std::string fakeAdsMenu;

    template <class V>
    void Visit(V& v) {
        v("levelDatabase", levelDatabase);
        v("prefabHolder", prefabHolder);
        v("setting", setting);
        v("themeDatabaseSO", themeDatabaseSO);
        v("showFakeAds", showFakeAds);
        v("fakeAdsMenu", fakeAdsMenu);
    }

  protected:
    void InjectInit() override;
    void SystemsInit() override;
    void InstallerDisable() override;
    void EnsureUiInputDispatcher() override;

  private:
    std::unique_ptr<Zelvo::DataManager> _dataManager;
    std::unique_ptr<Game::ManagerSystem::InputData> _inputData;
    std::unique_ptr<AdsWrapper> _adsWrapper;
    Game::Theme::ThemeDatabaseSO* _themeDatabase = nullptr;  // shared by every scene start
};
