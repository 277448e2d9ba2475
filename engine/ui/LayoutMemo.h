#pragma once
// A canvas's last layout and draw list, with a record of everything they were made from: the
// objects walked, in order, and of each what the layout and the list read. While every record
// still matches, laying the canvas out and walking it again would change nothing and list the
// same graphics, so the canvas is served from here.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

class Button;
class CanvasScaler;

struct LayoutRecord {
    // Which parts were switched on.
    static constexpr uint32_t kButtonOn = 1u << RectTransform::Parts::kGraphics;
    static constexpr uint32_t kGroupOn = kButtonOn << 1;
    static constexpr uint32_t kScrollOn = kButtonOn << 2;

    const GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    RectTransform::Parts parts;  // without a rectangle, only the scroll view found
    uint32_t componentsVersion = 0;
    uint32_t live = 0;  // a bit per graphic switched on, then the flags above
    // The parts that are there, one after the other, with a bit each for those switched on: what
    // `live` was made from, looked at without a test per kind of part.
    static constexpr int kWatched = RectTransform::Parts::kGraphics + 3;
    uint8_t watchedCount = 0;
    uint8_t watchedLive = 0;
    std::array<const Component*, kWatched> watched{};
    RectTransform::LayoutState state{};
    uint64_t laidOut = 0;  // the rectangle's layout stamp when its state was last found equal
    LayoutGroup::Settings group{};
};

struct LayoutMemo {
    // Room taken when the canvas first comes on, so that the first tap of play grows nothing.
    static constexpr size_t kRoom = 128;

    bool valid = false;
    // The canvas object's components, its scaler and the scale found for the screen.
    uint32_t rootVersion = 0;
    const CanvasScaler* scaler = nullptr;
    std::array<uint32_t, 9> canvas{};
    // Objects freed since the records were checked may have left their addresses to new ones.
    uint64_t freed = 0;
    // Transform::placementChanges() and PartSwitches::count() when the records were last found to
    // hold: a transform not written since, or no interface part switched since, reads as recorded.
    uint64_t placedAt = 0;
    uint64_t partsAt = 0;
    std::vector<LayoutRecord> records;
    std::vector<UiTreeEntry> entries;
    std::vector<Button*> buttons;  // switched on, in walk order: their looks are applied each time
};

}  // namespace engine::ui
