/*
 * Keeps the masks that are switched on in one process-wide list, joined in OnEnable and left in
 * OnDisable, and tests whether a mask's sorting range covers a given layer and order.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine::render {

namespace {
std::vector<SpriteMask*>& Masks() {
    static std::vector<SpriteMask*> list;
    return list;
}
}  // namespace

void SpriteMask::OnEnable() {
    auto& l = Masks();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void SpriteMask::OnDisable() {
    auto& l = Masks();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<SpriteMask*>& SpriteMask::all() {
    return Masks();
}

bool SpriteMask::Reaches(int layerValue, int order) const {
    if (!isCustomRangeActive) return true;
    // The layer outweighs any order: (1, -5) gives 4294967291, still above (0, 100). Multiplying
    // instead of shifting keeps negative layers well defined.
    auto key = [](int layer, int o) { return static_cast<long long>(layer) * (1LL << 32) + o; };
    long long v = key(layerValue, order);
    long long back = key(SortingLayers::ValueFromName(backSortingLayerName), backSortingOrder);
    long long front = key(SortingLayers::ValueFromName(frontSortingLayerName), frontSortingOrder);
    return v > back && v <= front;
}

}  // namespace engine::render
