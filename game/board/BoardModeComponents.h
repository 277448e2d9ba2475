#pragma once
// Board modes that hold back picking and flights while they last. The boosters put them on an
// entity of their own when armed; the board only tests whether any exists.

struct ScrewRemoveBoosterComponent {};
struct StickRemoveBoosterComponent {};
