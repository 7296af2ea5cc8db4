set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Option structs are filled with designated initialisers, which leave most fields to their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 reports these inside the standard library's own inlined string and optional code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # CMake would also pass the header by its absolute path, which keeps checkouts from sharing the cache.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

set(OAKEN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(OAKEN_SANITIZE)
  add_compile_options(-fsanitize=${OAKEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${OAKEN_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout of the project share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment on pages of its own: otherwise this mold can start the read-only-after-start range on a page that
  # no segment maps, for some sizes of the program, and the loader then refuses to start it.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
  # Thin archives without an index, which mold does not need: a layer is not copied again for one changed file.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()
