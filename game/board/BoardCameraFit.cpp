/*
 * Computes the camera size and height that place the board rectangle between the two bars, and
 * applies them to the camera. FitBoard is plain arithmetic on the settings and the screen size;
 * Fit caches its result, multiplies it by the level's scale and writes it to the camera.
 */
#include "game/board/BoardCameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace board {

BoardFrame FitBoard(const BoardFitSettings& settings, int w, int h) {
    BoardFrame frame;
    if (w <= 0 || h <= 0) return frame;
    const engine::ui::CanvasScaler scaler;  // the main canvas's rules: the reference always fits
    const float canvasScale = scaler.ScaleFactor(w, h);
    frame.topBarPixels = settings.topBar * canvasScale;
    frame.bottomBarPixels = settings.bottomBar * canvasScale;
    const float freeHeight =
        std::max(1.0f, static_cast<float>(h) - frame.topBarPixels - frame.bottomBarPixels);
    // The tighter direction decides. At 1080x1920 with a canvas scale of 1 and the default
    // settings, 1350 free pixels over 5.44 units give about 248, less than 1080 / 3.6 = 300, so
    // the height wins.
    frame.pixelsPerUnit = std::min(freeHeight / std::max(settings.boardSize.y, 0.01f),
                                   static_cast<float>(w) / std::max(settings.boardSize.x, 0.01f));
    frame.orthographicSize = static_cast<float>(h) / (2 * frame.pixelsPerUnit);
    const float freeMiddle = frame.bottomBarPixels + freeHeight / 2;
    // In the same example the free band's middle is 995 pixels up, 35 above the screen's, so the
    // camera drops about 0.14 units to raise the board.
    frame.cameraY = settings.boardCenter.y - (freeMiddle - static_cast<float>(h) / 2) / frame.pixelsPerUnit;
    return frame;
}

}  // namespace board

void BoardCameraFit::Fit() {
    // Looked for again only when the object's components change.
    const uint32_t components = gameObject()->componentsVersion();
    if (components != _cameraFoundAt || !_cameraLooked) {
        _camera = gameObject()->GetComponent<engine::render::Camera>();
        _cameraFoundAt = components;
        _cameraLooked = true;
    }
    engine::render::Camera* camera = _camera;
    if (!camera) return;
    // A size other than the one last written here came from outside: 3.84 gives a scale of 1.2.
    // Skipping our own value keeps the scale from compounding each frame.
    if (std::fabs(camera->orthographicSize - _written) > 1e-5f)
        _scale = camera->orthographicSize / kDesignSize;
    const int w = camera->pixelWidth(), h = camera->pixelHeight();
    if (w != _fittedWidth || h != _fittedHeight || !(settings == _fittedSettings)) {
        _frame = board::FitBoard(settings, w, h);
        _fittedWidth = w;
        _fittedHeight = h;
        _fittedSettings = settings;
    }
    const board::BoardFrame& frame = _frame;
    if (frame.pixelsPerUnit <= 0) return;
    camera->orthographicSize = _written = frame.orthographicSize * _scale;
    engine::Transform& t = *camera->transform();
    const engine::Vector3 at = t.position();
    // Placed again only when the fit moves it: a still camera keeps its placement's version, which
    // whatever caches the view compares.
    const float y = frame.cameraY * _scale;
    if (at.y != y) t.SetPosition({at.x, y, at.z});
}
