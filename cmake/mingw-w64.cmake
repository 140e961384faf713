# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Building for 64-bit Windows with Debian's mingw-w64 cross compilers, in their POSIX thread
# flavour (cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake). The programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(RADAMIO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RADAMIO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RADAMIO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RADAMIO_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${RADAMIO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs that run on the build machine, such as the tests, are started through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
