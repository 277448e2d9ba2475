#pragma once
// A snapshot of a scene object's placement.

#include "engine/core/Math.h"

namespace Zelvo {

struct ZelvoTransform {
    engine::Vector3 position;  // world or local, depending on the helper that filled it
    engine::Quaternion rotate;
    engine::Vector3 scale{1, 1, 1};  // local scale

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotate", rotate);
        v("scale", scale);
    }
};

}  // namespace Zelvo
