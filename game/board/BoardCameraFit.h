#pragma once
// Fits the board between the level's top bar and its booster bar, on any screen: a tall phone, the
// 9:16 reference or a desktop window. The bars are canvas units of the 1080x1920 reference, the board
// a world rectangle (the plate and a margin); the camera's size and height are chosen so that the
// rectangle is as large as the free band allows and sits in its middle. The camera's x stays free
// for the slide between stages.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace board {

struct BoardFitSettings {
    engine::Vector2 boardSize{3.6f, 5.44f};
    engine::Vector2 boardCenter{0, 0};
    float topBar = 250;     // canvas units the top bar takes
    float bottomBar = 320;  // and the booster bar

    bool operator==(const BoardFitSettings&) const = default;

    template <class V>
    void Visit(V& v) {
        v("boardSize", boardSize);
        v("boardCenter", boardCenter);
        v("topBar", topBar);
        v("bottomBar", bottomBar);
    }
};

struct BoardFrame {
    float orthographicSize = 0;
    float cameraY = 0;
    float pixelsPerUnit = 0;
    // Screen pixels the two bars cover, from the top and from the bottom edge.
    float topBarPixels = 0;
    float bottomBarPixels = 0;
};

// For a screen of w x h pixels, with the main canvas scaled as the main scene's is.
BoardFrame FitBoard(const BoardFitSettings& settings, int w, int h);

}  // namespace board

namespace engine::render {
class Camera;
}

// On the main camera.
class BoardCameraFit : public engine::Component {
  public:
    // The camera size the content is authored for; a level's own scale multiplies it.
    static constexpr float kDesignSize = 3.2f;

    board::BoardFitSettings settings;

    template <class V>
    void Visit(V& v) {
        settings.Visit(v);
    }
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
    // The board's rectangle in the world as last fitted, the level's scale included.
    engine::Rect boardRect() const {
        const engine::Vector2 size = settings.boardSize * _scale;
        const engine::Vector2 centre = settings.boardCenter * _scale;
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

  private:
    // Another part of the game (the level's scale) set the size: taken as the new design size.
    float _written = -1;
    float _scale = 1;
    // The last fit and what it was made for: the same screen and settings fit the same.
    board::BoardFrame _frame;
    board::BoardFitSettings _fittedSettings;
    int _fittedWidth = -1, _fittedHeight = -1;
    // The camera on this object, as found at that count of its component changes.
    engine::render::Camera* _camera = nullptr;
    uint32_t _cameraFoundAt = 0;
    bool _cameraLooked = false;
};
