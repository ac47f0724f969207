# What a desktop needs beside the programs, made in the build folder's desktop/: the manual pages
# and the bash completion, which the programs write from their own help texts (so a new command
# or option reaches them with the next build), the icon as a bitmap drawn from its SVG, and the
# AppStream metainfo. Programs that run at build time cannot come from a cross build.
set(KTV_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(KTV_SCREENSHOT_URL "" CACHE STRING
    "Web address of docs/main_window.png for the AppStream metainfo; none leaves the screenshot out")
file(MAKE_DIRECTORY ${KTV_DESKTOP_DIR}/man ${KTV_DESKTOP_DIR}/bin)

set(KTV_DESKTOP_OUTPUTS "")
# One output of a program run at build time: OUTPUT is what the program prints for ARGUMENT.
function(ktv_program_output program argument output compress)
    set(written ${output})
    if(compress)
        set(written ${output}.gz)
    endif()
    add_custom_command(OUTPUT ${written}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DARGUMENT=${argument}
            -DOUTPUT=${output} -DCOMPRESS=${compress} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KtvRunToFile.cmake
        DEPENDS ${program} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KtvRunToFile.cmake
        COMMENT "Writing ${program} ${argument}" VERBATIM)
    set(KTV_DESKTOP_OUTPUTS ${KTV_DESKTOP_OUTPUTS} ${written} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
    foreach(program ${KTV_PROGRAMS})
        ktv_program_output(${program} --manual-page ${KTV_DESKTOP_DIR}/man/${program}.1 ON)
    endforeach()
    # bash-completion loads a command's completion from a file named after the command.
    ktv_program_output(ktv818x-cli --bash-completion ${KTV_DESKTOP_DIR}/ktv818x-cli OFF)
endif()

# Desktops that want a bitmap beside the scalable icon get it drawn from the same SVG.
if(KTV_BUILD_QT AND NOT CMAKE_CROSSCOMPILING)
    find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
    add_executable(ktv_render_icon ${CMAKE_SOURCE_DIR}/tools/desktop/render_icon.cpp)
    target_link_libraries(ktv_render_icon PRIVATE Qt6::Gui Qt6::Svg)
    set(icon ${KTV_DESKTOP_DIR}/ktv818x.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ktv_render_icon ${CMAKE_SOURCE_DIR}/data/icons/app.svg 48 ${icon}
        DEPENDS ktv_render_icon ${CMAKE_SOURCE_DIR}/data/icons/app.svg
        COMMENT "Drawing the 48-pixel icon" VERBATIM)
    list(APPEND KTV_DESKTOP_OUTPUTS ${icon})
endif()

# The screenshot needs a web address; without one it stays in the file as a comment.
if(KTV_SCREENSHOT_URL)
    set(KTV_SCREENSHOT_BEGIN "")
    set(KTV_SCREENSHOT_END "")
else()
    set(KTV_SCREENSHOT_BEGIN "<!-- The screenshot, once KTV_SCREENSHOT_URL gives its web address:")
    set(KTV_SCREENSHOT_END "-->")
endif()
configure_file(${CMAKE_SOURCE_DIR}/desktop/ktv818x.metainfo.xml.in
    ${KTV_DESKTOP_DIR}/ktv818x.metainfo.xml @ONLY)

add_custom_target(ktv_desktop ALL DEPENDS ${KTV_DESKTOP_OUTPUTS})
