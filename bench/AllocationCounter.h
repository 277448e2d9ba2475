#pragma once
// Counts every heap allocation of a benchmark program: link AllocationCounter.cpp into it. C++
// allocations (every global operator new, the aligned and nothrow forms included) and C ones
// (malloc, calloc, realloc from anywhere: Box2D, SDL, the C library) are counted apart.

namespace bench {
long AllocationCount();        // operator new
long ThreadAllocationCount();  // operator new calls made by the calling thread
long MallocCount();            // malloc, calloc and realloc that did not come from operator new
// While on, every operator new prints its call stack to standard error.
void TraceAllocations(bool on);
}  // namespace bench
