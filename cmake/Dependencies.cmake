# scripts/packages.txt names the Debian package behind each of these.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf fribidi fontconfig libpng openal zlib libcrypto libcurl)
