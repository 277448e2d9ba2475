/*
 * Holds a row and column pair that can be added, subtracted, compared, visited by field name and
 * used as a key in hashed containers. Equality and hashing both read exactly these two fields, so
 * equal addresses hash alike; a new field would have to join both.
 */
#pragma once
// A cell address in a grid.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Zelvo {

struct MatrixPosition {
    int32_t row = 0;
    int32_t column = 0;

    constexpr MatrixPosition() = default;
    constexpr MatrixPosition(int32_t r, int32_t c) : row(r), column(c) {}
    constexpr MatrixPosition(const MatrixPosition&) = default;
    constexpr MatrixPosition& operator=(const MatrixPosition&) = default;

    // Per field, wrapping like the 32-bit arithmetic the addresses were designed with.
    friend constexpr MatrixPosition operator+(MatrixPosition a, MatrixPosition b) {
        // Adding in 64 bits avoids signed overflow, which is undefined; 2147483647 + 1 then wraps
        // to -2147483648.
        return {Wrap(static_cast<int64_t>(a.row) + b.row), Wrap(static_cast<int64_t>(a.column) + b.column)};
    }
    friend constexpr MatrixPosition operator-(MatrixPosition a, MatrixPosition b) {
        return {Wrap(static_cast<int64_t>(a.row) - b.row), Wrap(static_cast<int64_t>(a.column) - b.column)};
    }
    constexpr bool operator==(const MatrixPosition&) const = default;

    constexpr bool Equals(const MatrixPosition& other) const { return *this == other; }
    // True only for another MatrixPosition with equal fields.
    bool Equals(const std::any& obj) const {
        // The pointer form of any_cast gives null for another type or an empty any, where the
        // value form would throw.
        const auto* p = std::any_cast<MatrixPosition>(&obj);
        return p && *p == *this;
    }
    constexpr int32_t GetHashCode() const {
        // Unsigned arithmetic lets the product wrap legally. Row 2, column 3 gives 794 ^ 3 = 793.
        return static_cast<int32_t>((static_cast<uint32_t>(row) * 397u) ^ static_cast<uint32_t>(column));
    }

    template <class V>
    void Visit(V& v) {
        // Fields are passed as lvalues, so a visitor can write them as well as read them.
        v("row", row);
        v("column", column);
    }

  private:
    static constexpr int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
};

}  // namespace Zelvo

template <>
struct std::hash<Zelvo::MatrixPosition> {
    size_t operator()(const Zelvo::MatrixPosition& p) const noexcept {
        // Going through uint32_t avoids sign extension when size_t is wider.
        return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode()));
    }
};
