find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

add_library(Json INTERFACE)
target_link_libraries(Json INTERFACE nlohmann_json::nlohmann_json)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2)
add_library(WindowLibraries INTERFACE)
target_link_libraries(WindowLibraries INTERFACE PkgConfig::Window)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
  bullet egl fontconfig glesv2 libcurl openal pangocairo sdl2 SDL2_image sqlite3 stb)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

add_library(EngineLibraries INTERFACE)
target_include_directories(EngineLibraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(EngineLibraries INTERFACE
  PkgConfig::Engine ${RECAST} ${DETOUR} pugixml::pugixml Threads::Threads)

# Only the benchmark measures loudness.
pkg_check_modules(Loudness REQUIRED IMPORTED_TARGET libebur128)
