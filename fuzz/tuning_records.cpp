// The tuning records (setting.json, prefab_holder.json): the same text through both readers.

#include "fuzz/FuzzSupport.h"
#include "game/core/PrefabHolder.h"
#include "game/core/Setting.h"
#include "game/core/TuningFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    try {
        (void)ParseTuningText<Setting>(text, "setting.json");
    } catch (const TuningFileError&) {
    }
    try {
        (void)ParseTuningText<Zelvo::PrefabHolder>(text, "prefab_holder.json");
    } catch (const TuningFileError&) {
    }
    return 0;
}
