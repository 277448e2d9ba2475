// The player's saved record as the settings store hands it back: any text at all.

#include <stdexcept>

#include "engine/core/JsonVisit.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    Zelvo::Data record;
    try {
        record = Zelvo::DataManager::FromText(text);
    } catch (const engine::Json::exception&) {
        return 0;
    } catch (const engine::JsonError&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    Zelvo::DataManager::Sanitize(record);
    if (record.level < 1 || record.money < 0) fuzz::Broken("a repaired record is still out of range");
    // What is written back must read back as the same record.
    const std::string written = Zelvo::DataManager::ToText(record);
    if (!(Zelvo::DataManager::FromText(written) == record)) fuzz::Broken("the record does not read back");
    // A launch that could not read the store merges its gains into this record.
    const Zelvo::Data merged = Zelvo::DataManager::Merge(record, record);
    if (merged.level != record.level || merged.money < 0)
        fuzz::Broken("a merge lost the level or went negative");
    return 0;
}
