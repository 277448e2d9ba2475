#pragma once
// Shared libraries opened the first time the program calls into them, not when it starts: a
// headless run never maps the window, sound and font libraries (and the dozens they bring along)
// it does not use. A library stays open for the rest of the process.

#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace engine::ondemand {

// Library names are kept as given: pass string literals.
//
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

// Opens the libraries, in order, on a helper thread while the caller goes on with other work, so
// that its first calls into them find them open. Failures are left for those calls to meet. The
// destructor waits for the helper.
class Preload {
  public:
    explicit Preload(std::initializer_list<const char*> libraries);
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

  private:
    std::vector<const char*> libraries_;
    std::thread thread_;
};

}  // namespace engine::ondemand
