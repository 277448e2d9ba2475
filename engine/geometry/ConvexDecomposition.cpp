/*
 * Cuts an outline with holes into convex pieces within the vertex limit, in stages that each rely
 * on the one before. DecomposeConvex cleans and checks the points, orients the rings, has Bridge
 * join the holes to the outline, clips the resulting ring into triangles and merges these while
 * their union stays convex. From Bridge to Merge a piece is a list of vertex ids into one shared
 * point array, which is how two pieces recognise a common edge; Corners turns the ids back into
 * coordinates. Input that cannot be handled ends in a GeometryError, not in a partial result.
 */
#include "engine/geometry/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace engine::geometry {
namespace {

// Relative turn below which three points count as collinear.
constexpr float kCollinearSine = 1e-3f;
// Ten times smaller than the limit at which Corners drops a point, so what Corners leaves passes
// the strict test in CheckConvexPiece with room for rounding.
constexpr float kStrictSine = 1e-4f;

// Twice the signed area of triangle a, b, c, positive for a left turn at b. For (0,0), (1,0),
// (1,1) the steps are (1,0) and (0,1), which gives 1. It grows with the square of the size, so
// limits compared with it are areas, not angles.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Vector2::Cross(b - a, c - b);
}

// Dividing by both edge lengths makes the result independent of scale: a square left turn gives 1,
// a straight run 0. A full reversal also gives 0, as does a zero-length edge, where the division
// is skipped.
float SineOfTurn(Vector2 a, Vector2 b, Vector2 c) {
    float l = (b - a).magnitude() * (c - b).magnitude();
    return l > 0 ? Turn(a, b, c) / l : 0.0f;
}

// Compares each point with the last one kept, not the last one read, so a run of tiny steps still
// leaves a point once they add up to the spacing. The end is then trimmed against the front, which
// also removes a repeated closing point. The result can have fewer than three points, so
// CheckInput runs on cleaned paths.
Path Cleaned(std::span<const Vector2> in) {
    Path out;
    for (Vector2 p : in) {
        if (out.empty() || (p - out.back()).magnitude() >= kMinVertexSpacing) out.push_back(p);
    }
    while (out.size() > 1 && (out.front() - out.back()).magnitude() < kMinVertexSpacing) out.pop_back();
    return out;
}

struct Polygonal {
    std::vector<Vector2> points;  // by vertex id
    std::vector<int> ring;        // ids around the bridged outline; bridge ends appear twice
};

// The path is taken as closed: with 4 points the last edge tested runs from 3 to 0.
bool CrossesAny(Vector2 a, Vector2 b, std::span<const Vector2> path) {
    for (size_t i = 0, n = path.size(); i < n; ++i) {
        if (SegmentsCross(a, b, path[i], path[(i + 1) % n])) return true;
    }
    return false;
}

void CheckInput(std::span<const Vector2> outline, std::span<const Path> holes) {
    if (outline.size() < 3) throw GeometryError("outline has fewer than 3 points");
    // The winding is not settled yet at this stage, so the sign of the area is ignored.
    if (std::fabs(SignedArea(outline)) < kMinPieceArea) throw GeometryError("outline has no area");
    if (SelfIntersects(outline)) throw GeometryError("outline crosses itself");
    for (size_t h = 0; h < holes.size(); ++h) {
        const Path& hole = holes[h];
        if (hole.size() < 3)
            throw GeometryError("hole " + std::to_string(h + 1) + " has fewer than 3 points");
        if (SelfIntersects(hole)) throw GeometryError("hole " + std::to_string(h + 1) + " crosses itself");
        for (size_t i = 0; i < hole.size(); ++i) {
            Vector2 a = hole[i], b = hole[(i + 1) % hole.size()];
            // Both tests are needed: the corners can all lie inside a concave outline while an
            // edge between two of them leaves it across a notch.
            if (!ContainsPoint(outline, a) || CrossesAny(a, b, outline)) {
                throw GeometryError("hole " + std::to_string(h + 1) + " reaches outside the outline");
            }
            // Each pair is tried both ways because containment is one-sided. If the second hole
            // lies inside the first, no corner of the first is in the second; the overlap shows
            // only when h is 1 and o is 0, and the message names holes 2 and 1.
            for (size_t o = 0; o < holes.size(); ++o) {
                if (o == h) continue;
                if (ContainsPoint(holes[o], a) || CrossesAny(a, b, holes[o])) {
                    throw GeometryError("holes " + std::to_string(h + 1) + " and " + std::to_string(o + 1) +
                                        " overlap");
                }
            }
        }
    }
}

