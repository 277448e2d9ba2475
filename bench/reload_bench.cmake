screw_bench(reload_bench SOURCES reload_bench.cpp DEPS game_installer engine_platform)
