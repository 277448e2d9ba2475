/*
 * Searches the graph of boards a model can reach, where a board is one set of screws plus one set
 * of sticks and a move leads to the next. All three functions ask the model for legal moves and
 * apply them to a copy, so the model itself stays untouched. Solve orders its frontier by cost and
 * rebuilds the answer from parent links, ExplainNoSolution floods the same graph breadth first and
 * merges what happened on the boards it visits, and PlayGreedy follows a single line without going
 * back.
 */
#include "tools/levels/Solver.h"

#include <bit>
#include <deque>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace levels {

namespace {

// Mixes both masks into one word. The constant added to the sticks keeps a board with no sticks
// from contributing a bare zero, and the shift folds high bits down before the last multiply.
struct StateHash {
    size_t operator()(const BoardState& s) const noexcept {
        uint64_t h = s.screws * 0x9E3779B97F4A7C15ull ^ (uint64_t{s.sticks} + 0x632BE59BD9B4E019ull);
        h ^= h >> 29;
        return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
    }
};

// The cheapest known way into a board. Following `parent` leads back to the start, whose entry is
// its own parent at depth 0.
struct Visit {
    BoardState parent;
    Move move;
    int depth = 0;
};

// A frontier entry: `g` moves made, `f` those plus the screws still holding. The queue pops its
// largest element, so the comparison is reversed: an entry with f 7 ranks below one with f 5, and
// the 5 comes out first.
struct Open {
    int f = 0, g = 0;
    BoardState state;
    // Deeper first on equal f: it reaches a win sooner.
    bool operator<(const Open& o) const { return f != o.f ? f > o.f : g < o.g; }
};

}  // namespace

Solution Solve(const BoardModel& model, SolverOptions options) {
    Solution result;
    const BoardState start = model.Start();
    std::unordered_map<BoardState, Visit, StateHash> seen;
    std::priority_queue<Open> open;
    seen[start] = {start, {}, 0};
    open.push({model.HoldingScrews(start), 0, start});
    std::vector<Move> moves;
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        if (top.g != seen[top.state].depth) continue;  // reached again more cheaply
        ++result.statesExplored;
        // Tested when a board is taken out, not when it is found: a win found early may still have
        // a cheaper route waiting in the queue.
        if (model.Won(top.state)) {
            result.solved = true;
            // Walks from the win to the start, so each move goes in at the front. A start that is
            // already won gives an empty list.
            for (BoardState s = top.state; !(s == start);) {
                const Visit& v = seen[s];
                result.moves.insert(result.moves.begin(), v.move);
                s = v.parent;
            }
            return result;
        }
        // Counts boards found, not boards expanded. Stopping here sets `exhausted`; a queue that
        // runs dry leaves both flags false, which means no reachable board is a win.
        if (seen.size() > options.maxStates) {
            result.exhausted = true;
            return result;
        }
        model.LegalMoves(top.state, moves);
        BoardState next;
        for (Move m : moves) {
            model.TryApply(top.state, m, next);
            const int g = top.g + 1;
            // A known board keeps its entry unless this route is shorter. Then the entry is
            // replaced and pushed again, since the queue cannot reorder the old one.
            auto [it, fresh] = seen.try_emplace(next, Visit{top.state, m, g});
            if (!fresh) {
                if (it->second.depth <= g) continue;
                it->second = {top.state, m, g};
            }
            open.push({g + model.HoldingScrews(next), g, next});
        }
    }
    return result;
}

std::string ExplainNoSolution(const BoardModel& model, const std::vector<std::string>& stickNames) {
    const BoardState start = model.Start();
    std::unordered_set<BoardState, StateHash> seen{start};
    std::deque<BoardState> open{start};
    StickMask fallen = 0;
    HoleMask movedFrom = 0;
    std::vector<Move> moves;
    while (!open.empty() && seen.size() < 400'000) {
        const BoardState s = open.front();
        open.pop_front();
        // Adds the sticks present at the start and gone here: start 0b111 and now 0b101 adds
        // 0b010. One board without the stick is enough.
        fallen |= start.sticks & ~s.sticks;
        model.LegalMoves(s, moves);
        BoardState next;
        for (Move m : moves) {
            movedFrom |= HoleMask{1} << m.from;
            model.TryApply(s, m, next);
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    if (model.FreeHoles(start) == 0) return "no plate hole is free at the start";
    std::string out;
    // `rest &= rest - 1` clears the lowest set bit, so 0b0110 becomes 0b0100 and sticks come out
    // in index order.
    for (StickMask rest = start.sticks & ~fallen; rest; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        std::string why;
        for (HoleMask pins = model.PinsOf(i) & start.screws; pins; pins &= pins - 1) {
            const int hole = std::countr_zero(pins);
            if (!(movedFrom & (HoleMask{1} << hole)))
                why += (why.empty() ? "" : ", ") + std::string("its screw on hole ") + std::to_string(hole) +
                       " never has a free hole to go to";
        }
        if (why.empty()) why = "its screws never all leave it: a hole they need stays covered or taken";
        const std::string name = i < static_cast<int>(stickNames.size()) ? stickNames[i] : "";
        out += (out.empty() ? "" : "; ") + std::string("stick ") + std::to_string(i) +
               (name.empty() ? "" : " (" + name + ")") + " never falls: " + why;
    }
    if (out.empty()) out = "every stick can fall, but never all in one game";
    return out;
}

Solution PlayGreedy(const BoardModel& model, int moveLimit) {
    Solution result;
    BoardState s = model.Start();
    std::vector<Move> moves;
    while (!model.Won(s) && static_cast<int>(result.moves.size()) < moveLimit) {
        model.LegalMoves(s, moves);
        if (moves.empty()) break;
        Move chosen = moves.front();
        BoardState next;
        for (Move m : moves)
            if (model.TryApply(s, m, next) && std::popcount(next.sticks) < std::popcount(s.sticks)) {
                chosen = m;
                break;
            }
        // Applied again because `next` holds the last move tried, which need not be the chosen
        // one.
        model.TryApply(s, chosen, next);
        s = next;
        result.moves.push_back(chosen);
    }
    result.solved = model.Won(s);
    return result;
}

}  // namespace levels
