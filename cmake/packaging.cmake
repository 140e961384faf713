# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The Debian package, built by CPack from the install rules: make package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radamio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ラダミオ developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle: fill a frame with six colour boards")
set(CPACK_PACKAGE_DESCRIPTION
    "ラダミオ (Radamio) is a small puzzle game with a Japanese interface.
The player fills a frame of 3 x 8 squares with six four-square colour
boards, chosen by number from a catalogue of 16 placement patterns drawn
on the screen, by mouse or by typing the numbers. At most two boards of
each colour may be on the frame.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
# Stripped as Debian's dh_strip strips: also without the .comment and .note sections, which name
# the compiler and help no one who runs the game.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(
    COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RADAMIO_INSTALL_BINDIR}/$<TARGET_FILE_NAME:radamio>\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
# The same commit gives the same package, byte for byte: every time in it is the commit's.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source_date.cmake)
set(CPACK_RADAMIO_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_RADAMIO_RELEASE_DATE ${RADAMIO_RELEASE_DATE})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# No one person answers for the package: the maintainer is the developers as a group.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The ラダミオ developers")
# dpkg-shlibdeps finds the libraries; the font is what the window needs to show its texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")

include(CPack)