bool InMaterial(Vector2 p, std::span<const Vector2> outline, std::span<const Path> holes) {
    if (!ContainsPoint(outline, p)) return false;
    for (const Path& h : holes) {
        if (ContainsPoint(h, p)) return false;
    }
    return true;
}

// Joins each hole to the outline by a two-way cut, so that one ring bounds the material.
Polygonal Bridge(const Path& outline, std::vector<Path> holes) {
    Polygonal poly;
    poly.points = outline;
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) poly.ring.push_back(i);

    // The hole reaching furthest right goes first, so no hole still waiting extends to the right
    // of the one being joined. The vector is a copy, so the caller's order is untouched.
    std::sort(holes.begin(), holes.end(),
              [](const Path& a, const Path& b) { return Bounds(a).xMax() > Bounds(b).xMax(); });
    // Indexed by vertex id and grown together with poly.points. A point that becomes a bridge end
    // gets 2 and is passed over from then on, so an id occurs at most twice in the ring.
    std::vector<int> uses(outline.size(), 1);
    for (size_t h = 0; h < holes.size(); ++h) {
        const Path& hole = holes[h];
        int first = static_cast<int>(poly.points.size());
        for (Vector2 p : hole) poly.points.push_back(p), uses.push_back(1);
        size_t m = 0;
        for (size_t i = 1; i < hole.size(); ++i) {
            if (hole[i].x > hole[m].x) m = i;
        }
        Vector2 mp = hole[m];

        std::vector<size_t> order(poly.ring.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto dist = [&](size_t i) {
            return (poly.points[static_cast<size_t>(poly.ring[i])] - mp).sqrMagnitude();
        };
        // Nearest ring points are tried first, and the first one that passes every test below is
        // taken, which keeps the cuts short.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dist(a) < dist(b); });

        // Starts at h, not h + 1, because the cut must not run through the hole it is joining
        // either. Holes joined earlier are part of the ring by now and are tested through
        // ringPath.
        std::span<const Path> later(holes.data() + h, holes.size() - h);
        std::vector<Vector2> ringPath;
        for (int id : poly.ring) ringPath.push_back(poly.points[static_cast<size_t>(id)]);
        size_t chosen = std::numeric_limits<size_t>::max();
        for (size_t k : order) {
            int id = poly.ring[k];
            if (uses[static_cast<size_t>(id)] != 1) continue;  // already a bridge end
            Vector2 vp = poly.points[static_cast<size_t>(id)];
            if (CrossesAny(mp, vp, ringPath)) continue;
            bool blocked = false;
            for (const Path& other : later) blocked = blocked || CrossesAny(mp, vp, other);
            // A cut can avoid crossing any edge and still lie on the wrong side of one, so its
            // midpoint must be in the material too.
            if (blocked || !InMaterial((mp + vp) * 0.5f, outline, later)) continue;
            for (Vector2 q : ringPath) {
                // A ring point lying on the cut would make the new ring touch itself there. The
                // cut's own end is exempt, compared by coordinates.
                if (q != vp && DistanceToSegment(q, mp, vp) < 1e-5f) blocked = true;
            }
            if (blocked) continue;
            chosen = k;
            break;
        }
        if (chosen == std::numeric_limits<size_t>::max())
            throw GeometryError("no room to join a hole to the outline");

        std::vector<int> ring(poly.ring.begin(), poly.ring.begin() + static_cast<long>(chosen) + 1);
        // The loop runs one step past the hole's size to come back to its starting point. With
        // ring 0 1 2 3, hole ids 4 5 6, m = 1 and chosen = 2, the new ring is 0 1 2 5 6 4 5 2 3:
        // out along 2-5, round the hole, and back along 5-2.
        for (size_t i = 0; i <= hole.size(); ++i)
            ring.push_back(first + static_cast<int>((m + i) % hole.size()));
        ring.push_back(poly.ring[chosen]);
        ring.insert(ring.end(), poly.ring.begin() + static_cast<long>(chosen) + 1, poly.ring.end());
        uses[static_cast<size_t>(poly.ring[chosen])] = 2;
        uses[static_cast<size_t>(first) + m] = 2;
        poly.ring = std::move(ring);
    }
    return poly;
}

