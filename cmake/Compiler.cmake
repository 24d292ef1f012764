set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Tables and options name only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# GCC 12 reports these inside the standard library's own inlined code.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# The same seed must give the same world on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(SANITIZERS "-fsanitize=address,undefined -fno-sanitize-recover=all")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${SANITIZERS}")
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "${SANITIZERS}")

# Fuzzing instruments the whole game, so that the fuzzer sees which paths of the loader an input reaches.
option(VELLMORA_FUZZ "Build the fuzz targets for libFuzzer (clang only)" OFF)
if(VELLMORA_FUZZ)
    # Clang warns of other things than the compiler that the game is built with, which keeps the warnings strict.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and across several checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>)
