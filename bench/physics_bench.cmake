screw_bench(physics_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp
  DEPS engine_physics)
