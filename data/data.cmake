# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# What a desktop needs beside the executable: the desktop entry, the icons rendered from their
# SVG, the AppStream metainfo, the man pages in English and Japanese, the copyright and the
# changelog; and the rules that install them. Included from the top-level CMakeLists.txt, so the
# files are in its scope.

set(RADAMIO_DATA_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RADAMIO_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/data)

configure_file(${RADAMIO_DATA_DIR}/app.desktop.in ${RADAMIO_GENERATED}/${RADAMIO_APP_ID}.desktop
               @ONLY)
configure_file(${RADAMIO_DATA_DIR}/metainfo.xml.in
               ${RADAMIO_GENERATED}/${RADAMIO_APP_ID}.metainfo.xml @ONLY)
configure_file(${RADAMIO_DATA_DIR}/radamio.6.in ${RADAMIO_GENERATED}/radamio.6 @ONLY)
configure_file(${RADAMIO_DATA_DIR}/radamio.ja.6.in ${RADAMIO_GENERATED}/radamio.ja.6 @ONLY)

# Debian's copyright format wants the licence indented by one blank, with " ." for an empty line.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE license_lines)
set(RADAMIO_LICENSE_BODY "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND RADAMIO_LICENSE_BODY " .\n")
  else()
    string(APPEND RADAMIO_LICENSE_BODY " ${line}\n")
  endif()
endforeach()
string(STRIP "${RADAMIO_LICENSE_BODY}" RADAMIO_LICENSE_BODY)
set(RADAMIO_LICENSE_BODY " ${RADAMIO_LICENSE_BODY}")
configure_file(${RADAMIO_DATA_DIR}/copyright.in ${RADAMIO_GENERATED}/copyright @ONLY)

# The icons: the SVG itself, and PNGs of it for the icon theme.
include(${PROJECT_SOURCE_DIR}/cmake/icons.cmake)
set(RADAMIO_ICON_PNGS "")
radamio_render_icons(RADAMIO_ICON_PNGS
  ${RADAMIO_GENERATED}/icons/@SIZE@x@SIZE@/${RADAMIO_APP_ID}.png ${RADAMIO_THEME_ICON_SIZES})

# The man pages and the changelog go into the package compressed, as Debian wants them; -n keeps
# the time out of the gzip header, so the files are the same at every build.
find_program(GZIP gzip REQUIRED)
foreach(pair "radamio.6|${RADAMIO_GENERATED}/radamio.6"
             "radamio.ja.6|${RADAMIO_GENERATED}/radamio.ja.6"
             "changelog|${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(
    OUTPUT ${RADAMIO_GENERATED}/${name}.gz
    COMMAND ${GZIP} -9 -n -c ${source} > ${RADAMIO_GENERATED}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
endforeach()

add_custom_target(radamio_data ALL
  DEPENDS ${RADAMIO_ICON_PNGS} ${RADAMIO_GENERATED}/radamio.6.gz ${RADAMIO_GENERATED}/radamio.ja.6.gz
          ${RADAMIO_GENERATED}/changelog.gz)

install(FILES ${RADAMIO_GENERATED}/${RADAMIO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RADAMIO_GENERATED}/${RADAMIO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${RADAMIO_DATA_DIR}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${RADAMIO_APP_ID}.svg)
foreach(size IN LISTS RADAMIO_THEME_ICON_SIZES)
  install(FILES ${RADAMIO_GENERATED}/icons/${size}x${size}/${RADAMIO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${RADAMIO_GENERATED}/radamio.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The Japanese page where man finds it for a Japanese locale or man -L ja.
install(FILES ${RADAMIO_GENERATED}/radamio.ja.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6
        RENAME radamio.6.gz)
install(FILES ${RADAMIO_GENERATED}/copyright ${RADAMIO_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
