# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): the POSIX
# thread model, which std::thread and std::mutex need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KTV_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KTV_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KTV_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KTV_MINGW_PREFIX}-windres)

# Headers and libraries come from the MinGW tree only; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KTV_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the thread library are linked in: each .exe runs alone, with no
# MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
