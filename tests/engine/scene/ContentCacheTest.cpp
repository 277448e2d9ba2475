#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/ContentCache.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using testing::ContentFolder;
using ::testing::HasSubstr;

// A scene loaded again after its prefab was written anew shows the new prefab, through async
// loads (which take the parsed forms at hand) as well as synchronous ones.
TEST(ContentCacheTest, AFileWrittenAnewIsReadAgainAndAnUnchangedOneIsNot) {
    ContentFolder content;
    ComponentRegistry registry;
    SceneManager scenes{content.root(), &registry};
    content.Prefab("crate", R"({"objects": [{"name": "Old"}]})");
    content.Scene("s", R"({"objects": [{"prefab": "crate"}]})");
    scenes.LoadScene("s");
    ASSERT_NE(scenes.GetActiveScene()->Find("Old"), nullptr);

    const std::string prefabFile = scenes.PrefabPath("crate");
    const auto first = ContentCache::Shared().Find(prefabFile);
    ASSERT_NE(first, nullptr);
    scenes.LoadSceneAsync("s");
    testing::Frame(scenes);
    EXPECT_NE(scenes.GetActiveScene()->Find("Old"), nullptr);
    EXPECT_EQ(ContentCache::Shared().Find(prefabFile), first);  // not parsed again

    content.Prefab("crate", R"({"objects": [{"name": "Renamed"}]})");
    EXPECT_EQ(ContentCache::Shared().Find(prefabFile), nullptr);
    scenes.LoadSceneAsync("s");
    testing::Frame(scenes);
    EXPECT_EQ(scenes.GetActiveScene()->Find("Old"), nullptr);
    EXPECT_NE(scenes.GetActiveScene()->Find("Renamed"), nullptr);
}

// A scene read ahead loads as any other, whether the read is done or still running; a name
// outside the content folder is not read.
TEST(ContentCacheTest, AScenePrefetchedLoadsWithItsPrefabs) {
    ContentFolder content;
    ComponentRegistry registry;
    SceneManager scenes{content.root(), &registry};
    content.Prefab("inner", R"({"objects": [{"name": "Inner"}]})");
    content.Prefab("outer", R"({"objects": [{"name": "Outer", "children": [{"prefab": "inner"}]}]})");
    for (const char* name : {"first", "second"}) {
        content.Scene(name, R"({"objects": [{"prefab": "outer"}, {"name": "Plain"}]})");
        scenes.Prefetch(name);
        scenes.LoadSceneAsync(name);
        testing::Frame(scenes);
        Scene* s = scenes.GetActiveScene();
        ASSERT_EQ(s->name(), name);
        EXPECT_NE(s->Find("Outer/Inner"), nullptr);
        EXPECT_NE(s->Find("Plain"), nullptr);
    }
    scenes.Prefetch("../outside");
    EXPECT_EQ(scenes.GetActiveScene()->name(), "second");
}

TEST(ContentCacheTest, KeepsTheMostRecentFilesWithinItsBudgetAndNoBrokenOnes) {
    ContentFolder content;
    const std::string dir = content.root() + "/prefabs/";
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir + name) << text;
        return dir + name;
    };
    const std::string pad(30, ' ');
    const std::string a = write("a.json", "{\"prefab\": \"x\"}" + pad);
    const std::string b = write("b.json", "[1, 2]" + pad);
    const std::string big = write("big.json", "[" + std::string(200, ' ') + "]");
    const std::string broken = write("broken.json", "{\"objects\": [");

    ContentCache cache(100);
    std::string error;
    const auto docA = cache.Load(a, error);
    ASSERT_NE(docA, nullptr);
    EXPECT_EQ(docA->prefabs, std::vector<std::string>{"x"});
    EXPECT_NE(cache.Load(b, error), nullptr);
    EXPECT_NE(cache.Load(a, error), nullptr);    // a is now the most recent
    EXPECT_NE(cache.Load(big, error), nullptr);  // parsed, but larger than the budget
    EXPECT_EQ(cache.Find(big), nullptr);
    write("c.json", "{}" + pad);
    EXPECT_NE(cache.Load(dir + "c.json", error), nullptr);
    EXPECT_EQ(cache.Find(b), nullptr);  // the least recently used went
    EXPECT_EQ(cache.Find(a), docA);
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(error.empty());

    EXPECT_EQ(cache.Load(broken, error), nullptr);
    EXPECT_THAT(error, HasSubstr(broken));
    EXPECT_EQ(cache.Find(broken), nullptr);
    error.clear();
    EXPECT_EQ(cache.Load(dir + "missing.json", error), nullptr);
    EXPECT_THAT(error, HasSubstr("missing.json"));
}

}  // namespace
}  // namespace engine
