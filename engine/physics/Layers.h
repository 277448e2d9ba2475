#pragma once
// The 32 object layers by name, and which layers collide with which. Box2D's own filter has only
// 16 category bits, so the physics world applies this matrix in its contact filter instead.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::physics {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;
// Ray casts without a mask skip the "Ignore Raycast" layer.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// Process-wide names, set once from the project's settings. Built in: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class LayerNames {
  public:
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // Throws std::out_of_range outside 0..31.
    static void SetName(int layer, std::string name);
    // Mask of the named layers; unknown names add nothing.
    template <class... Names>
    static uint32_t GetMask(Names... names) {
        uint32_t mask = 0;
        ((mask |= Bit(NameToLayer(names))), ...);
        return mask;
    }
    static void ResetToBuiltIn();

  private:
    static uint32_t Bit(int layer) { return layer >= 0 ? 1u << layer : 0u; }
};

class CollisionMatrix {
  public:
    // Everything collides with everything until told otherwise.
    CollisionMatrix() { _masks.fill(kAllLayers); }

    bool Collides(int a, int b) const { return (_masks[Index(a)] >> Index(b)) & 1u; }
    // Symmetric: a collides with b exactly when b collides with a.
    void Set(int a, int b, bool collide);
    uint32_t MaskOf(int layer) const { return _masks[Index(layer)]; }
    void SetMask(int layer, uint32_t mask);

  private:
    static size_t Index(int layer) { return static_cast<size_t>(layer) & 31u; }
    std::array<uint32_t, kLayerCount> _masks{};
};

}  // namespace engine::physics
