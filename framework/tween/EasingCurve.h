/*
 * Holds the control points of the eases and declares the conversions that turn them into curves.
 * EaseToCurve asks StripOf for a strip and gives it to BezierToCurve, which uses Tangent and
 * Weight to express each handle as a slope and a fraction of the segment's length. The point
 * arrays are compile-time constants with static storage, so a Strip taken from them never dangles.
 * s_ThrowException is the only mutable state; it is a plain static shared by all callers, with no
 * locking.
 */
#pragma once
// Ease curves as keyframed curves. Each ease except Linear and Step is drawn by a strip of cubic
// Bezier control points: anchor P0, then per segment an out control, an in control and the next
// anchor (x is time, y is value). BezierToCurve turns a strip into weighted keys whose segments
// are exactly those Beziers.

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "framework/tween/Ease.h"

namespace engine {
// Declared only, as the methods name the type in signatures; a caller that receives a curve by
// value needs the full definition.
class AnimationCurve;
}

namespace Zelvo::Ecs::Tween {

// In the arrays below, the point count gives the number of segments: 4 points make one, 7 two, 13
// four, 16 five and 25 eight. Anchors sit at indices 0, 3, 6 and so on, so inserting or removing
// points has to be done three at a time. Every strip starts at (0, 0) and ends at (1, 1).
class EasingCurve {
  public:
    // Turns on the strip checks of BezierToCurve.
    static inline bool s_ThrowException = true;

    using Strip = std::span<const engine::Vector2>;

    // Throws std::invalid_argument for a strip of fewer than 4 points or not 4 + 3k long (when
    // s_ThrowException is set).
    static engine::AnimationCurve BezierToCurve(Strip controlPointStrips);
    // Replaces outCurve's keys; with a null outCurve the keys go to a scratch curve.
    static void BezierToCurve(engine::AnimationCurve* outCurve, Strip controlPointStrips);

    // Slope of the line from one point to the other. The two times must differ, because there is
    // no guard against dividing by zero; points that share a time cannot be a handle and its
    // anchor.
    static float Tangent(engine::Vector2 from, engine::Vector2 to) {
        return (to.y - from.y) / (to.x - from.x);
    }
    // Share of the segment's time covered by a handle, with length the time between its two
    // anchors. In EaseInQuad the out handle gives 0.333333 / 1, about a third. A handle whose time
    // lies between the anchors gives a weight from 0 to 1.
    static float Weight(engine::Vector2 from, engine::Vector2 to, float length) {
        return (to.x - from.x) / length;
    }

    // Four flat keys: 0 before time 0.5, 1 from 0.5 on.
    static engine::AnimationCurve StepCurve();

    // A new curve for the ease. Throws std::invalid_argument "Undefined Easing Function: <name>"
    // for a value outside the enumeration.
    static engine::AnimationCurve EaseToCurve(Ease ease);
    // segements keys sampled from the closed form, interior tangents smoothed. Needs at least two
    // keys (std::invalid_argument otherwise) and a named ease.
    static engine::AnimationCurve EaseToCurveBruteForce(Ease ease, int segements);

    // The ease's strip; empty for Linear, Step and values outside the enumeration.
    static Strip StripOf(Ease ease);

