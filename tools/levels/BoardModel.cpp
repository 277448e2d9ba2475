/*
 * Turns a level description into bit masks and plays moves on them. The constructor does the
 * geometry once: which holes pin each stick, which its body covers and, per pin, what a swing
 * round that pin passes over. After that a board is two masks, and TryApply derives the next one
 * without coordinates. Pivot and Covered choose the stored mask that applies as sticks lose
 * screws.
 */
#include "tools/levels/BoardModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/geometry/Polygon.h"

namespace levels {

namespace {

using engine::Vector2;

float Distance(Vector2 a, Vector2 b) {
    return std::sqrt((a - b).sqrMagnitude());
}

Vector2 Rotate(Vector2 p, Vector2 about, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 d = p - about;
    return {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
}

struct Shape {
    std::vector<Vector2> outline;
    std::vector<Vector2> slots;

    Shape Turned(Vector2 about, float radians) const {
        Shape out;
        for (Vector2 p : outline) out.outline.push_back(Rotate(p, about, radians));
        for (Vector2 p : slots) out.slots.push_back(Rotate(p, about, radians));
        return out;
    }
    // The material (holes cut out) comes within `radius` of p.
    bool Touches(Vector2 p, float radius) const {
        // A circle that fits wholly inside one of the stick's holes meets no material, even though
        // its centre lies within the outline.
        for (Vector2 s : slots)
            if (Distance(p, s) + radius <= kStickHoleRadius) return false;
        return engine::geometry::ContainsPoint(outline, p) ||
               engine::geometry::DistanceToEdges(outline, p) < radius;
    }
};

constexpr float kBalanced = 0.06f;  // a screw this near the balance point holds a stick still

}  // namespace

BoardModel::BoardModel(const LevelDescription& level) {
    _holeCount = static_cast<int>(level.holes.size());
    if (_holeCount > kMaxHoles)
        throw DescriptionError(level.file + ": holes: more than " + std::to_string(kMaxHoles) +
                               " plate holes");
    if (level.sticks.size() > kMaxSticks)
        throw DescriptionError(level.file + ": sticks: more than " + std::to_string(kMaxSticks) + " sticks");
    for (int h : level.locked) _locked |= HoleMask{1} << h;
    for (size_t i = 0; i < level.sticks.size(); ++i) {
        Shape shape{level.Outline(i), level.SlotPositions(i)};
        Stick stick;
        // A stick hole may sit over no plate hole, and two may name the same one; each plate hole
        // enters pinHoles once.
        for (const auto& h : level.sticks[i].holes)
            if (h && !(stick.pins & (HoleMask{1} << *h))) {
                stick.pins |= HoleMask{1} << *h;
                stick.pinHoles.push_back(*h);
            }
        for (int h = 0; h < _holeCount; ++h) {
            const HoleMask bit = HoleMask{1} << h;
            if (stick.pins & bit) continue;
            if (shape.Touches(level.holes[h], kHoleTriggerRadius)) stick.covers |= bit;
        }
        const Vector2 centre = level.BalancePoint(i);
        for (int pin : stick.pinHoles) {
            PivotGeometry g;
            const Vector2 pivot = level.holes[pin];
            const Vector2 arm = centre - pivot;
            g.balanced = std::sqrt(arm.sqrMagnitude()) < kBalanced;
            if (!g.balanced) {
                // Hanging: the balance point straight below the screw. The swing runs from here
                // to there and, with nothing to stop it, at most as far again on the other side.
                const float now = std::atan2(arm.y, arm.x);
                // An arm pointing right has now = 0, so turn is -pi/2, a quarter turn clockwise.
                // The loops bring the angle into -pi to pi, which picks the shorter way down.
                float turn = -std::numbers::pi_v<float> / 2 - now;
                while (turn > std::numbers::pi_v<float>) turn -= 2 * std::numbers::pi_v<float>;
                while (turn < -std::numbers::pi_v<float>) turn += 2 * std::numbers::pi_v<float>;
                const float overshoot = turn;
                // For a quarter turn the whole swing is pi: 3.14 / 0.08 gives 39, plus 1 makes 40
                // steps. The added 1 also keeps the division below from being by zero.
                const int steps = 1 + static_cast<int>(std::abs(turn + overshoot) / 0.08f);
                for (int k = 0; k <= steps; ++k) {
                    const Shape at = shape.Turned(
                        pivot, (turn + overshoot) * static_cast<float>(k) / static_cast<float>(steps));
                    for (int h = 0; h < _holeCount; ++h) {
                        if (h == pin) continue;
                        if (at.Touches(level.holes[h], kScrewRadius)) g.sweep |= HoleMask{1} << h;
                    }
                }
                // The rest pose is worked out on its own because with an odd number of steps no
                // sample falls on it.
                const Shape hanging = shape.Turned(pivot, turn);
                for (int h = 0; h < _holeCount; ++h)
                    if (h != pin && hanging.Touches(level.holes[h], kScrewRadius)) g.hang |= HoleMask{1} << h;
            }
            // Balanced pins get an entry too, with empty masks: pivots[k] has to belong to
            // pinHoles[k].
            stick.pivots.push_back(g);
        }
        _sticks.push_back(std::move(stick));
        _start.sticks |= StickMask{1} << i;
    }
    for (size_t n = 0; n < level.screws.size(); ++n) _start.screws |= HoleMask{1} << level.screws[n];
    // These checks wait until all start screws are in the mask, since Pivot counts how many hold
    // the stick.
    for (size_t i = 0; i < _sticks.size(); ++i) {
        const Stick& stick = _sticks[i];
        const std::string where = level.file + ": stick " + std::to_string(i) + ": ";
        if (!(_start.screws & stick.pins)) throw DescriptionError(where + "no screw holds it");
        for (size_t n = 0; n < level.screws.size(); ++n)
            if (stick.covers & (HoleMask{1} << level.screws[n]))
                throw DescriptionError(where + "covers screw " + std::to_string(n) + " on hole " +
                                       std::to_string(level.screws[n]));
        if (Pivot(stick, _start.screws))
            throw DescriptionError(where + "held by one screw off its balance point, it swings at the start");
    }
}

// Null means the stick does not swing: no screw or several hold it, or the only one is at its
// balance point. With pins 2 and 5 and a screw in 5 alone, the single bit left selects the
// geometry of pin 5.
const BoardModel::PivotGeometry* BoardModel::Pivot(const Stick& stick, HoleMask screws) const {
    const HoleMask held = screws & stick.pins;
    if (std::popcount(held) != 1) return nullptr;
    const int pin = std::countr_zero(held);
    for (size_t k = 0; k < stick.pinHoles.size(); ++k)
        if (stick.pinHoles[k] == pin) return stick.pivots[k].balanced ? nullptr : &stick.pivots[k];
    return nullptr;
}

HoleMask BoardModel::Covered(const Stick& stick, HoleMask screws) const {
    const PivotGeometry* g = Pivot(stick, screws);
    if (!g) return stick.covers;
    // A settled stick has left its first position, so only the hanging pose counts; the strict
    // board keeps that position and the whole sweep.
    return _settled ? g->hang : stick.covers | g->sweep;
}

HoleMask BoardModel::FreeHoles(const BoardState& s) const {
    HoleMask blocked = s.screws | _locked;
    for (StickMask rest = s.sticks; rest; rest &= rest - 1)
        blocked |= Covered(_sticks[std::countr_zero(rest)], s.screws);
    // Shifting a 64-bit value by 64 is undefined, hence the separate case; 10 holes give 1023.
    const HoleMask all = _holeCount == 64 ? ~HoleMask{0} : (HoleMask{1} << _holeCount) - 1;
    return all & ~blocked;
}

// On false, next may already be partly filled and must be ignored. It must not be the same object
// as s, whose screws are read again after next.screws is set.
bool BoardModel::TryApply(const BoardState& s, Move m, BoardState& next) const {
    const HoleMask fromBit = HoleMask{1} << m.from, toBit = HoleMask{1} << m.to;
    if (!(s.screws & fromBit) || !(FreeHoles(s) & toBit)) return false;
    const HoleMask lifted = s.screws & ~fromBit;
    next.screws = lifted | toBit;
    next.sticks = s.sticks;
    for (StickMask rest = s.sticks; rest; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        const Stick& stick = _sticks[i];
        if (!(stick.pins & fromBit)) continue;
        // Another screw still holds it. Its covers need no test here: with two or more screws it
        // was at rest, so FreeHoles ruled them out.
        if (lifted & stick.pins) {
            // Down to one screw: it may start to swing, and the flying screw must not land in its
            // way. Parked screws do not hold it, so they are no obstacle.
            if (const PivotGeometry* g = Pivot(stick, lifted); g && (g->sweep & toBit)) return false;
            continue;
        }
        // Its last screw: it falls from where it hangs (or sits, when it was balanced). The flying
        // screw lands while it starts to drop: not anywhere it still is. Lower down it is falling
        // fast, and a stick on its way down is never caught.
        const PivotGeometry* g = Pivot(stick, s.screws);
        const HoleMask under = g ? (_settled ? g->hang : stick.covers | g->sweep) : stick.covers;
        // FreeHoles can leave a stick's empty pin holes open, so they are refused here: a stick
        // with pins 2 and 5, held only by 2, cannot have that screw moved to 5.
        if (toBit & (stick.pins | under)) return false;
        next.sticks &= ~(StickMask{1} << i);
    }
    return true;
}

void BoardModel::LegalMoves(const BoardState& s, std::vector<Move>& out) const {
    out.clear();
    // Free holes depend only on the board before the move, so one mask serves all screws; TryApply
    // then weeds out targets in the way of sticks the lifted screw sets moving.
    const HoleMask free = FreeHoles(s);
    BoardState next;
    for (HoleMask from = s.screws; from; from &= from - 1)
        for (HoleMask to = free; to; to &= to - 1) {
            const Move m{std::countr_zero(from), std::countr_zero(to)};
            if (TryApply(s, m, next)) out.push_back(m);
        }
}

HoleMask BoardModel::Pins(StickMask sticks) const {
    HoleMask pins = 0;
    for (StickMask rest = sticks; rest; rest &= rest - 1) pins |= _sticks[std::countr_zero(rest)].pins;
    return pins;
}

int BoardModel::HoldingScrews(const BoardState& s) const {
    // A screw through two sticks counts once, and parked screws not at all.
    return std::popcount(s.screws & Pins(s.sticks));
}

}  // namespace levels