using Piece = std::vector<int>;

// Ear clipping that takes the best-shaped ear each time, which keeps slivers rare.
std::vector<Piece> Triangulate(const Polygonal& poly) {
    const auto& P = poly.points;
    const auto& ring = poly.ring;
    const int n = static_cast<int>(ring.size());
    const auto at = [](auto& v, int i) -> auto& {
        return v[static_cast<size_t>(i)];
    };
    // The links hold positions in the ring, not vertex ids, since a bridge end has one id but two
    // positions with different neighbours.
    std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) at(prev, i) = (i + n - 1) % n, at(next, i) = (i + 1) % n;
    auto pt = [&](int i) { return P[static_cast<size_t>(at(ring, i))]; };
    auto id = [&](int i) { return at(ring, i); };

    // The points still on the ring, packed, in no particular order: an ear's test reads them in a
    // row, without a branch per point, rather than following the ring's links.
    struct Live {
        std::vector<float> x, y;
        std::vector<int> id, position;
        std::vector<int> slot;  // where each ring position sits
    } live;
    for (int i = 0; i < n; ++i) {
        live.x.push_back(pt(i).x), live.y.push_back(pt(i).y);
        live.id.push_back(id(i)), live.position.push_back(i), live.slot.push_back(i);
    }
    auto remove = [&](int i) {
        // The last packed entry moves into the freed place, so the arrays stay without gaps, and
        // the slot of the moved position must follow it or a later removal would take out the
        // wrong point.
        const size_t s = static_cast<size_t>(at(live.slot, i));
        live.x[s] = live.x.back(), live.y[s] = live.y.back();
        live.id[s] = live.id.back(), live.position[s] = live.position.back();
        at(live.slot, live.position[s]) = static_cast<int>(s);
        live.x.pop_back(), live.y.pop_back(), live.id.pop_back(), live.position.pop_back();
    };
    // Whether a live point other than the ear's own three (and their copies where a bridge doubles
    // a point) lies in the triangle a, b, c or on its edges: each edge's turn to the point, written
    // out over the packed points.
    auto blocked = [&](Vector2 a, Vector2 b, Vector2 c, int ia, int ib, int ic) {
        constexpr float e = -1e-7f;
        const Vector2 ab = b - a, bc = c - b, ca = a - c;
        const float* xs = live.x.data();
        const float* ys = live.y.data();
        const int* ids = live.id.data();
        int any = 0;
        for (size_t k = 0, count = live.x.size(); k < count; ++k) {
            const float px = xs[k], py = ys[k];
            const int j = ids[k];
            // Joined with & rather than && so that no term is skipped by a jump. As e is just
            // below zero, a point that rounding puts slightly outside an edge still blocks the
            // ear.
            any |= int(ab.x * (py - b.y) - ab.y * (px - b.x) >= e) &
                   int(bc.x * (py - c.y) - bc.y * (px - c.x) >= e) &
                   int(ca.x * (py - a.y) - ca.y * (px - a.x) >= e) & int(j != ia) & int(j != ib) &
                   int(j != ic);
        }
        return any != 0;
    };

    std::vector<float> quality(static_cast<size_t>(n), -1.0f);  // < 0: not an ear, or gone
    // Scores a ring position from its current neighbours, so it must run again whenever one of its
    // links changes. The score stays at -1 for a right turn, a nearly flat corner or a blocked
    // triangle.
    auto evaluate = [&](int i) {
        int a = at(prev, i), c = at(next, i);
        Vector2 pa = pt(a), pb = pt(i), pc = pt(c);
        float turn = Turn(pa, pb, pc);
        at(quality, i) = -1.0f;
        if (turn <= 1e-9f) return;
        if (blocked(pa, pb, pc, id(a), id(i), id(c))) return;
        float edges = (pb - pa).sqrMagnitude() + (pc - pb).sqrMagnitude() + (pa - pc).sqrMagnitude();
        // Scaled so that an equilateral triangle scores 1, and thin ones approach 0. A right
        // triangle with legs of 1 has turn 1 and edges 1 + 1 + 2 = 4, which gives about 0.87.
        at(quality, i) = 2.0f * std::sqrt(3.0f) * turn / edges;
    };
    for (int i = 0; i < n; ++i) evaluate(i);

    // The best ear: the first one round the ring from start whose quality is the highest.
    auto bestEar = [&](int start) {
        float top = -1.0f;
        int first = -1, ties = 0;
        for (int i = 0; i < n; ++i) {
            const float q = at(quality, i);
            if (q > top) {
                top = q, first = i, ties = 1;
            } else if (q == top) {
                ++ties;
            }
        }
        if (top < 0 || ties == 1) return top < 0 ? -1 : first;
        // On a tie, array order is not ring order from start, so the links are followed to the
        // first ear with the top score. The comparison is exact because top was copied from this
        // same array.
        int i = start;
        while (at(quality, i) != top) i = at(next, i);
        return i;
    };

    std::vector<Piece> tris;
    int left = n, start = 0;
    while (left > 3) {
        int best = bestEar(start);
        if (best < 0) {
            // Nothing clips cleanly: drop a vertex that makes no turn (a bridge spike or rounding).
            int i = start;
            // One full round from start at most. The vertex found is unlinked below like an ear
            // but yields no triangle, since it encloses practically no area.
            do {
                Vector2 a = pt(at(prev, i)), c = pt(at(next, i));
                if (std::fabs(Turn(a, pt(i), c)) <= 1e-7f) {
                    best = i;
                    break;
                }
                i = at(next, i);
            } while (i != start);
            if (best < 0) throw GeometryError("outline and holes could not be triangulated");
        } else {
            tris.push_back({id(at(prev, best)), id(best), id(at(next, best))});
        }
        int a = at(prev, best), c = at(next, best);
        at(next, a) = c, at(prev, c) = a;
        // bestEar scans clipped positions too, so the score has to be cleared. Of the remaining
        // points only a and c have a changed triangle, which is why only those two are scored
        // again.
        at(quality, best) = -1.0f;
        remove(best);
        --left;
        start = a;
        evaluate(a), evaluate(c);
    }
    int a = start, b = at(next, a), c = at(next, b);
    // The last three points form the final triangle, unless they have collapsed to a line.
    if (Turn(pt(a), pt(b), pt(c)) > 1e-9f) tris.push_back({id(a), id(b), id(c)});
    return tris;
}

