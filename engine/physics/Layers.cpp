/*
 * Keeps the shared table of layer names and edits the collision matrix, where each layer has a
 * 32-bit mask with one bit per layer.
 */
#include "engine/physics/Layers.h"

#include <stdexcept>

namespace engine::physics {
namespace {

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default", n[1] = "TransparentFX", n[2] = "Ignore Raycast", n[4] = "Water", n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerNames::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

void LayerNames::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is not 0..31");
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerNames::ResetToBuiltIn() {
    auto& names = Names();
    names = {};
    names[0] = "Default", names[1] = "TransparentFX", names[2] = "Ignore Raycast", names[4] = "Water",
    names[5] = "UI";
}

// Both rows are written so that Collides(a, b) and Collides(b, a) agree: Set(1, 3, false) clears
// bit 3 of row 1 and bit 1 of row 3.
void CollisionMatrix::Set(int a, int b, bool collide) {
    uint32_t ba = 1u << Index(a), bb = 1u << Index(b);
    if (collide) {
        _masks[Index(a)] |= bb, _masks[Index(b)] |= ba;
    } else {
        _masks[Index(a)] &= ~bb, _masks[Index(b)] &= ~ba;
    }
}

// Goes through Set, so the other layers' rows change too and earlier Set calls for this layer are
// overridden.
void CollisionMatrix::SetMask(int layer, uint32_t mask) {
    for (int other = 0; other < kLayerCount; ++other) Set(layer, other, (mask >> other) & 1u);
}

}  // namespace engine::physics
