if(TARGET engine_ui)
  screw_bench(render_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp DEPS engine_ui engine_render engine_scene)
endif()
