# The third-party headers that nearly every file includes, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt glm::glm)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes src/<name> the library fretkeep_<name>, on top of the layers listed after it.
# A layer sees the sources through a folder that links to itself alone, so an include that points the wrong way
# does not compile.
function(fretkeep_layer name)
    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(fretkeep_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/common_headers.cpp)
    target_include_directories(fretkeep_${name} PUBLIC ${view})
    target_precompile_headers(fretkeep_${name} REUSE_FROM common_headers)
    list(TRANSFORM ARGN PREPEND fretkeep_)
    target_link_libraries(fretkeep_${name} PUBLIC ${ARGN})
endfunction()
