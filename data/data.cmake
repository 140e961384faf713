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

# The icons: the SVG itself, and PNGs of it rendered by librsvg at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(RADAMIO_ICON_SIZES 16 32 48 64 128 256)
set(RADAMIO_ICON_PNGS "")
foreach(size IN LISTS RADAMIO_ICON_SIZES)
  set(png ${RADAMIO_GENERATED}/icons/${size}x${size}/${RADAMIO_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RADAMIO_GENERATED}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${RADAMIO_DATA_DIR}/icon.svg
    DEPENDS ${RADAMIO_DATA_DIR}/icon.svg
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND RADAMIO_ICON_PNGS ${png})
endforeach()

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
foreach(size IN LISTS RADAMIO_ICON_SIZES)
  install(FILES ${RADAMIO_GENERATED}/icons/${size}x${size}/${RADAMIO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${RADAMIO_GENERATED}/radamio.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The Japanese page where man finds it for a Japanese locale or man -L ja.
install(FILES ${RADAMIO_GENERATED}/radamio.ja.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6
        RENAME radamio.6.gz)
install(FILES ${RADAMIO_GENERATED}/copyright ${RADAMIO_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
