/*
 * Tells boosters apart; value-initialization with {} gives the zero entry, ScrewBooster.
 */
#pragma once

enum class BoosterType { ScrewBooster = 0, StickBooster = 1, UnlockingBooster = 2 };
