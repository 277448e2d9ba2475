# Unity builds: each target compiles its sources in batches of eight, one compiler run a batch,
# which halves the time of a clean build (CMAKE_UNITY_BUILD is on in the presets; configure with
# -DCMAKE_UNITY_BUILD=OFF to build file by file). A source whose file-local helpers share a name
# with a neighbour's in the same target is compiled on its own: list it here.
set(SCREW_UNITY_ALONE
    engine/physics/Collider2D.cpp
    engine/physics/Physics3D.cpp
    engine/services/RemoteConfig.cpp
    tests/framework/tween/TweenUpdateTest.cpp
    tests/tools/CurveTest.cpp
    tools/levels/BoardModel.cpp
    tools/levels/Generator.cpp
    tools/levels/LevelSet.cpp
    tools/levels/Readability.cpp)

function(screw_unity_exceptions name)
  get_target_property(sources ${name} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE full)
    cmake_path(RELATIVE_PATH full BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative IN_LIST SCREW_UNITY_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