int CornerCount(const Piece& piece, const std::vector<Vector2>& P) {
    int count = 0;
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = P[static_cast<size_t>(piece[(i + n - 1) % n])], b = P[static_cast<size_t>(piece[i])],
                c = P[static_cast<size_t>(piece[(i + 1) % n])];
        // Points on a straight run are not counted, as Corners drops them later. A merged piece
        // may therefore list more ids than the vertex limit while it still has few enough corners.
        if (SineOfTurn(a, b, c) > kCollinearSine) ++count;
    }
    return count;
}

bool IsConvex(const Piece& piece, const std::vector<Vector2>& P) {
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = P[static_cast<size_t>(piece[(i + n - 1) % n])], b = P[static_cast<size_t>(piece[i])],
                c = P[static_cast<size_t>(piece[(i + 1) % n])];
        // The small negative limit lets straight runs and rounding through; only a real right turn
        // makes the piece concave.
        if (SineOfTurn(a, b, c) < -1e-5f) return false;
    }
    return true;
}

// Union of two pieces sharing the edge u-v (u->v in p, v->u in q), written over out: v ... u from p,
// then q's points between u and v.
void Join(const Piece& p, const Piece& q, int u, int v, Piece& out) {
    out.clear();
    const auto pv = std::find(p.begin(), p.end(), v);
    // Needs u->v in p and v->u in q, or the searches and the loop below have nothing to stop at.
    // With p = 0 2 3, q = 0 1 2, u = 0 and v = 2, p gives 2 3 0 and q adds 1, so out is 2 3 0 1.
    out.insert(out.end(), pv, p.end());
    out.insert(out.end(), p.begin(), pv);
    const auto qu = std::find(q.begin(), q.end(), u);
    // q from u round to v, without its ends: u is already last in out and v first.
    for (auto it = qu + 1;; ++it) {
        if (it == q.end()) it = q.begin();
        if (*it == v) break;
        out.push_back(*it);
    }
}

