#pragma once
// Whether a stage can be seen whole on a phone: every plate hole (with its lock and price tag when
// it is locked) and every stick, placed on screen as the game's camera fit places the board, lies
// on the screen and clear of every rectangle the level's display draws (the top bar with its
// counters and buttons, the booster bar), and no price tag covers another hole or another tag. The display is
// measured once per screen shape by running the game's main scene headless at that size; the stages are then
// projected with the same fit the game uses, so the check is quick enough for every stage on every run.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardCameraFit.h"
#include "tools/levels/LevelDescription.h"

namespace layout {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// The phone shapes the board must fit: the 9:16 reference, the common tall phones and the
// tallest. A desktop window opens at 9:16.
inline constexpr ScreenShape kScreenShapes[] = {
    {"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"9:21", 1080, 2520}};

// Drawn sizes of the board pieces when the prefabs cannot be measured, board units.
inline constexpr float kHoleRadius = 0.18f;
inline constexpr float kLockRadius = 0.21f;

struct HudRect {
    std::string path;     // the object's path in the main scene
    engine::Rect screen;  // pixels, origin bottom left
};

struct HudLayout {
    ScreenShape shape{};
    board::BoardFitSettings fit;
    float cameraX = 0;
    float canvasScale = 1;       // screen pixels per canvas unit
    std::vector<HudRect> rects;  // in draw order, bottom first
    // Measured from the prefabs: the drawn radius of a hole and of a lock (board units), the price
    // tag's size (canvas units), how far below its lock it sits and how far it keeps from the
    // board's lower and upper edges (board units).
    float holeRadius = kHoleRadius;
    float lockRadius = kLockRadius;
    engine::Vector2 priceTagSize{132, 56};
    float priceTagDrop = 0.27f;
    float priceTagEdgeMargin = 0.05f;
};

// Runs the main scene headless at the shape's size with `sceneName` as its one level and reads what
// the display draws once the level is on screen. Throws std::runtime_error when the scene does not
// come up.
HudLayout MeasureHud(const std::string& contentDir, const std::string& sceneName, ScreenShape shape);

// One line per piece that is off the screen, under the display or under a price tag, naming the piece
// and what covers it; empty when the stage fits.
std::vector<std::string> CheckStageLayout(const levels::LevelDescription& level, const HudLayout& hud);

}  // namespace layout
