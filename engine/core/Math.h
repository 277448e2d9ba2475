/*
 * Supplies arithmetic on small plain values with no hidden state; among the methods, only the
 * compound assignments change their operand. Rotations are built by AngleAxis or Euler, combined
 * with the quaternion product, applied to a Vector3 through the same operator, and read back as
 * angles by eulerAngles. Vector rotation, Inverse and the slerp weights expect unit quaternions
 * and do not check for them, so one filled in by hand needs Normalized first. Interpolations clamp
 * t to [0, 1] unless their name says Unclamped. The == operators compare exactly; Approximately is
 * the tolerant test for single floats.
 */
#pragma once
// Value types shared by every layer: 32-bit float vectors, quaternions, colours, rectangles, rays.
// Angles are in degrees wherever the game sees them.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The length at or below which normalising gives up and returns a fallback, so that no component
// is divided by something near zero.
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector no longer than kEpsilon gives zero, so
    // the result is not always of unit length.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product: positive when b lies counterclockwise from a with y
    // up, as right() with up() gives 1, and 0 when they are parallel.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0. The way
    // back drops z and therefore has to be asked for, by a cast or xy().
    constexpr Vector3(
        Vector2 v)  // NOLINT(google-explicit-constructor): 2D to 3D widening is the engine's idiom
        : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: swapping a and b flips the sign. (1, 0, 0) with (0, 1, 0) gives (0, 0, 1),
    // which is forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Rotation as a unit quaternion. Euler angles are degrees applied in Z, X, Y order
// (roll about Z first, then X, then Y), the convention the game's authored angles use.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // The half angle is used because rotating a vector multiplies by the quaternion twice. The
    // axis may have any length above kEpsilon; a shorter one leaves the vector part zero, which
    // turns nothing.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // q = qy * qx * qz, so that z is applied first.
        return AngleAxis(ey, {0, 1, 0}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ez, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // The right-hand rotation is applied first: (a * b) * v equals a * (b * v) apart from
    // rounding. Swapping the operands generally gives a different rotation.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u x v) + 2(u x (u x v))
        Vector3 u{x, y, z};
        // t is the doubled cross product, shared by both remaining terms. For 90 degrees about Z
        // and v = (1, 0, 0), u is (0, 0, 0.707) and t is (0, 1.414, 0); t * w adds (0, 1, 0) and
        // the last cross product adds (-1, 0, 0), leaving (0, 1, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components, not rotations: q and -q turn vectors identically yet are unequal here.
    // Angle treats them as the same.
    constexpr bool operator==(const Quaternion&) const = default;

    // Negating the vector part inverts a unit quaternion only; for other lengths the result would
    // also need dividing by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > kEpsilon ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }

    // Degrees in [0, 360), the inverse of Euler() for the Z, X, Y order.
    Vector3 eulerAngles() const {
        // The matrix entries below are written for unit length, so a scaled quaternion would give
        // wrong angles without this.
        Quaternion q = Normalized();
        // Rotation matrix entries needed for the YXZ decomposition (q = qy * qx * qz).
        float m12 = 2 * (q.y * q.z - q.w * q.x);
        // m12 is minus the sine of the X angle. Rounding can carry it just past 1, where asin
        // returns NaN, hence the clamp. As asin covers only -90 to 90 degrees, Euler(120, 0, 0)
        // reads back as about (60, 180, 180), the same rotation in other angles.
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        float ex = std::asin(sx);
        float ey, ez;
        // Both pairs below share the factor cos(ex), positive here, which cancels inside atan2.
        // Within about 0.8 degrees of straight up or down it is too close to zero to rely on, and
        // the other branch takes over.
        if (std::fabs(sx) < 0.9999f) {
            float m02 = 2 * (q.x * q.z + q.w * q.y);
            float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
            float m10 = 2 * (q.x * q.y + q.w * q.z);
            float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            float m01 = 2 * (q.x * q.y - q.w * q.z);
            float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
            // With X at 90 degrees, Y and Z turn about the same line and only their combination is
            // known. Y is set to 0 and Z takes the whole turn: Euler(90, 30, 50) reads back as
            // about (90, 0, 20).
            ey = 0;
            ez = std::atan2(-m01, m00);
        }
        auto wrap = [](float r) {
            float d = std::fmod(r * kRad2Deg, 360.0f);
            if (d < 0) d += 360.0f;
            // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to
            // keep the range half open.
            if (d >= 360.0f) d -= 360.0f;
            return d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations; 0 when they are within float noise of each other.
    static float Angle(Quaternion a, Quaternion b) {
        // The absolute value makes q and -q count as one rotation, and the cap keeps acos from
        // returning NaN when rounding takes the dot product past 1.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        // The dot product is the cosine of half the angle between the rotations, hence the
        // doubling. The cutoff means differences below about 0.16 degrees are reported as 0.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
    }
    // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        // b and -b are the same rotation; choosing the one on a's side avoids going the long way
        // round.
        if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return SlerpUnclamped(a, b, t);
    }
    // Turns at a constant rate in t, where LerpUnclamped only approximates that. From identity to
    // 90 degrees about Z at t = 0.5, th is 45 degrees and both weights are 0.541, giving w =
    // 0.924, a 45 degree turn.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Nearly equal inputs make sin(th) approach zero and the weights below ill-conditioned. At
        // this closeness, under about 4 degrees of rotation, a normalised straight blend is
        // practically the same.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float th = std::acos(d);
        float s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Multiplies alpha as well, so tinting by a half-transparent colour also halves the opacity.
    // White leaves a colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border between
    // two adjoining rectangles belongs to one of them. A rectangle with zero or negative size
    // contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    // The direction is used as it stands, so distance is in world units only if it has unit
    // length: (0, 0, 2) at distance 3 lands 6 away.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The tolerance grows with the larger magnitude, about 0.001 near 1000, but never drops below
// roughly 9.5e-7, so values close to zero can still match.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace engine
