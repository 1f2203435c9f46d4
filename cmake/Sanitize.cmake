# In the sanitizer build, LeakSanitizer's settings for each program that runs: fretkeep_leak_check(<target>).
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    add_library(fretkeep_leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp)
    target_compile_definitions(fretkeep_leak_check PRIVATE
        FRETKEEP_SYSTEM_LEAKS="${CMAKE_CURRENT_LIST_DIR}/system_leaks.supp")
endif()

function(fretkeep_leak_check target)
    if(TARGET fretkeep_leak_check)
        target_link_libraries(${target} PRIVATE fretkeep_leak_check)
    endif()
endfunction()
