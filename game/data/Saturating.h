#pragma once
// Balance and counter arithmetic that stops at the ends of int instead of wrapping into the other
// sign (a remote reward of 2147483647 must not turn a balance negative).

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelvo {

inline int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingMultiply(int a, int b) {
    const int64_t product = static_cast<int64_t>(a) * b;  // two ints always fit in 64 bits
    return static_cast<int>(
        std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Zelvo
