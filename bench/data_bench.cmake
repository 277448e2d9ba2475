screw_bench(data_bench SOURCES data_bench.cpp DEPS game_data engine_services)
