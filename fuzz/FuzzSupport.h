#pragma once
// What every fuzz target shares: the input as text, and a quiet log that still formats every line
// (the lines are part of what a reader does with bad input).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetLevel(engine::LogLevel::Debug);
        return true;
    }();
    (void)quiet;
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A reader broke its promise: abort so that the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    engine::Log::SetConsole(true);
    engine::Log::Error("fuzz: {}", what);
    __builtin_trap();
}

}  // namespace fuzz
