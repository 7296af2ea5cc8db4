# oaken_layer(<name> FOLDERS <folder>... [BRIDGES <folder>...] [USES <target>...] [HIDES <target>...] [HOT])
#
# One layer of the program, built from every source under its FOLDERS of src/ (but for a main.cpp and a game/
# sub-folder) and under its BRIDGES. A layer sees only its own folders and those of the layers that it USES, so a
# wrong include fails the build. HIDES names libraries whose headers must not reach the layers above.
# A HOT layer is optimised in every kind of build.
function(oaken_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "HOT" "" "FOLDERS;BRIDGES;USES;HIDES")
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})

  set(sources "")
  foreach(folder IN LISTS layer_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "^${folder}/game/|/main\\.cpp$")
    list(APPEND sources ${found})
  endforeach()
  foreach(folder IN LISTS layer_BRIDGES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()

  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${layer_USES})
    return()
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
  oaken_precompile(${name})
  if(layer_HOT)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

# Parsing these is most of what a small source file costs.
function(oaken_precompile target)
  set(headers <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  # g++ would instantiate the JSON library's templates again in every file, which costs more than the rest saves.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    list(APPEND headers <chrono> <filesystem> <ranges> <fmt/format.h> <nlohmann/json.hpp>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # A precompiled header never comes out the same twice, so ccache is told what it stands for.
  set(versions ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
    CONTENT "${headers} ${versions}")
endfunction()
