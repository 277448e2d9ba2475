#include "game/board/BoardCameraFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/game/board/BoardGameFixture.h"

namespace board_test {
namespace {

void ExpectFitted(const BoardCameraFit& fit, const engine::render::Camera& camera, const char* what) {
    const board::BoardFrame frame = board::FitBoard(fit.settings, camera.pixelWidth(), camera.pixelHeight());
    EXPECT_NEAR(camera.orthographicSize, frame.orthographicSize, 1e-4f) << what;
    EXPECT_NEAR(camera.transform()->position().y, frame.cameraY, 1e-4f) << what;
}

// The fit keeps the camera it found while its object's components stay the same: a camera that
// comes later, or one put in place of the first, is the one fitted.
TEST_F(BoardGame, TheFitFindsACameraAddedLaterOrPutInPlaceOfTheFirst) {
    Play(1);
    engine::GameObject* object = engine::CreateGameObject("SecondView");
    auto* fit = object->AddComponent<BoardCameraFit>();
    Frames(1);  // fitted once with no camera to fit

    auto* first = object->AddComponent<engine::render::Camera>();
    first->SetPixelSize(1080, 1920);
    first->orthographicSize = BoardCameraFit::kDesignSize;
    Frames(1);
    ExpectFitted(*fit, *first, "a camera added after the first fit");

    engine::Destroy(first);
    Frames(1);
    auto* second = object->AddComponent<engine::render::Camera>();
    second->SetPixelSize(1080, 2400);
    second->orthographicSize = BoardCameraFit::kDesignSize;
    Frames(1);
    ExpectFitted(*fit, *second, "a camera in place of the first");
}

}  // namespace
}  // namespace board_test
