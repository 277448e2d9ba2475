#pragma once
// The board as the solver sees it. Per stick: the plate holes its holes sit on (a screw there pins
// it) and the holes its body covers (no screw may go there while it is on the board). A stick held by two
// screws stays put; held by one off its balance point it swings down round that screw and hangs from it,
// covering whatever it sweeps; with none left it falls from where it hangs. A screw holds only the sticks it
// sits in a hole of, so swinging and falling sticks pass parked screws. The one thing not allowed is a screw
// landing where a stick is still swinging or falling through: it could land in one of that stick's holes and
// catch it. Locked holes never take a screw.

#include <cstdint>
#include <vector>

#include "tools/levels/LevelDescription.h"

namespace levels {

using HoleMask = uint64_t;   // one bit per plate hole
using StickMask = uint32_t;  // one bit per stick

inline constexpr int kMaxHoles = 64;
inline constexpr int kMaxSticks = 32;

struct BoardState {
    HoleMask screws = 0;
    StickMask sticks = 0;  // still on the board
    bool operator==(const BoardState&) const = default;
};

struct Move {
    int from = 0;  // plate hole of the screw
    int to = 0;    // free plate hole it goes to
    bool operator==(const Move&) const = default;
};

class BoardModel {
  public:
    // Throws DescriptionError for a board the model cannot hold, screws under a stick, a stick no
    // screw holds or one held by a single screw off its balance point (it would swing before the
    // first move).
    explicit BoardModel(const LevelDescription& level);
    // At a player's pace a stick left on one screw has come to rest before the next tap: it covers
    // only what lies under it where it hangs, not everything its swing passed over. The solver
    // keeps the strict board (its line is replayed two frames apart); the simulated players play
    // the settled one.
    void SetSettled(bool settled) { _settled = settled; }

    int holeCount() const { return _holeCount; }
    int stickCount() const { return static_cast<int>(_sticks.size()); }
    BoardState Start() const { return _start; }
    bool Won(const BoardState& s) const { return s.sticks == 0; }

    // Moves allowed from s, screws and targets in hole order.
    void LegalMoves(const BoardState& s, std::vector<Move>& out) const;
    // False when the move is not allowed; otherwise `next` is the board after it.
    bool TryApply(const BoardState& s, Move m, BoardState& next) const;
    // Holes a screw may be tapped into now.
    HoleMask FreeHoles(const BoardState& s) const;
    // Screws that still pin a stick: each must move at least once before the board is clear.
    int HoldingScrews(const BoardState& s) const;
    HoleMask Pins(StickMask sticks) const;
    HoleMask PinsOf(int stick) const { return _sticks[stick].pins; }
    // Holes a stick covers while it is on the board with these screws (swing included).
    HoleMask CoveredBy(int stick, HoleMask screws) const { return Covered(_sticks[stick], screws); }
    HoleMask Locked() const { return _locked; }

  private:
    struct PivotGeometry {
        bool balanced = false;  // the screw is at the balance point: no swing
        HoleMask sweep = 0;     // holes the swing passes over
        HoleMask hang = 0;      // holes under the stick once it hangs at rest
    };
    struct Stick {
        HoleMask pins = 0, covers = 0;
        std::vector<int> pinHoles;
        std::vector<PivotGeometry> pivots;  // per pin hole
    };
    const PivotGeometry* Pivot(const Stick& stick, HoleMask screws) const;
    HoleMask Covered(const Stick& stick, HoleMask screws) const;

    bool _settled = false;
    int _holeCount = 0;
    HoleMask _locked = 0;
    std::vector<Stick> _sticks;
    BoardState _start;
};

}  // namespace levels
