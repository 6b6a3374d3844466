set(COMMON_HEADERS
  <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A library of every source under a folder, but for its main.cpp. Those who use the layer also see what
# it USES, and not what it HIDES.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;HIDES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PUBLIC GLM_FORCE_CTOR_INIT FORECOURT_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

function(add_program name main)
  cmake_parse_arguments(PARSE_ARGV 2 program "" "" "USES")
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${program_USES})
endfunction()
