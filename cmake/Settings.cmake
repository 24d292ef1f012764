# What a distributor may change, as in: cmake --preset release -DVELLMORA_VERSION=1.0.1
set(VELLMORA_VERSION "0.9.5" CACHE STRING "The version that the game shows and reports")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
