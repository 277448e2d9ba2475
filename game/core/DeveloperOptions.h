#pragma once
// Aids for the game's own developers, off in the shipped configuration. The host turns them on
// with --developer.

struct DeveloperOptions {
    // The top bar's buttons that win or lose the level at once.
    static inline bool testButtons = false;

    DeveloperOptions() = delete;
};
