/*
 * Holds prefab and image names as plain strings that are filled in one pass from JSON. Load hands
 * the path to LoadTuningFile, which makes a default record and lets engine::FromJson walk its
 * fields through Visit. Nothing here opens the named files.
 */
#pragma once
// The authored templates and images that systems instantiate or show (content/prefab_holder.json).
// Each member names a prefab file or an image of the content folder.

#include <filesystem>
#include <string>

#include "framework/ecs/ZelvoInject.h"

namespace Zelvo {

class PrefabHolder : public Zelvo::Ecs::Injectable {
  public:
    // A relative path, so it resolves against the process's working directory.
    static constexpr const char* kContentFile = "content/prefab_holder.json";

    std::string loadingUIPrefab;
    std::string challengeLevelObject;
    std::string levelUIObject;
    std::string levelStateUIObject;
    std::string shadowObject;  // entity template
    std::string hammerObject;  // entity template
    std::string hammerHitParticle;
    std::string bossBackgroundSprite;
    std::string challengeBackgroundSprite;
    std::string normalBackgroundSprite;
    std::string nextLevelObjectSprite;
    std::string currentLevelObjectSprite;
    std::string previousLevelObjectSprite;
    std::string completedLevelStateSprite;
    std::string uncompletedLevelStateSprite;
    std::string goldMaskObject;
    // Spelled with a capital G, unlike the other fields; the key in Visit matches it, so the JSON
    // must too.
    std::string GoldItemSparkleParticle;

    // The quoted keys are the member names in the JSON, so renaming one breaks existing content. A
    // new field needs its line here as well, or the loader does not know it and a file that names
    // it is refused.
    template <class V>
    void Visit(V& v) {
        v("loadingUIPrefab", loadingUIPrefab);
        v("challengeLevelObject", challengeLevelObject);
        v("levelUIObject", levelUIObject);
        v("levelStateUIObject", levelStateUIObject);
        v("shadowObject", shadowObject);
        v("hammerObject", hammerObject);
        v("hammerHitParticle", hammerHitParticle);
        v("bossBackgroundSprite", bossBackgroundSprite);
        v("challengeBackgroundSprite", challengeBackgroundSprite);
        v("normalBackgroundSprite", normalBackgroundSprite);
        v("nextLevelObjectSprite", nextLevelObjectSprite);
        v("currentLevelObjectSprite", currentLevelObjectSprite);
        v("previousLevelObjectSprite", previousLevelObjectSprite);
        v("completedLevelStateSprite", completedLevelStateSprite);
        v("uncompletedLevelStateSprite", uncompletedLevelStateSprite);
        v("goldMaskObject", goldMaskObject);
        v("GoldItemSparkleParticle", GoldItemSparkleParticle);
    }

    // Throws TuningFileError naming the file and the member.
    static PrefabHolder Load(const std::filesystem::path& file = kContentFile);
};

}  // namespace Zelvo
