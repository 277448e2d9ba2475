#pragma once
// Counts every global operator new in a benchmark program: link AllocationCounter.cpp into it.

namespace bench {
long AllocationCount();
}