// Which piece owns each directed edge: an open-addressed table, as a piece's edges are looked up
// many times over while neighbours merge.
class EdgeOwners {
  public:
    explicit EdgeOwners(size_t edges) {
        // The size stays a power of two, as Probe wraps with a mask, and at least twice the number
        // of edges: 20 edges give 64 slots.
        size_t size = 16;
        while (size < edges * 2) size *= 2;
        _slots.assign(size, {kEmpty, -1});
    }
    // The owner of u->v, or -1.
    long Find(int u, int v) const { return _slots[Probe(Key(u, v))].owner; }
    void Set(int u, int v, size_t owner) {
        const uint64_t key = Key(u, v);
        Slot& slot = _slots[Probe(key)];
        // Only a new key counts towards the load. Past half full the table grows, which leaves the
        // slot reference dangling, so the call starts over with a fresh probe. The free slots that
        // remain are what ends Probe's search for an absent key.
        if (slot.key == kEmpty && ++_used * 2 > _slots.size()) {
            Grow();
            return Set(u, v, owner);
        }
        slot = {key, static_cast<long>(owner)};
    }
    void Erase(int u, int v) {
        Slot& slot = _slots[Probe(Key(u, v))];
        // The key stays and only the owner goes: emptying the slot would cut the probe chain and
        // hide keys stored beyond it. Setting the same edge again reuses the slot.
        if (slot.key != kEmpty) slot.owner = -1;
    }

  private:
    // No real edge has this key, as it would take -1 for both vertex ids.
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    struct Slot {
        uint64_t key;
        long owner;
    };
    static uint64_t Key(int u, int v) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v);
    }
    // The slot holding key, or the empty one where it would go.
    size_t Probe(uint64_t key) const {
        const size_t mask = _slots.size() - 1;
        // The low half of the product depends on v alone, so without the shift all edges ending in
        // the same vertex would start at the same slot.
        size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (_slots[i].key != key && _slots[i].key != kEmpty) i = (i + 1) & mask;
        return i;
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.size() * 2, {kEmpty, -1});
        // Counted afresh while the keys are put back, which also discards the increment made by
        // the Set that asked for more room. Keys without an owner move along and still count.
        _used = 0;
        for (const Slot& s : old) {
            if (s.key == kEmpty) continue;
            _slots[Probe(s.key)] = s;
            ++_used;
        }
    }
    std::vector<Slot> _slots;
    size_t _used = 0;
};

std::vector<Piece> Merge(std::vector<Piece> pieces, const std::vector<Vector2>& P) {
    size_t edges = 0;
    for (const Piece& s : pieces) edges += s.size();
    EdgeOwners owner(edges);  // directed edge -> piece
    auto index = [&](size_t k) {
        const Piece& s = pieces[k];
        for (size_t i = 0; i < s.size(); ++i) owner.Set(s[i], s[(i + 1) % s.size()], k);
    };
    for (size_t k = 0; k < pieces.size(); ++k) index(k);
    std::vector<char> gone(pieces.size(), 0);

    // Edges between two pieces, in the order of their vertex pairs, then the longest first.
    std::vector<std::pair<int, int>> inner;
    for (const Piece& s : pieces) {
        for (size_t i = 0; i < s.size(); ++i) {
            const int u = s[i], v = s[(i + 1) % s.size()];
            // The u < v test lists a shared edge from one side only, and an edge of the outer
            // boundary has no owner in the other direction. The two sides of a bridge share their
            // ids, so pieces can merge across a cut as well.
            if (u < v && owner.Find(v, u) >= 0) inner.emplace_back(u, v);
        }
    }
    std::sort(inner.begin(), inner.end());
    inner.erase(std::unique(inner.begin(), inner.end()), inner.end());
    auto length = [&](const std::pair<int, int>& e) {
        return (P[static_cast<size_t>(e.first)] - P[static_cast<size_t>(e.second)]).sqrMagnitude();
    };
    // A stable sort keeps edges of equal length in vertex order, so the same input gives the same
    // pieces.
    std::stable_sort(inner.begin(), inner.end(), [&](auto& a, auto& b) { return length(a) > length(b); });

    Piece joined;
    // A union rejected for a concave corner can become possible once another merge has filled that
    // corner, so the passes repeat until one changes nothing. Each merge retires a piece, which
    // bounds the number of passes.
    for (bool merged = true; merged;) {
        merged = false;
        for (const auto& [u, v] : inner) {
            const long pi = owner.Find(u, v), qi = owner.Find(v, u);
            if (pi < 0 || qi < 0) continue;
            size_t pk = static_cast<size_t>(pi), qk = static_cast<size_t>(qi);
            if (pk == qk || gone[pk] || gone[qk]) continue;
            Join(pieces[pk], pieces[qk], u, v, joined);
            if (!IsConvex(joined, P) || CornerCount(joined, P) > kMaxPieceVertices) continue;
            for (size_t k : {pk, qk}) {
                const Piece& s = pieces[k];
                // Has to happen before the pieces are overwritten, as it reads their old edges.
                // index(pk) then records only the edges of the union, so the shared edge is left
                // without an owner and is skipped from then on.
                for (size_t i = 0; i < s.size(); ++i) owner.Erase(s[i], s[(i + 1) % s.size()]);
            }
            // Copied rather than moved, so joined keeps its buffer for the next attempt.
            pieces[pk].assign(joined.begin(), joined.end());
            pieces[qk].clear();
            gone[qk] = 1;
            index(pk);
            merged = true;
        }
    }
    std::vector<Piece> out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (!gone[k]) out.push_back(std::move(pieces[k]));
    }
    return out;
}

