# The Debian package (./ktv package): what cmake --install puts in place, under /usr. Its
# dependencies come from the libraries the programs link (dpkg-shlibdeps); Debian's triggers
# bring the MIME database, the desktop's lists, the icon cache and the manual index up to date,
# so the package has no maintainer scripts. Removing it leaves the user's settings, backups and
# clone files, which lie in the home folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ktv818x)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clone programming for KT-V818X marine VHF radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the whole memory of a KT-V818X marine VHF radio with DSC and ATIS over a serial or USB
cable, shows it in pages like a spreadsheet, keeps it in clone files, prints it and writes it back
into the radio. Includes ktv818x-cli for scripts and ktv818x-radio-sim, a radio on a
pseudo-terminal for trying the programs without one.")
set(KTV_PACKAGE_MAINTAINER "ktv818x developers" CACHE STRING
    "The Debian package's maintainer, as 'Name <address>'")
set(CPACK_PACKAGE_CONTACT ${KTV_PACKAGE_MAINTAINER})
# The install runs under a DESTDIR, which tells it not to update the desktop's caches in the
# package's tree; with a DESTDIR the prefix is CPACK_INSTALL_PREFIX.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
