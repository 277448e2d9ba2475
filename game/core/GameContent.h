#pragma once
// The authored records the installer hands to every world: read and checked once per process (at
// start-up, so a broken catalogue stops the game before it runs), then shared by every scene start.
// The catalogue's level records are written at run time (a stage load sets the level's scene and
// move limit), so they must be the same objects from one scene start to the next.

#include <memory>
#include <string>

#include "framework/levels/LevelDatabase.h"
#include "game/core/PrefabHolder.h"
#include "game/core/Setting.h"

struct GameContent {
    Zelvo::LevelDatabase levelDatabase;
    Zelvo::PrefabHolder prefabHolder;
    Setting setting;

    // Reads <contentRoot>/<name>.json for each record; throws CatalogueError or TuningFileError
    // naming the file and the entry. The same names again return the records already read.
    static GameContent& Load(const std::string& contentRoot,
                             const std::string& levelDatabase = "level_database",
                             const std::string& prefabHolder = "prefab_holder",
                             const std::string& setting = "setting");
    // The records of the last successful Load; null before the first.
    static GameContent* Loaded();
    static void Forget();  // tests
};
