/*
 * Keeps a process-wide table of library handles that every entry point goes through. Lookup finds
 * or adds the entry under the table lock, then Handle opens the library under the entry's own lock
 * and publishes the result. Entries are never removed or moved, so a pointer to one stays valid
 * after the table lock is released.
 */
#include "engine/core/OnDemandLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace engine::ondemand {

namespace {

// A handful of libraries: a short table with no allocation. Each opens under its own lock, so a
// slow open (a preload on another thread) holds up only the callers of that library.
struct Library {
    const char* name = nullptr;
    std::atomic<void*> handle{nullptr};
    std::mutex opening;
};
// A 17th distinct name is refused: Open and Find then fail, and Require aborts.
constexpr int kMaxLibraries = 16;
Library g_libraries[kMaxLibraries];
int g_count = 0;
std::mutex g_tableLock;

Library* Lookup(const char* library, bool add) {
    // Released before any dlopen, so a slow open does not block lookups of other libraries.
    std::lock_guard guard(g_tableLock);
    for (int i = 0; i < g_count; ++i)
        if (std::strcmp(g_libraries[i].name, library) == 0) return &g_libraries[i];
    if (!add || g_count == kMaxLibraries) return nullptr;
    g_libraries[g_count].name = library;
    return &g_libraries[g_count++];
}

void* Handle(const char* library, std::string* why) {
    Library* entry = Lookup(library, true);
    if (!entry) {
        if (why) *why = "too many libraries opened on demand";
        return nullptr;
    }
    if (void* handle = entry->handle.load(std::memory_order_acquire)) return handle;
    std::lock_guard guard(entry->opening);
    // Another thread may have finished opening while this one waited for the lock.
    if (void* handle = entry->handle.load(std::memory_order_acquire)) return handle;
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    // The handle stays null after a failure, so the next call tries again.
    if (!handle) {
        if (why) {
            // Read once, because dlerror clears its message on return.
            const char* error = dlerror();
            *why = error ? error : library;
        }
        return nullptr;
    }
    entry->handle.store(handle, std::memory_order_release);
    return handle;
}

}  // namespace

bool Open(const char* library, std::string* why) {
    return Handle(library, why) != nullptr;
}

bool IsOpen(const char* library) {
    const Library* entry = Lookup(library, false);
    // False also while another thread is still opening the library.
    return entry && entry->handle.load(std::memory_order_acquire);
}

void* Find(const char* library, const char* symbol) {
    void* handle = Handle(library, nullptr);
    return handle ? dlsym(handle, symbol) : nullptr;
}

void* Require(const char* library, const char* symbol) noexcept {
    std::string why;
    void* address = nullptr;
    if (void* handle = Handle(library, &why)) {
        address = dlsym(handle, symbol);
        if (!address) why = std::string("no ") + symbol + " in it";
    }
    if (!address) {
        std::fprintf(stderr, "cannot go on: %s is needed (%s)\n", library, why.c_str());
        std::abort();
    }
    return address;
}

Preload::Preload(std::initializer_list<const char*> libraries) : libraries_(libraries) {
    try {
        thread_ = std::thread([this] {
            for (const char* library : libraries_) Open(library);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the libraries open when first called, as without a preload.
    }
}

Preload::~Preload() {
    // Not joinable if the thread failed to start; destroying a joinable one would terminate the
    // process.
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine::ondemand
