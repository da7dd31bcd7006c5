#pragma once
// Which pairs of layers interact in the physics world. Layers are the objects'
// layer numbers 0..31; by default every pair interacts.
#include <array>
#include <cstdint>

namespace pf {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { rows_.fill(~0u); }

    /// Sets whether colliders on layers a and b touch (both ways). Layers
    /// outside 0..31 are ignored.
    void set(int a, int b, bool interact) {
        if (!valid(a) || !valid(b)) return;
        if (interact) {
            rows_[a] |= bit(b);
            rows_[b] |= bit(a);
        } else {
            rows_[a] &= ~bit(b);
            rows_[b] &= ~bit(a);
        }
    }
    /// Hazard: a layer outside 0..31 interacts with every layer.
    bool interact(int a, int b) const {
        if (!valid(a) || !valid(b)) return true;
        return (rows_[a] & bit(b)) != 0;
    }
    bool operator==(const LayerMatrix&) const = default;

private:
    static bool valid(int l) { return l >= 0 && l < kLayers; }
    static std::uint32_t bit(int l) { return 1u << static_cast<unsigned>(l); }
    std::array<std::uint32_t, kLayers> rows_{};
};

}  // namespace pf
