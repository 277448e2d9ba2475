#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

// glibc's own allocator under the names it exports besides malloc, so that the replacements below
// can forward to it.
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's names, not ours
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_mallocs{0};
thread_local long t_allocations = 0;

std::atomic<bool> g_tracing{false};
thread_local bool t_inTrace = false;

// The call stack of an allocation made while tracing, to standard error (raw addresses with the
// symbols the binary exports; addr2line or perf resolves the rest).
void Trace(std::size_t size) {
    if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace) return;
    t_inTrace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    char line[64];
    const int len = __builtin_snprintf(line, sizeof line, "allocation of %zu bytes:\n", size);
    if (write(2, line, static_cast<size_t>(len)) < 0) {
    }
    backtrace_symbols_fd(frames + 1, n - 1, 2);  // from the caller of operator new
    t_inTrace = false;
}

void* NewBlock(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    Trace(size);
    return __libc_malloc(size ? size : 1);
}

void* NewAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    Trace(size);
    const auto a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
}  // namespace

namespace bench {
long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
long ThreadAllocationCount() {
    return t_allocations;
}
long MallocCount() {
    return g_mallocs.load(std::memory_order_relaxed);
}
void TraceAllocations(bool on) {
    g_tracing.store(on, std::memory_order_relaxed);
}
}  // namespace bench

extern "C" {
void* malloc(std::size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
// Parameter names as glibc's own declarations give them.
void* calloc(std::size_t nmemb, std::size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(nmemb, size);
}
void* realloc(void* ptr, std::size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(ptr, size);
}
void free(void* ptr) {
    __libc_free(ptr);
}
}

// GCC cannot see that these replace the global pair and warns about malloc/delete mismatches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (void* p = NewBlock(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return NewBlock(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return NewBlock(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = NewAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return NewAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return NewAligned(size, align);
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
