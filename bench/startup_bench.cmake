screw_bench(startup_bench SOURCES startup_bench.cpp DEPS tools_validate tools_levels)