    // With handle times at one third and two thirds, time runs evenly along the Bezier and the
    // values can match a polynomial up to degree three. For value squared the handle values are 0
    // and 1/3.
    static constexpr std::array<engine::Vector2, 4> EaseInQuad{
        {{0.0f, 0.0f}, {0.333333f, 0.0f}, {0.666667f, 0.333333f}, {1.0f, 1.0f}}};
    // EaseInQuad turned by half a turn: each point (x, y) becomes (1 - x, 1 - y) and the order is
    // reversed. A change to one strip has to be carried over to the other.
    static constexpr std::array<engine::Vector2, 4> EaseOutQuad{
        {{0.0f, 0.0f}, {0.333333f, 0.666667f}, {0.666667f, 1.0f}, {1.0f, 1.0f}}};
    // EaseInQuad at half size followed by EaseOutQuad at half size. The slope at the middle anchor
    // is (0.5 - 0.166667) / (0.5 - 0.333333) = 2 on both sides, so the halves join without a
    // corner.
    static constexpr std::array<engine::Vector2, 7> EaseInOutQuad{{{0.0f, 0.0f},
                                                                   {0.166667f, 0.0f},
                                                                   {0.333333f, 0.166667f},
                                                                   {0.5f, 0.5f},
                                                                   {0.666667f, 0.833333f},
                                                                   {0.833333f, 1.0f},
                                                                   {1.0f, 1.0f}}};
    // The second handle value is 0 because value cubed has no squared term; both handles lie on
    // the time axis and only the last anchor lifts the curve.
    static constexpr std::array<engine::Vector2, 4> EaseInCubic{
        {{0.0f, 0.0f}, {0.333333f, 0.0f}, {0.666667f, 0.0f}, {1.0f, 1.0f}}};
    // Both handles sit at value 1, so the curve leaves 0 with slope 1 / 0.333333 = 3 and arrives
    // at 1 with slope 0.
    static constexpr std::array<engine::Vector2, 4> EaseOutCubic{
        {{0.0f, 0.0f}, {0.333333f, 1.0f}, {0.666667f, 1.0f}, {1.0f, 1.0f}}};
    // The slope at the middle anchor is 0.5 / 0.166667 = 3 from either side, the same as
    // EaseInOutCubicD gives at 0.5.
    static constexpr std::array<engine::Vector2, 7> EaseInOutCubic{{{0.0f, 0.0f},
                                                                    {0.166667f, 0.0f},
                                                                    {0.333333f, 0.0f},
                                                                    {0.5f, 0.5f},
                                                                    {0.666667f, 1.0f},
                                                                    {0.833333f, 1.0f},
                                                                    {1.0f, 1.0f}}};
    // One cubic in value cannot equal a fourth power, so the handles leave the one-third spacing
    // to come close to it. The handle at -0.07258 does not pull the curve below 0; it only keeps
    // it low for longer.
    static constexpr std::array<engine::Vector2, 4> EaseInQuart{
        {{0.0f, 0.0f}, {0.434789f, 0.006062f}, {0.730901f, -0.07258f}, {1.0f, 1.0f}}};
    // EaseInQuart turned by half a turn, up to rounding in the last digit: 1 - 0.730901 is
    // 0.269099 and 1 + 0.07258 is 1.07258.
    static constexpr std::array<engine::Vector2, 4> EaseOutQuart{
        {{0.0f, 0.0f}, {0.269099f, 1.072581f}, {0.565211f, 0.993938f}, {1.0f, 1.0f}}};
    // The first four points are EaseInQuart halved, the last four are EaseOutQuart halved and
    // moved by (0.5, 0.5).
    static constexpr std::array<engine::Vector2, 7> EaseInOutQuart{{{0.0f, 0.0f},
                                                                    {0.217394f, 0.003031f},
                                                                    {0.365451f, -0.036291f},
                                                                    {0.5f, 0.5f},
                                                                    {0.634549f, 1.03629f},
                                                                    {0.782606f, 0.996969f},
                                                                    {1.0f, 1.0f}}};
    // Approximates the fifth power in the way EaseInQuart does the fourth. The longer first
    // handle, 0.519568 against 0.434789, keeps the start flat for more of the time.
    static constexpr std::array<engine::Vector2, 4> EaseInQuint{
        {{0.0f, 0.0f}, {0.519568f, 0.012531f}, {0.774037f, -0.118927f}, {1.0f, 1.0f}}};
    // The first handle rises to 1.11926 over only 0.225963 of the time, a starting slope of about
    // 4.95, close to the 5 of the closed form.
    static constexpr std::array<engine::Vector2, 4> EaseOutQuint{
        {{0.0f, 0.0f}, {0.225963f, 1.11926f}, {0.481099f, 0.987469f}, {1.0f, 1.0f}}};
    // Built from the two strips above at half size, so the first handle of EaseInQuint, 0.519568,
    // appears here as 0.259784.
    static constexpr std::array<engine::Vector2, 7> EaseInOutQuint{{{0.0f, 0.0f},
                                                                    {0.259784f, 0.006266f},
                                                                    {0.387018f, -0.059463f},
                                                                    {0.5f, 0.5f},
                                                                    {0.612982f, 1.05963f},
                                                                    {0.740549f, 0.993734f},
                                                                    {1.0f, 1.0f}}};
    // A sine is not a polynomial, so these handles are an approximation too. The first one lies a
    // hair below 0, which gives a starting slope of about -0.0012 instead of exactly 0.
    static constexpr std::array<engine::Vector2, 4> EaseInSine{
        {{0.0f, 0.0f}, {0.36078f, -0.000436f}, {0.673486f, 0.486554f}, {1.0f, 1.0f}}};
    // Not the exact half turn of EaseInSine: that would put the first handle at time 1 - 0.673486
    // = 0.326514, not 0.330931. Neither strip can be derived from the other.
    static constexpr std::array<engine::Vector2, 4> EaseOutSine{
        {{0.0f, 0.0f}, {0.330931f, 0.520737f}, {0.641311f, 1.000333f}, {1.0f, 1.0f}}};
    // The slopes on the two sides of the middle anchor are about 1.572 and 1.573, near the pi / 2
    // that EaseInOutSineD gives there.
    static constexpr std::array<engine::Vector2, 7> EaseInOutSine{{{0.0f, 0.0f},
                                                                   {0.18039f, -0.000217f},
                                                                   {0.336743f, 0.243277f},
                                                                   {0.5f, 0.5f},
                                                                   {0.665465f, 0.760338f},
                                                                   {0.820656f, 1.000167f},
                                                                   {1.0f, 1.0f}}};
    // The anchors are exactly 0 and 1, whereas EasingFunctions::EaseInExpo begins at 1/1024.
    // Curves from the strip and from sampling therefore differ slightly at the start.
    static constexpr std::array<engine::Vector2, 4> EaseInExpo{
        {{0.0f, 0.0f}, {0.636963f, 0.0199012f}, {0.844333f, -0.0609379f}, {1.0f, 1.0f}}};
    // EaseInExpo turned by half a turn. This strip reaches 1, while the closed form ends at
    // 1023/1024.
    static constexpr std::array<engine::Vector2, 4> EaseOutExpo{
        {{0.0f, 0.0f}, {0.155667f, 1.060938f}, {0.363037f, 0.980099f}, {1.0f, 1.0f}}};
    // Both halves reach 0.5 at the middle anchor with a steep slope of (0.5 + 0.030469) / (0.5 -
    // 0.422167), about 6.8.
    static constexpr std::array<engine::Vector2, 7> EaseInOutExpo{{{0.0f, 0.0f},
                                                                   {0.318482f, 0.009951f},
                                                                   {0.422167f, -0.030469f},
                                                                   {0.5f, 0.5f},
                                                                   {0.577833f, 1.030469f},
                                                                   {0.681518f, 0.9900494f},
                                                                   {1.0f, 1.0f}}};
    // A circle's edge is vertical at the end, which a slope cannot express. Keeping the second
    // handle at time 0.998802 instead of 1 makes the tangent large, about 459, but finite; at 1
    // Tangent would divide by zero.
    static constexpr std::array<engine::Vector2, 4> EaseInCirc{
        {{0.0f, 0.0f}, {0.55403f, 0.001198f}, {0.998802f, 0.449801f}, {1.0f, 1.0f}}};
    // The steep side is at the start here: 0.553198 / 0.001198 is a slope of about 462, with a
    // weight of only 0.001198.
    static constexpr std::array<engine::Vector2, 4> EaseOutCirc{
        {{0.0f, 0.0f}, {0.001198f, 0.553198f}, {0.445976f, 0.998802f}, {1.0f, 1.0f}}};
    // The steep part is in the middle, where the handles stand 0.000599 before and after the
    // anchor and give a slope of about 462 on either side.
    static constexpr std::array<engine::Vector2, 7> EaseInOutCirc{{{0.0f, 0.0f},
                                                                   {0.277013f, 0.000599f},
                                                                   {0.499401f, 0.223401f},
                                                                   {0.5f, 0.5f},
                                                                   {0.500599f, 0.776599f},
                                                                   {0.722987f, 0.999401f},
                                                                   {1.0f, 1.0f}}};
    // Goes past 1, falls back below it and swings over once more before settling. The handles on
    // both sides of an inner anchor line up: at time 0.550666 the slopes are 0.031115 / 0.100525
    // and 0.029429 / 0.095077, both about 0.31. Moving one handle alone would put a corner in the
    // motion.
    static constexpr std::array<engine::Vector2, 16> Spring{{{0.0f, 0.0f},
                                                             {0.080285f, 0.287602f},
                                                             {0.189354f, 0.568038f},
                                                             {0.336583f, 0.828268f},
                                                             {0.384005f, 0.912086f},
                                                             {0.450141f, 1.048536f},
                                                             {0.550666f, 1.079651f},
                                                             {0.645743f, 1.10908f},
                                                             {0.697447f, 0.993654f},
                                                             {0.779498f, 0.974607f},
                                                             {0.822437f, 0.964639f},
                                                             {0.858526f, 0.992624f},
                                                             {0.897999f, 1.003668f},
                                                             {0.93173f, 1.013104f},
                                                             {0.966372f, 1.006806f},
                                                             {1.0f, 1.0f}}};
    // In the first three arcs both handles have the same height, so the top is three quarters of
    // it: 0.020833, 0.083333 and 0.333333 give 0.015625, 0.0625 and 0.25. The slopes differ on
    // purpose where arcs meet at value 0; at 0.2727 the curve comes in falling and leaves rising.
    static constexpr std::array<engine::Vector2, 13> EaseInBounce{{{0.0f, 0.0f},
                                                                   {0.030303f, 0.020833f},
                                                                   {0.060606f, 0.020833f},
                                                                   {0.0909f, 0.0f},
                                                                   {0.151515f, 0.083333f},
                                                                   {0.212121f, 0.083333f},
                                                                   {0.2727f, 0.0f},
                                                                   {0.393939f, 0.333333f},
                                                                   {0.515152f, 0.333333f},
                                                                   {0.6364f, 0.0f},
                                                                   {0.757576f, 0.666667f},
                                                                   {0.878788f, 1.0f},
                                                                   {1.0f, 1.0f}}};
    // EaseInBounce turned by half a turn, so the arcs hang down from 1. The first dips to 1 - 0.75
    // * 0.333333 = 0.75, as the closed form does.
    static constexpr std::array<engine::Vector2, 13> EaseOutBounce{{{0.0f, 0.0f},
                                                                    {0.121212f, 0.0f},
                                                                    {0.242424f, 0.333333f},
                                                                    {0.3636f, 1.0f},
                                                                    {0.484848f, 0.666667f},
                                                                    {0.60606f, 0.666667f},
                                                                    {0.7273f, 1.0f},
                                                                    {0.787879f, 0.916667f},
                                                                    {0.848485f, 0.916667f},
                                                                    {0.9091f, 1.0f},
                                                                    {0.939394f, 0.9791667f},
                                                                    {0.969697f, 0.9791667f},
                                                                    {1.0f, 1.0f}}};
    // The two bounce strips at half size. The handles around the middle anchor both have value
    // 0.5, so the motion comes to rest for an instant at time 0.5.
    static constexpr std::array<engine::Vector2, 25> EaseInOutBounce{
        {{0.0f, 0.0f},    {0.015152f, 0.010417f}, {0.030303f, 0.010417f},
         {0.0455f, 0.0f}, {0.075758f, 0.041667f}, {0.106061f, 0.041667f},
         {0.1364f, 0.0f}, {0.19697f, 0.166667f},  {0.257576f, 0.166667f},
         {0.3182f, 0.0f}, {0.378788f, 0.333333f}, {0.439394f, 0.5f},
         {0.5f, 0.5f},    {0.560606f, 0.5f},      {0.621212f, 0.666667f},
         {0.6818f, 1.0f}, {0.742424f, 0.833333f}, {0.80303f, 0.833333f},
         {0.8636f, 1.0f}, {0.893939f, 0.958333f}, {0.924242f, 0.958333f},
         {0.955f, 1.0f},  {0.969697f, 0.989583f}, {0.984848f, 0.989583f},
         {1.0f, 1.0f}}};
    // The second handle value is -1.70158 / 3, the squared term of EasingFunctions::EaseInBack
    // divided by three. A different overshoot there needs a new number here.
    static constexpr std::array<engine::Vector2, 4> EaseInBack{
        {{0.0f, 0.0f}, {0.333333f, 0.0f}, {0.666667f, -0.567193f}, {1.0f, 1.0f}}};
    // The first handle is 1 + 1.70158 / 3 = 1.567193, which carries the curve past 1 before it
    // settles.
    static constexpr std::array<engine::Vector2, 4> EaseOutBack{
        {{0.0f, 0.0f}, {0.333333f, 1.567193f}, {0.666667f, 1.0f}, {1.0f, 1.0f}}};
    // Uses the larger overshoot of the closed form: 1.70158 * 1.525 / 3, halved for the half-size
    // segment, gives 0.432485 below 0 and again above 1.
    static constexpr std::array<engine::Vector2, 7> EaseInOutBack{{{0.0f, 0.0f},
                                                                   {0.166667f, 0.0f},
                                                                   {0.333333f, -0.432485f},
                                                                   {0.5f, 0.5f},
                                                                   {0.666667f, 1.432485f},
                                                                   {0.833333f, 1.0f},
                                                                   {1.0f, 1.0f}}};
    // In most segments the out handle lies later than the in handle, for example 0.4425 and 0.3525
    // between anchors 0.175 and 0.475. Time still moves forward because both stay between the
    // anchors. The weights are about 0.89 and 0.41, so they may add up to more than 1.
    static constexpr std::array<engine::Vector2, 13> EaseInElastic{{{0.0f, 0.0f},
                                                                    {0.175f, 0.00250747f},
                                                                    {0.173542f, 0.0f},
                                                                    {0.175f, 0.0f},
                                                                    {0.4425f, -0.0184028f},
                                                                    {0.3525f, 0.05f},
                                                                    {0.475f, 0.0f},
                                                                    {0.735f, -0.143095f},
                                                                    {0.6575f, 0.383333f},
                                                                    {0.775f, 0.0f},
                                                                    {0.908125f, -0.586139f},
                                                                    {0.866875f, -0.666667f},
                                                                    {1.0f, 1.0f}}};
    // EaseInElastic turned by half a turn. The second handle of the last segment has the same time
    // as the anchor 0.825 before it, which is allowed because its slope is taken towards the
    // anchor at 1: (1 - 0.9974925) / 0.175.
    static constexpr std::array<engine::Vector2, 13> EaseOutElastic{{{0.0f, 0.0f},
                                                                     {0.133125f, 1.666667f},
                                                                     {0.091875f, 1.586139f},
                                                                     {0.225f, 1.0f},
                                                                     {0.3425f, 0.616667f},
                                                                     {0.265f, 1.143095f},
                                                                     {0.525f, 1.0f},
                                                                     {0.6475f, 0.95f},
                                                                     {0.5575f, 1.0184028f},
                                                                     {0.825f, 1.0f},
                                                                     {0.826458f, 1.0f},
                                                                     {0.825f, 0.9974925f},
                                                                     {1.0f, 1.0f}}};
    // EaseInElastic at half size, then EaseOutElastic at half size from the anchor (0.5, 0.5).
    // Changes to either strip have to be halved and repeated here.
    static constexpr std::array<engine::Vector2, 25> EaseInOutElastic{
        {{0.0f, 0.0f},    {0.0875f, 0.001254f},    {0.086771f, 0.0f},
         {0.0875f, 0.0f}, {0.22125f, -0.009201f},  {0.17625f, 0.025f},
         {0.2375f, 0.0f}, {0.3675f, -0.071548f},   {0.32875f, 0.191667f},
         {0.3875f, 0.0f}, {0.454063f, -0.29307f},  {0.433438f, -0.333334f},
         {0.5f, 0.5f},    {0.5665625f, 1.333334f}, {0.5459375f, 1.29307f},
         {0.6125f, 1.0f}, {0.67125f, 0.808334f},   {0.6325f, 1.071548f},
         {0.7625f, 1.0f}, {0.82375f, 0.975f},      {0.77875f, 1.009201f},
         {0.9125f, 1.0f}, {0.913229f, 1.0f},       {0.9125f, 0.9987463f},
         {1.0f, 1.0f}}};
};

}  // namespace Zelvo::Ecs::Tween
