/*
 * Loads the prefab record through the shared tuning loader, which throws on failure.
 */
#include "game/core/PrefabHolder.h"

#include "game/core/TuningFile.h"

namespace Zelvo {

PrefabHolder PrefabHolder::Load(const std::filesystem::path& file) {
    return LoadTuningFile<PrefabHolder>(file);
}

}  // namespace Zelvo
