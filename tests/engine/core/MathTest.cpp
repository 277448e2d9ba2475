/*
 * Pins down the rotation conventions of the quaternion type and the behaviour of matrix inversion.
 * Rotations are checked by turning vectors or by the angle between two quaternions, because
 * different numbers can describe the same rotation. The matrix tests build a TRS matrix and send
 * points through it and its inverse.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // A single axis turns as expected...
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    // A positive turn about X takes Y to Z; the next line takes Z to X.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
    // ...and combined angles apply Z first, then X, then Y.
    Vector3 v{1, 0, 0};
    // The innermost product acts first: 50 degrees about Z, then 40 about X, then 30 about Y.
    Vector3 stepwise =
        Quaternion::Euler(0, 30, 0) * (Quaternion::Euler(40, 0, 0) * (Quaternion::Euler(0, 0, 50) * v));
    ExpectNear(Quaternion::Euler(40, 30, 50) * v, stepwise);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {350, 5, 270},
                             {45, 300, 120}, {0, 0, 359},  {80, 170, 10}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        // Compare as rotations: two Euler triples can name the same one.
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(back)), 0.05f) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0);
        EXPECT_LT(back.z, 360);
    }
    // With X far from 90 degrees and all angles already in range, the very same triple comes back.
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(QuaternionTest, LerpTakesTheShortArcAndStaysUnit) {
    Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 350);
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // the same rotation
    // The two rotations are 20 degrees apart through zero, so halfway is the identity; the long
    // way round would give 180.
    Quaternion mid = Quaternion::Lerp(a, negB, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(mid, Quaternion::identity()), 0, 0.01f);
    // Averaging the components alone would leave a squared length of about 0.992, so the result
    // must be normalised.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1, 1e-5f);
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1, 7};
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    ExpectNear(m.GetPosition(), {1, 2, 3});
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // The zero X scale flattens space, so no true inverse exists; the result is a matrix that
    // sends the point to the origin.
    Matrix4x4 m = Matrix4x4::TRS({1, 0, 0}, Quaternion::identity(), {0, 1, 1});
    ExpectNear(m.inverse().MultiplyPoint3x4({1, 1, 1}), {0, 0, 0});
}

}  // namespace
}  // namespace engine
