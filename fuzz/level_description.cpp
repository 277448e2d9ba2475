// A level description, the form stages are authored and generated in, through the level tools'
// reader and board checks.

#include "fuzz/FuzzSupport.h"
#include "tools/levels/LevelDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Json json;
    try {
        json = engine::Json::parse(fuzz::Text(data, size));
    } catch (const engine::Json::exception&) {
        return 0;
    }
    try {
        const levels::LevelDescription level = levels::ParseLevelDescription(json, "level.json");
        if (level.moveCount > levels::LevelDescription::kMaxMoveCount)
            fuzz::Broken("a move limit past the most");
        (void)level.ToJson();
    } catch (const levels::DescriptionError&) {
    }
    return 0;
}
