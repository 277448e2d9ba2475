screw_bench(scene_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_bench.cpp DEPS engine_scene engine_core)
