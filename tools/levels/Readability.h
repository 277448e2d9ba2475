#pragma once
// What a player reads off the board at the start must be what holds. Every plate hole that no
// stick hole sits on is either clearly free (every stick outline at least the drawn hole's radius
// plus kReadableMargin from its centre) or clearly covered (its centre under stick material at
// least the hole trigger's radius plus kReadableMargin from every edge); and no two empty stick
// holes overlap away from a plate hole, where they would read as one.

#include <string>
#include <vector>

#include "tools/levels/LevelDescription.h"

namespace levels {

inline constexpr float kReadableMargin = 0.05f;

// One line per problem, naming the hole and the stick; empty when the board reads clearly.
std::vector<std::string> ReadabilityProblems(const LevelDescription& level);

}  // namespace levels
