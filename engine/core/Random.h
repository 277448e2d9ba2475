#pragma once
// Seedable random numbers, the same sequence on every platform for a given seed (own generator
// and mappings; the standard distributions differ between libraries).

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 0x5EED5EEDull) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // [0, 1]
    float value();
    // [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, max]; the bounds may come in either order.
    float Range(float min, float max);
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();

  private:
    uint64_t _s[2];
};

// The process-wide source the game uses (Random.Range and friends).
class Random {
  public:
    static void InitState(uint64_t seed) { s_source.Seed(seed); }
    static float value() { return s_source.value(); }
    static int Range(int min, int maxExclusive) { return s_source.Range(min, maxExclusive); }
    static float Range(float min, float max) { return s_source.Range(min, max); }
    static Vector3 insideUnitSphere() { return s_source.insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return s_source.insideUnitCircle(); }
    static Vector3 onUnitSphere() { return s_source.onUnitSphere(); }
    static RandomSource& source() { return s_source; }

  private:
    static inline RandomSource s_source{};
};

}  // namespace engine
