#pragma once
// Shared libraries opened the first time the program calls into them, not when it starts: a
// headless run never maps the window, sound and font libraries (and the dozens they bring along)
// it does not use. A library stays open for the rest of the process.

#include <string>

namespace engine::ondemand {

// Opens the library (a file name the dynamic loader searches for, e.g. "libSDL2-2.0.so.0") if it
// is not open yet. False when it cannot be opened; `why` then holds the loader's reason.
bool Open(const char* library, std::string* why = nullptr);
// Whether the library has been opened by this process (nothing is opened to answer).
bool IsOpen(const char* library);
// The address of `symbol` in the library, opening it as needed; null when either is missing.
void* Find(const char* library, const char* symbol);
// As Find, for a function the program cannot go on without: a missing library or symbol stops
// the process with a message naming both.
void* Require(const char* library, const char* symbol) noexcept;

}  // namespace engine::ondemand
