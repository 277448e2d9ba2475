/*
 * Loads the tuning record through the same loader as PrefabHolder.
 */
#include "game/core/Setting.h"

#include "game/core/TuningFile.h"

Setting Setting::Load(const std::filesystem::path& file) {
    return LoadTuningFile<Setting>(file);
}
