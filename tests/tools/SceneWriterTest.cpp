#include <gtest/gtest.h>

#include "tools/levels/SceneWriter.h"

namespace {

const engine::Json* Find(const engine::Json& objects, const std::string& name) {
    for (const auto& o : objects)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

}  // namespace

TEST(SceneWriterTest, SticksComeFromTheirPrefabWithHolesSnappedAndCut) {
    // Plate hole 0 lies 0.05 off the stick's first slot: the hole snaps onto it and the collider
    // is cut around the snapped place.
    auto level = levels::ParseLevelDescription(engine::Json::parse(R"({
        "holes": [[-0.73, 1], [0.78, 1], [0, 2.2]], "locked": [2],
        "sticks": [{"shape": "NormalRectangle", "colour": "Red", "position": [0, 1], "holes": [0, null, 1]}],
        "screws": [0, 1]})"),
                                               "test.json");
    const engine::Json scene = levels::BuildLevelScene(level);
    const engine::Json& board = scene["objects"][0]["children"];
    const engine::Json* stick = Find(board, "Stick 0");
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ((*stick)["prefab"], "sticks/NormalRectangle_Red");
    const engine::Json* paths = nullptr;
    const engine::Json* moved = nullptr;
    for (const auto& o : (*stick)["overrides"]) {
        if (o.value("component", "") == "PolygonCollider2D") paths = &o["fields"]["paths"];
        if (o["target"] == "Hole 0") moved = &o;
    }
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->size(), 4u);  // the outline and three holes
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR((*moved)["transform"]["position"][0].get<double>(), -0.73, 1e-4);
    double x = 0;
    for (const auto& p : (*paths)[1]) x += p[0].get<double>();
    EXPECT_NEAR(x / static_cast<double>((*paths)[1].size()), -0.73, 1e-3);
    // Screws sit on their holes; the locked hole carries its lock.
    EXPECT_EQ((*Find(board, "Screw 0"))["transform"]["position"][0], -0.73);
    EXPECT_EQ((*Find(board, "Hole 2"))["components"][0]["type"], "ScrewHoleLockProvider");
    EXPECT_EQ(scene["objects"][1]["prefab"], "level_end_checker");
}
