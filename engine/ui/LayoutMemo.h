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

// What every check of a kept layout reads of an object, packed: a tap goes through all of them,
// while the rest of what was recorded lies apart and is read only where something moved.
struct LayoutRecord {
    // Which parts were switched on.
    static constexpr uint32_t kButtonOn = 1u << RectTransform::Parts::kGraphics;
    static constexpr uint32_t kGroupOn = kButtonOn << 1;
    static constexpr uint32_t kScrollOn = kButtonOn << 2;

    const GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    uint64_t laidOut = 0;  // the rectangle's layout stamp when its state was last found equal
    uint32_t componentsVersion = 0;
    uint32_t live = 0;  // a bit per graphic switched on, then the flags above
    // The public fields' words of the rectangle's layout state.
    std::array<uint32_t, RectTransform::kFieldWords> fields{};
};

// The rest of an object's record, at the same index.
struct LayoutRecordDetail {
    RectTransform::Parts parts;  // without a rectangle, only the scroll view found
    // The rest of the rectangle's layout state, past the fields.
    std::array<uint32_t, RectTransform::kLayoutWords - RectTransform::kFieldWords> rest{};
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
    // PartLife::count() when the records were checked: objects freed since may have left their
    // addresses to new ones, and their parts to others.
    uint64_t made = 0;
    // Transform::placementChanges() and PartSwitches::count() when the records were last found to
    // hold: a transform not written since, or no interface part switched since, reads as recorded.
    uint64_t placedAt = 0;
    uint64_t partsAt = 0;
    std::vector<LayoutRecord> records;
    std::vector<LayoutRecordDetail> details;
    std::vector<UiTreeEntry> entries;
    std::vector<Button*> buttons;  // switched on, in walk order: their looks are applied each time
};

}  // namespace engine::ui
