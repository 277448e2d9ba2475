/*
 * Builds placement matrices, chains them by multiplication and applies them to points and
 * directions. The first three columns hold the rotated, scaled axes and the fourth the
 * translation. Vectors are treated as columns, so in a * b the right-hand matrix acts first.
 */
#pragma once
// Column-major 4x4 matrix for placement: translation, rotation and scale of scene objects.

#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    // m[column][row]
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 identity() { return {}; }

    // Each column is where a unit axis lands, so scale acts before rotation and translation last.
    // With no rotation, s = (2, 2, 2) and t = (5, 0, 0), the point (1, 0, 0) maps to 2 * 1 + 5 = 7
    // on x.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
        Matrix4x4 out;
        Vector3 cx = r * Vector3{1, 0, 0} * s.x;
        Vector3 cy = r * Vector3{0, 1, 0} * s.y;
        Vector3 cz = r * Vector3{0, 0, 1} * s.z;
        out.m[0][0] = cx.x, out.m[0][1] = cx.y, out.m[0][2] = cx.z, out.m[0][3] = 0;
        out.m[1][0] = cy.x, out.m[1][1] = cy.y, out.m[1][2] = cy.z, out.m[1][3] = 0;
        out.m[2][0] = cz.x, out.m[2][1] = cz.y, out.m[2][2] = cz.z, out.m[2][3] = 0;
        out.m[3][0] = t.x, out.m[3][1] = t.y, out.m[3][2] = t.z, out.m[3][3] = 1;
        return out;
    }

    constexpr float Get(int row, int col) const { return m[col][row]; }

    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
                r.m[c][row] = sum;
            }
        return r;
    }

    // The bottom row is ignored and there is no divide by w, so the result is right only while
    // that row is 0, 0, 0, 1, as TRS leaves it.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // Leaves out column 3, so translation has no effect, but scale still changes the length.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    constexpr Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }

    // General inverse; a singular matrix (a zero scale) gives the zero matrix.
    Matrix4x4 inverse() const;
};

}  // namespace engine
