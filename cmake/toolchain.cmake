# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Libraries that are loaded at run time lie beside the programs, which find them there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The static libraries never leave the build, so they can point at their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside the standard library's own strings and vectors.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
  add_compile_options(-fpch-preprocess)
else()
  # Clang only builds the fuzz targets.
  add_compile_options(-Wno-error -Wno-deprecated-declarations)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)

set(ZARN_SANITIZE "" CACHE STRING "The sanitizers to build with, as for -fsanitize=")
if(ZARN_SANITIZE)
  add_compile_options(-fsanitize=${ZARN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZARN_SANITIZE})
endif()
if(ZARN_SANITIZE MATCHES "thread")
  # The sanitizer does not understand Asio's fences, which only add to its locks.
  add_compile_definitions(ASIO_DISABLE_FENCED_BLOCK)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What nearly every source file includes, compiled once.
set(ZARN_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <thread> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
