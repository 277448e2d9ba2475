screw_bench(solver_bench SOURCES solver_bench.cpp DEPS tools_levels)
