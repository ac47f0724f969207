# cmake --install: the programs with their data in PREFIX/lib/ktv818x/, as in the build's bin/
# (each program finds its data in the folder it lies in, also when started through a link), links
# to them in PREFIX/bin/, and the desktop's files under PREFIX/share/. The Debian package
# (./ktv package) installs the same under /usr.
if(WIN32)
    return()
endif()

set(KTV_PROGRAM_DIR lib/ktv818x)
set(KTV_PROGRAMS ktv818x-cli ktv818x-radio-sim)
if(KTV_BUILD_QT)
    list(PREPEND KTV_PROGRAMS ktv818x)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/KtvDesktop.cmake)

install(TARGETS ${KTV_PROGRAMS} RUNTIME DESTINATION ${KTV_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KTV_PROGRAM_DIR}
    PATTERN ".keep" EXCLUDE)
# Relative links keep the installed tree movable (a DESTDIR, the package).
foreach(program ${KTV_PROGRAMS})
    file(CREATE_LINK ../${KTV_PROGRAM_DIR}/${program} ${KTV_DESKTOP_DIR}/bin/${program} SYMBOLIC)
    install(FILES ${KTV_DESKTOP_DIR}/bin/${program} DESTINATION bin)
endforeach()

# The desktop entry, the metainfo, the clone files' type and the icon belong to the window.
if(KTV_BUILD_QT)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/ktv818x.desktop DESTINATION share/applications)
    install(FILES ${KTV_DESKTOP_DIR}/ktv818x.metainfo.xml DESTINATION share/metainfo)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/ktv818x-mime.xml DESTINATION share/mime/packages
        RENAME ktv818x.xml)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/app.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ktv818x.svg)
    install(FILES ${KTV_DESKTOP_DIR}/ktv818x.png DESTINATION share/icons/hicolor/48x48/apps)

    # A source install tells the desktop at once: the MIME database, the list of programs by type
    # and the icon cache are brought up to date where their tools are present. A package leaves
    # that to the system's triggers (its install has a DESTDIR).
    install(CODE [[
        if("$ENV{DESTDIR}" STREQUAL "")
            set(share "${CMAKE_INSTALL_PREFIX}/share")
            foreach(step "update-mime-database;${share}/mime"
                         "update-desktop-database;-q;${share}/applications"
                         "gtk-update-icon-cache;-q;-t;-f;${share}/icons/hicolor")
                list(GET step 0 tool)
                find_program(KTV_TOOL_${tool} ${tool})
                if(KTV_TOOL_${tool})
                    list(REMOVE_AT step 0)
                    execute_process(COMMAND ${KTV_TOOL_${tool}} ${step})
                endif()
            endforeach()
        endif()
    ]])
endif()

if(NOT CMAKE_CROSSCOMPILING)
    foreach(program ${KTV_PROGRAMS})
        install(FILES ${KTV_DESKTOP_DIR}/man/${program}.1.gz DESTINATION share/man/man1)
    endforeach()
    install(FILES ${KTV_DESKTOP_DIR}/ktv818x-cli DESTINATION share/bash-completion/completions)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/KtvPackage.cmake)
