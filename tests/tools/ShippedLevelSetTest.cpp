// The shipped level set as a player meets it: gold items where the game turns them gold, and every
// boss offered at a level that exists. Whoever remakes the set keeps these true (the generator marks
// gold items through levels::MarkGoldItem).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levels/LevelSet.h"
#include "tools/validate/GoldItems.h"

namespace {

// SCREW_SOURCE_DIR comes from the build as a string, so the tests read the level set in the source
// tree whatever folder they are run from.
levels::LevelSet Shipped() {
    return levels::LoadLevelSet(std::string(SCREW_SOURCE_DIR) + "/content/levels");
}

// A stage without marks is passed over. A marked one counts as found if the game makes that stage
// gold and it has exactly one mark; otherwise it goes to wasted, which must stay empty.
TEST(ShippedLevelSet, GoldItemsSitOnlyWhereTheGameMakesThemGoldAndOnAtLeastFiveLevels) {
    const levels::LevelSet set = Shipped();
    std::vector<std::string> found, wasted;
    for (size_t n = 0; n < set.levels.size(); ++n) {
        const auto& stages = set.levels[n].stages;
        for (size_t s = 0; s < stages.size(); ++s) {
            const levels::LevelDescription level =
                levels::LoadLevelDescription(set.DescriptionPath(stages[s]));
            int marks = 0;
            // goldItem is a bool, so the sum is the number of marked sticks.
            for (const auto& stick : level.sticks) marks += stick.goldItem;
            if (marks == 0) continue;
            // The game counts levels and stages from 1 and the loops from 0: n = 6 and s = 1 ask
            // about stage 2 of level 7.
            const bool gold = levels::StageCarriesGoldItem(static_cast<int>(n) + 1, static_cast<int>(s) + 1,
                                                           static_cast<int>(stages.size()));
            (gold && marks == 1 ? found : wasted).push_back(stages[s]);
        }
    }
    auto extras = [&](const std::vector<levels::LevelDescription>& list) {
        for (const auto& level : list)
            for (const auto& stick : level.sticks) EXPECT_FALSE(stick.goldItem) << "a boss or challenge";
    };
    // Bosses and challenges are gathered into one list because the same rule holds for both: no
    // stick of theirs carries a mark.
    std::vector<levels::LevelDescription> special;
    for (const auto& boss : set.bosses)
        special.push_back(levels::LoadLevelDescription(set.DescriptionPath(boss.stage)));
    for (const auto& c : set.challenges)
        special.push_back(levels::LoadLevelDescription(set.DescriptionPath(c.stage)));
    extras(special);
    EXPECT_GE(found.size(), 5u) << "second stages with one gold item past the exclusion list";
    EXPECT_TRUE(wasted.empty()) << "marks the game never turns gold, or more than one, first on "
                                << (wasted.empty() ? "" : wasted.front());
}

TEST(ShippedLevelSet, EveryBossIsOfferedAtANormalLevelAndEveryChallengeOpensAtOne) {
    const levels::LevelSet set = Shipped();
    const int last = static_cast<int>(set.levels.size());
    // An empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(set.bosses.empty());
    for (const auto& boss : set.bosses) {
        EXPECT_GE(boss.offerLevel, 1) << boss.stage;
        EXPECT_LE(boss.offerLevel, last) << boss.stage;
    }
    ASSERT_FALSE(set.challenges.empty());
    for (const auto& c : set.challenges) {
        EXPECT_GE(c.activateLevelIndex, 1) << c.stage;
        EXPECT_LE(c.activateLevelIndex, last) << c.stage;
    }
}

}  // namespace
