# What a fuzz target needs beyond the core: the libFuzzer build (fuzz/CMakeLists.txt) and the
# replay tests (tests/CMakeLists.txt) build every target alike.
function(ktv_fuzz_target_needs target name)
    target_link_libraries(${target} PRIVATE ktvcore)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
    if(name STREQUAL "csv_import")
        target_link_libraries(${target} PRIVATE ktv_cli_text)
    elseif(name STREQUAL "start_up_settings")
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/memory_settings_store.cpp)
        target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    endif()
endfunction()
