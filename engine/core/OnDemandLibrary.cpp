#include "engine/core/OnDemandLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine::ondemand {

namespace {

// A handful of libraries: a short list with no allocation beats a map.
struct Opened {
    const char* name;
    void* handle;
};
constexpr int kMaxLibraries = 16;
Opened g_opened[kMaxLibraries];
int g_openedCount = 0;
std::mutex g_lock;

void* HandleLocked(const char* library) {
    for (int i = 0; i < g_openedCount; ++i)
        if (std::strcmp(g_opened[i].name, library) == 0) return g_opened[i].handle;
    return nullptr;
}

void* OpenLocked(const char* library, std::string* why) {
    if (void* handle = HandleLocked(library)) return handle;
    if (g_openedCount == kMaxLibraries) {
        if (why) *why = "too many libraries opened on demand";
        return nullptr;
    }
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        if (why) {
            const char* error = dlerror();
            *why = error ? error : library;
        }
        return nullptr;
    }
    g_opened[g_openedCount++] = {library, handle};
    return handle;
}

}  // namespace

bool Open(const char* library, std::string* why) {
    std::lock_guard guard(g_lock);
    return OpenLocked(library, why) != nullptr;
}

bool IsOpen(const char* library) {
    std::lock_guard guard(g_lock);
    return HandleLocked(library) != nullptr;
}

void* Find(const char* library, const char* symbol) {
    std::lock_guard guard(g_lock);
    void* handle = OpenLocked(library, nullptr);
    return handle ? dlsym(handle, symbol) : nullptr;
}

void* Require(const char* library, const char* symbol) noexcept {
    std::string why;
    void* address = nullptr;
    {
        std::lock_guard guard(g_lock);
        if (void* handle = OpenLocked(library, &why)) {
            address = dlsym(handle, symbol);
            if (!address) why = std::string("no ") + symbol + " in it";
        }
    }
    if (!address) {
        std::fprintf(stderr, "cannot go on: %s is needed (%s)\n", library, why.c_str());
        std::abort();
    }
    return address;
}

}  // namespace engine::ondemand
