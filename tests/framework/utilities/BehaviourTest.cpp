/*
 * Drives coroutines, gizmo lists, cached transforms and the camera registry through hand-stepped
 * frames, so the tests set how much game time passes. The fixture resets engine time, then runs
 * update, late update and end of frame in that order. The helper instance, current camera and
 * camera locator are statics shared by all tests, so a test that changes the locator has to put it
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/utilities/ZelvoCachedBehaviour.h"
#include "framework/utilities/ZelvoCamera.h"
#include "framework/utilities/ZelvoCoroutine.h"
#include "framework/utilities/ZelvoMonoHelper.h"

namespace Zelvo {
namespace {

class Frames : public ::testing::Test {
  protected:
    void SetUp() override { engine::Time::Reset(); }
    void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        scenes.RunUpdate();
        scenes.RunLateUpdate();
        scenes.EndOfFrame();
        engine::Time::EndFrame();
    }
    // Declared before scene, whose initialiser calls it; swapping the two would use an unbuilt
    // manager.
    engine::SceneManager scenes{"content"};
    engine::Scene* scene = scenes.CreateScene("t");
};

TEST_F(Frames, WaitCallsOnceAfterItsDelayOfGameTime) {
    auto* helper = scene->CreateGameObject("Helper")->AddComponent<ZelvoMonoHelper>();
    EXPECT_EQ(ZelvoMonoHelper::Instance, helper);
    int calls = 0;
    helper->StartCoroutine(ZelvoCoroutine::Wait(0.5f, [&] { ++calls; }));
    // Both steps and the delay are exact in binary: 0.25 + 0.25 reaches 0.5 with no rounding, so
    // the call is due on the second frame.
    Frame(0.25f);
    EXPECT_EQ(calls, 0);
    Frame(0.25f);
    EXPECT_EQ(calls, 1);
    Frame(0.25f);
    EXPECT_EQ(calls, 1);

    auto routine = ZelvoCoroutine::Wait(0, [] {});
    EXPECT_THROW(routine->Reset(), std::logic_error);  // no restarting
}

TEST_F(Frames, HelperRoutinesStopWithIt) {
    auto* o = scene->CreateGameObject("Helper");
    auto* helper = o->AddComponent<ZelvoMonoHelper>();
    int calls = 0;
    helper->StartCoroutine(ZelvoCoroutine::Wait(0.1f, [&] { ++calls; }));
    // Reactivating does not revive the routine: the 1 second frame is far past the 0.1 delay, yet
    // calls stays 0.
    o->SetActive(false);
    o->SetActive(true);
    Frame(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Frames, GizmosAreDrawnInOrderAndClearedEachFrame) {
    auto* helper = scene->CreateGameObject("Helper")->AddComponent<ZelvoMonoHelper>();
    std::vector<engine::Color> seen;
    // The action reads the colour when it is drawn, not when it is added, so seen proves each
    // entry's colour was set before its action ran.
    helper->GizmosAdd({[&] { seen.push_back(Gizmos::color); }, engine::Color{1, 0, 0, 1}});
    helper->GizmosAdd({nullptr, engine::Color{0, 1, 0, 1}});  // no action: colour only
    helper->GizmosAdd({[&] { seen.push_back(Gizmos::color); }, engine::Color{0, 0, 1, 1}});
    helper->DrawGizmos();
    EXPECT_EQ(seen, (std::vector<engine::Color>{{1, 0, 0, 1}, {0, 0, 1, 1}}));
    Frame(0.1f);
    EXPECT_TRUE(helper->gizmosList().empty());
}

class Mover : public ZelvoCachedBehaviour {
  public:
    // Works in world space: the parent's height of 5 is included, giving (0,5,0) + (1,0,0) =
    // (1,5,0).
    void Nudge() { _position(_position() + engine::Vector3{1, 0, 0}); }
    engine::Transform* cached() const { return _transform; }
};

TEST_F(Frames, CachedBehaviourAndCameraRegistry) {
    auto* parent = scene->CreateGameObject("P");
    parent->transform()->SetLocalPosition({0, 5, 0});
    auto* o = scene->CreateGameObject("M", parent);
    auto* m = o->AddComponent<Mover>();
    EXPECT_EQ(m->cached(), o->transform());
    m->Nudge();
    EXPECT_EQ(o->transform()->position(), (engine::Vector3{1, 5, 0}));

    auto* first = scene->CreateGameObject("Cam1")->AddComponent<ZelvoCamera>();
    EXPECT_EQ(ZelvoCamera::Current, first);
    auto* camObject = scene->CreateGameObject("Cam2");
    // Lets another component stand in for the camera. The Mover is added before the camera, so the
    // lookup can find it.
    ZelvoCamera::locateCamera = [](engine::GameObject& g) -> engine::Component* {
        return g.GetComponent<Mover>();
    };
    auto* standIn = camObject->AddComponent<Mover>();
    camObject->AddComponent<ZelvoCamera>();
    EXPECT_EQ(ZelvoCamera::CurrentAs<Mover>(), standIn);  // the last created one wins
    ZelvoCamera::locateCamera = nullptr;
    // Its object gone, the registry holds no camera rather than a destroyed one.
    engine::Destroy(camObject);
    // Checked after a full frame, so a destruction put off until its end counts. Cam1 still
    // exists, but the registry does not fall back to it.
    Frame(0.016f);
    EXPECT_EQ(ZelvoCamera::Current, nullptr);
}

}  // namespace
}  // namespace Zelvo
