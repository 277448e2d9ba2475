/*
 * Ties an ECS entity's life to its GameObject: a component built on EntityProvider has an entity
 * carrying Health while the object is active, loses it on deactivation or destruction, and has one
 * again after reactivation. The first test creates the world before the object, because the entity
 * is expected as soon as AddComponent returns; the second creates no world and expects no entity.
 */
#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/scene/EntityProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct Health {
    int points = 3;
    template <class V>
    void Visit(V& v) {
        v("points", points);
    }
};

class HealthProvider : public EntityProvider<Health> {
  protected:
    void OnEntityCreated(ecs::World& w, ecs::Entity e) override {
        w.Set(e, ecs::EngineRef<Transform>{transform()});
    }
};

TEST(EntityProviderTest, EntityLivesWhileTheObjectIsEnabled) {
    auto world = ecs::World::Create("test");
    SceneManager scenes{"content"};
    GameObject* o = scenes.CreateScene("t")->CreateGameObject("Hero");
    auto* p = o->AddComponent<HealthProvider>();
    ASSERT_TRUE(p->HasEntity());
    ecs::Entity e = p->entity();
    EXPECT_EQ(world->Get<Health>(e).points, 3);
    EXPECT_EQ(world->Get<ecs::EngineRef<Transform>>(e).value, o->transform());

    o->SetActive(false);
    EXPECT_TRUE(world->IsDisposed(e));
    o->SetActive(true);
    EXPECT_FALSE(world->IsDisposed(p->entity()));
    // Read the entity again: the handle taken earlier was disposed by SetActive(false), so it
    // can't stand for the one made on reactivation.
    e = p->entity();
    Destroy(o);
    scenes.EndOfFrame();
    EXPECT_TRUE(world->IsDisposed(e));
}

TEST(EntityProviderTest, WithoutAWorldTheObjectStaysPlain) {
    SceneManager scenes{"content"};
    GameObject* o = scenes.CreateScene("t")->CreateGameObject("Hero");
    auto* p = o->AddComponent<HealthProvider>();
    EXPECT_FALSE(p->HasEntity());
    o->SetActive(false);  // nothing to remove, nothing breaks
}

}  // namespace
}  // namespace engine
