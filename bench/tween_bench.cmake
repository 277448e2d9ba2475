screw_bench(tween_bench SOURCES tween_bench.cpp AllocationCounter.cpp DEPS framework_tween)
