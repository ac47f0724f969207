# The install tests (tests/install, target in ${target}): where the build and CMake are, which
# programs there are, and everything they install built before they run.
target_compile_definitions(${target} PRIVATE
    KTV_BUILD_DIR="${CMAKE_BINARY_DIR}"
    KTV_CMAKE_COMMAND="${CMAKE_COMMAND}"
    KTV_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
    KTV_VERSION="${PROJECT_VERSION}")
if(KTV_BUILD_QT)
    # The window is installed; the MIME type is checked through Qt's reading of the database.
    target_compile_definitions(${target} PRIVATE KTV_HAS_WINDOW)
    target_link_libraries(${target} PRIVATE Qt6::Core)
endif()
add_dependencies(${target} ${KTV_PROGRAMS} ktv_desktop)
# The manual pages' writer is tested here too.
target_link_libraries(${target} PRIVATE ktv_manual)