// Drops points that make no real turn, and points too close to their neighbour.
Path Corners(const Piece& piece, const std::vector<Vector2>& P) {
    Path path;
    for (int i : piece) path.push_back(P[static_cast<size_t>(i)]);
    for (bool changed = true; changed && path.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < path.size() && path.size() >= 3; ++i) {
            size_t n = path.size();
            Vector2 a = path[(i + n - 1) % n], b = path[i], c = path[(i + 1) % n];
            if ((b - a).magnitude() < kMinVertexSpacing || SineOfTurn(a, b, c) <= kCollinearSine) {
                // The next point slides into place i and is skipped in this pass; since changed is
                // set, another pass looks at it. Removing a point also alters the turns at its
                // neighbours. The loop stops at two points, which DecomposeConvex discards.
                path.erase(path.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return path;
}

}  // namespace

// Returns an empty string for a good piece, otherwise the first reason it fails. The count is
// tested first because the later steps need at least three points.
std::string CheckConvexPiece(std::span<const Vector2> piece) {
    size_t n = piece.size();
    if (n < 3 || n > static_cast<size_t>(kMaxPieceVertices)) {
        return "piece has " + std::to_string(n) + " points; Box2D takes 3 to " +
               std::to_string(kMaxPieceVertices);
    }
    for (size_t i = 0; i < n; ++i) {
        // Every pair is compared, not just neighbours, since two points far apart in the order can
        // still come close in a narrow piece.
        for (size_t j = i + 1; j < n; ++j) {
            if ((piece[i] - piece[j]).magnitude() < kMinVertexSpacing) {
                return "points " + std::to_string(i) + " and " + std::to_string(j) +
                       " of the piece are closer than 0.005";
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (SineOfTurn(piece[(i + n - 1) % n], piece[i], piece[(i + 1) % n]) <= kStrictSine) {
            return "piece is not strictly convex and counter-clockwise at point " + std::to_string(i);
        }
    }
    if (SignedArea(piece) < kMinPieceArea) return "piece has no area";
    return {};
}

std::vector<Path> DecomposeConvex(std::span<const Vector2> outlineIn, std::span<const Path> holesIn,
                                  const DecompositionOptions& options) {
    Path outline = Cleaned(outlineIn);
    std::vector<Path> holes;
    for (const Path& h : holesIn) holes.push_back(Cleaned(h));
    CheckInput(outline, holes);

    MakeCounterClockwise(outline);
    // Splitting can place points closer together than the minimum spacing, hence the second
    // cleaning. A length of zero or less turns splitting off.
    if (options.maxEdgeLength > 0) outline = Cleaned(SplitLongEdges(outline, options.maxEdgeLength));
    // Opposite windings keep the material on the left of every edge, so the bridged ring turns
    // left at convex corners, as the ear test expects.
    for (Path& h : holes) MakeClockwise(h);

    Polygonal poly = Bridge(outline, holes);
    std::vector<Piece> pieces = Merge(Triangulate(poly), poly.points);

    std::vector<Path> out;
    for (const Piece& piece : pieces) {
        Path corners = Corners(piece, poly.points);
        if (corners.size() < 3 || SignedArea(corners) < kMinPieceArea) continue;  // a sliver with no material
        // One bad piece fails the whole call, so the caller does not get a shape with a part left
        // out.
        if (std::string why = CheckConvexPiece(corners); !why.empty()) throw GeometryError(why);
        out.push_back(std::move(corners));
    }
    if (out.empty()) throw GeometryError("outline leaves no material");
    return out;
}

}  // namespace engine::geometry
