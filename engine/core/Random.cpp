/*
 * Expands a 64-bit seed into two state words and maps the resulting stream to integers, floats and
 * points. The mappings all draw from NextU64, so adding, removing or reordering calls changes what
 * later calls return. The rejection loops use a varying number of draws.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// Advances x through the reference, which is why two calls in a row give Seed two different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    _s[0] = SplitMix(seed);
    _s[1] = SplitMix(seed);
    // From an all-zero state the shifts and xors could only produce zero again.
    if (_s[0] == 0 && _s[1] == 0) _s[1] = 1;
}

// xorshift128+
uint64_t RandomSource::NextU64() {
    uint64_t s1 = _s[0];
    const uint64_t s0 = _s[1];
    const uint64_t result = s0 + s1;
    _s[0] = s0;
    s1 ^= s1 << 23;
    _s[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return result;
}

float RandomSource::value() {
    // 24 random bits over 2^24 - 1 steps, so that both ends can come out.
    return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widening first keeps the subtraction from overflowing int: the full range from -2147483648
    // to 2147483647 gives a span of 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 RandomSource::insideUnitSphere() {
    while (true) {
        // A braced list is evaluated left to right, so x, y and z take their draws in a fixed
        // order.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomSource::insideUnitCircle() {
    while (true) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float m = p.magnitude();
        // Very short vectors are redrawn, which keeps the division away from zero.
        if (m > 1e-3f) return p / m;
    }
}

}  // namespace engine
