/*
 * Checks that scene and prefab JSON turns into the objects it describes, or fails and leaves the
 * open scenes alone. Tests write files into a temporary content folder, load or instantiate them
 * through SceneManager, then read back hierarchy, transforms, component fields and references.
 * SetUp opens a scene named base with a single object, which is the known state a failed load has
 * to preserve. Component types must be registered before the first load, because the files name
 * them by their registered strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine {
namespace {

using testing::ContentFolder;
using testing::Frame;
using ::testing::HasSubstr;
using testing::Journal;
using testing::Recorder;

// The root and its child refer to each other: target names an object, peer names an object whose
// Recorder is wanted. Both paths start with the prefab root's own name, so they have to be
// resolved within each instance. The tag, scale and values differ from the defaults, which lets
// the override tests tell a kept member from a reset one.
constexpr const char* kCrate = R"({"objects": [
  {"name": "Crate", "tag": "Box", "layer": 3,
   "transform": {"position": [1, 0, 0], "scale": [2, 2, 2]},
   "components": [{"type": "Recorder", "fields": {"id": "crate", "value": 1, "target": "Crate/Lid"}}],
   "children": [
     {"name": "Lid", "transform": {"position": [0, 1, 0]},
      "components": [{"type": "Recorder", "fields": {"id": "lid", "value": 2, "peer": "Crate"}}]}]}]})";

class SceneFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Journal().clear();
        Time::Reset();
        testing::RegisterTestComponents(registry);
        content.Prefab("crate", kCrate);
        content.Scene(
            "base",
            R"({"objects": [{"name": "Base", "components": [{"type": "Recorder", "fields": {"id": "base"}}]}]})");
        scenes.LoadScene("base");
        // Loading base wakes its Recorder; those lines are dropped so that tests see only their
        // own.
        Journal().clear();
    }
    // The manager below is built from this folder's path and the registry's address, so both must
    // be declared before it. Destruction runs in reverse, which removes the folder only after the
    // manager is gone.
    ContentFolder content;
    ComponentRegistry registry;
    SceneManager scenes{content.root(), &registry};
};

TEST_F(SceneFileTest, ObjectsFieldsAndReferencesComeFromTheFile) {
    // A refers to B/C, which comes later in the file, so references can be resolved only once the
    // whole hierarchy exists. The same path is used for both fields: target becomes the object C,
    // peer the Recorder on it.
    content.Scene("s", R"({"objects": [
      {"name": "A", "active": false, "layer": 5, "tag": "Player",
       "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 1, 1]},
       "components": [{"type": "Recorder", "enabled": false, "fields": {"id": "a", "target": "B/C", "peer": "B/C"}}]},
      {"name": "B", "children": [{"name": "C", "components": [{"type": "Recorder", "fields": {"id": "c"}}]}]}]})");
    Scene* s = scenes.LoadScene("s", LoadSceneMode::Additive);
    GameObject* a = s->Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 2, 3}));
    // The file gives rotation as Euler angles in degrees. The tolerance allows for floating-point
    // rounding, while the position above is stored unchanged and can be compared exactly.
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 90, 1e-3);
    auto* r = a->GetComponent<Recorder>();
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(r->target, s->Find("B/C"));
    EXPECT_EQ(r->peer, s->Find("B/C")->GetComponent<Recorder>());
}

TEST_F(SceneFileTest, PrefabInstancesTakeOverrides) {
    // Members written on the instance, such as its name and position, replace those of the prefab
    // root, and its children are added to the prefab's own. An override reaches deeper: its target
    // is a path below the instance root, and it can change both the object found there and one
    // component on it. The second crate has no changes, to show that the first one's overrides
    // stay with their instance.
    content.Scene("s", R"({"objects": [
      {"name": "Board", "children": [
        {"prefab": "crate", "name": "Crate 1", "transform": {"position": [5, 0, 0]},
         "overrides": [
           {"target": "", "component": "Recorder", "fields": {"value": 10}},
           {"target": "Lid", "active": false, "transform": {"scale": [3, 3, 3]},
            "component": "Recorder", "enabled": false, "fields": {"id": "lid1"}}],
         "children": [{"name": "Extra"}]},
        {"prefab": "crate"}]},
      {"name": "Watcher", "components": [{"type": "Recorder", "fields": {"id": "w", "target": "Board/Crate 1/Lid"}}]}]})");
    Scene* s = scenes.LoadScene("s", LoadSceneMode::Additive);
    GameObject* one = s->Find("Board/Crate 1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->tag(), "Box");  // kept from the prefab
    EXPECT_EQ(one->transform()->localPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(one->transform()->localScale(), (Vector3{2, 2, 2}));  // the members not named are kept
    auto* root = one->GetComponent<Recorder>();
    EXPECT_EQ(root->value, 10);
    EXPECT_EQ(root->id, "crate");
    GameObject* lid = one->Find("Lid");
    // The prefab file says "Crate/Lid" while this root is now called "Crate 1", so the reference
    // has to survive the renaming.
    EXPECT_EQ(root->target, lid);  // the prefab's own reference, resolved inside the instance
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_EQ(lid->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(lid->transform()->localPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(lid->GetComponent<Recorder>()->id, "lid1");
    // Fields are merged one by one: the override gave only id, so value is still the prefab's 2.
    EXPECT_EQ(lid->GetComponent<Recorder>()->value, 2);
    EXPECT_EQ(lid->GetComponent<Recorder>()->peer, root);
    EXPECT_NE(one->Find("Extra"), nullptr);
    // The untouched instance is the prefab as authored.
    GameObject* plain = s->Find("Board/Crate");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<Recorder>()->value, 1);
    // A path in the scene file can reach into an instance, and it uses the instance's new name,
    // "Crate 1".
    EXPECT_EQ(s->Find("Watcher")->GetComponent<Recorder>()->target, lid);
}

TEST_F(SceneFileTest, RuntimeInstancesArePlacedBeforeTheyWake) {
    GameObject* parent = scenes.GetActiveScene()->Find("Base");
    parent->transform()->SetLocalPosition({10, 0, 0});
    // Position and rotation are given in world space. With the parent at x = 10, a world x of 12
    // means a local x of 2; y is 3 in both spaces because the parent's y is 0.
    GameObject* a = scenes.Instantiate("crate", parent, {12, 3, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->scene(), scenes.GetActiveScene());
    EXPECT_NEAR(a->transform()->position().x, 12, 1e-4);
    EXPECT_NEAR(a->transform()->localPosition().y, 3, 1e-4);
    EXPECT_NEAR(a->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(a->GetComponent<Recorder>()->target, a->Find("Lid"));
    // No frame has run: these lines come from Instantiate itself, with the root waking fully
    // before its child.
    EXPECT_THAT(Journal(),
                ::testing::ElementsAre("crate.Awake", "crate.OnEnable", "lid.Awake", "lid.OnEnable"));
    // This form names no parent and no placement, so the instance becomes a root and keeps the
    // prefab's own position.
    GameObject* b = Instantiate("crate");
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{1, 0, 0}));
    // Both instances come from the same "Crate/Lid" text, yet each must point to its own lid.
    EXPECT_NE(b->GetComponent<Recorder>()->target, a->GetComponent<Recorder>()->target);
}

// Every broken file fails with one message naming the file and the JSON path, and leaves the open
// scenes as they were: nothing built, no callback run.
TEST_F(SceneFileTest, MalformedFilesFailCleanly) {
    // The message is matched as a substring, so an entry may give just the start of the error, as
    // "bad layer" does, or a part from its middle.
    struct Case {
        const char* name;
        const char* scene;
        const char* prefab;  // written as "broken" when set
        const char* message;
    };
    const Case cases[] = {
        {"not json", R"({"objects": [)", nullptr, "s.json: not valid JSON"},
        {"top-level member", R"({"objects": [], "extra": 1})", nullptr, "s.json: extra: unknown member"},
        {"no objects", R"({})", nullptr, "s.json: objects: missing"},
        {"object not an object", R"({"objects": [3]})", nullptr, "s.json: objects[0]: expected an object"},
        {"unknown object member", R"({"objects": [{"nmae": "x"}]})", nullptr,
         "s.json: objects[0].nmae: unknown member"},
        {"unknown component",
         R"({"objects": [{"name": "A"}, {"children": [{"components": [{"type": "Nope"}]}]}]})", nullptr,
         "s.json: objects[1].children[0].components[0].type: unknown component type \"Nope\""},
        {"unknown field", R"({"objects": [{"components": [{"type": "Recorder", "fields": {"vlaue": 1}}]}]})",
         nullptr, "s.json: objects[0].components[0].fields.vlaue: unknown member"},
        {"wrong field type",
         R"({"objects": [{"components": [{"type": "Recorder", "fields": {"value": "1"}}]}]})", nullptr,
         "s.json: objects[0].components[0].fields.value: expected an integer, got a string"},
        {"missing object",
         R"({"objects": [{"components": [{"type": "Recorder", "fields": {"target": "Ghost"}}]}]})", nullptr,
         "s.json: objects[0].components[0].fields.target: no object at \"Ghost\""},
        {"missing component",
         R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"peer": "B"}}]}, {"name": "B"}]})",
         nullptr, "s.json: objects[0].components[0].fields.peer: \"B\" has no component"},
        {"bad transform", R"({"objects": [{"transform": {"position": [1]}}]})", nullptr,
         "s.json: objects[0].transform.position: expected [x, y, z]"},
        {"bad layer", R"({"objects": [{"layer": 40}]})", nullptr, "s.json: objects[0].layer"},
        {"missing prefab", R"({"objects": [{"prefab": "ghost"}]})", nullptr,
         "prefabs/ghost.json: cannot open the file"},
        {"prefab outside content", R"({"objects": [{"prefab": "../scenes/base"}]})", nullptr, "refused"},
        {"broken prefab", R"({"objects": [{"name": "ok"}, {"prefab": "broken"}]})",
         R"({"objects": [{"components": [{"type": "Recorder", "fields": {"value": true}}]}]})",
         "prefabs/broken.json: objects[0].components[0].fields.value: expected an integer"},
        {"prefab with two roots", R"({"objects": [{"prefab": "broken"}]})", R"({"objects": [{}, {}]})",
         "broken.json: objects: a prefab holds exactly one root object"},
        {"prefab including itself", R"({"objects": [{"prefab": "broken"}]})",
         R"({"objects": [{"children": [{"prefab": "broken"}]}]})", "contains an instance of itself"},
        {"override target", R"({"objects": [{"prefab": "crate", "overrides": [{"target": "Nope"}]}]})",
         nullptr, "s.json: objects[0].overrides[0].target: the prefab has no object \"Nope\""},
        {"override component",
         R"({"objects": [{"prefab": "crate", "overrides": [{"target": "Lid", "component": "Counted"}]}]})",
         nullptr, "s.json: objects[0].overrides[0].component: \"Lid\" has no Counted component"},
        {"override field",
         R"({"objects": [{"prefab": "crate", "overrides": [{"component": "Recorder", "fields": {"x": 1}}]}]})",
         nullptr, "s.json: objects[0].overrides[0].fields.x: unknown member"},
        {"overrides without prefab", R"({"objects": [{"overrides": []}]})", nullptr,
         "s.json: objects[0].overrides: overrides belong to prefab instances"},
    };
    // Every case below fails on purpose; the console stays off until the loop is done.
    Log::SetConsole(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases reuse the names "s" and "broken", so the expected messages appear only if a
        // load reads its file afresh. A case without a prefab leaves the previous "broken" file in
        // place, which does no harm as its scene doesn't mention it.
        content.Scene("s", c.scene);
        if (c.prefab) content.Prefab("broken", c.prefab);
        // Taken anew for each case, so the comparison after the loads doesn't depend on instances
        // that were alive earlier.
        const int counted = testing::Counted::live;
        Journal().clear();
        // Single is the harder mode: a successful load would close base, so the failure has to be
        // found before anything open is given up.
        for (LoadSceneMode mode : {LoadSceneMode::Additive, LoadSceneMode::Single}) {
            auto op = scenes.LoadSceneAsync("s", mode);
            // Frame ends with CompletePending, which is where the load finishes and its error
            // becomes available.
            Frame(scenes);
            ASSERT_TRUE(op->failed());
            EXPECT_THAT(op->error(), HasSubstr(c.message));
            EXPECT_EQ(scenes.events().back().kind, SceneEvent::Kind::LoadFailed);
            ASSERT_EQ(scenes.sceneCount(), 1u);
            EXPECT_EQ(scenes.GetActiveScene()->name(), "base");
            EXPECT_EQ(scenes.GetActiveScene()->objectCount(), 1u);
        }
        // The synchronous form has no operation to carry an error, so the same broken file must
        // show up as an exception.
        EXPECT_THROW(scenes.LoadScene("s", LoadSceneMode::Additive), SceneLoadError);
        EXPECT_EQ(testing::Counted::live, counted);
        // Only the base scene's own per-frame calls: nothing from the broken file woke.
        for (const std::string& line : Journal()) EXPECT_EQ(line.rfind("base.", 0), 0u) << line;
    }
    Log::SetConsole(true);
    // The same promise holds for prefabs made at run time: the root entry is an array rather than
    // an object, and the active scene must still hold just its one object afterwards.
    content.Prefab("broken", R"({"objects": [[]]})");
    EXPECT_THROW(scenes.Instantiate("broken"), SceneLoadError);
    EXPECT_EQ(scenes.GetActiveScene()->objectCount(), 1u);
}

}  // namespace
}  // namespace engine
