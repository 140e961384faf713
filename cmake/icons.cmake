# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The game's icon, data/icon.svg, rendered by librsvg at the sizes each edition shows it: one
# rule for the desktop, the page and the .exe, and every size listed here once.

# The desktop's icon theme (hicolor), and of those the ones the Qt window carries for its title
# bar and task bar.
set(RADAMIO_THEME_ICON_SIZES 16 32 48 64 128 256)
set(RADAMIO_WINDOW_ICON_SIZES 16 32 48 64)
# The page's web app manifest and its tab.
set(RADAMIO_WEB_ICON_SIZES 192 512)
# The .exe's icon resource: what Windows shows in Explorer, the title bar and the task bar at
# every scaling.
set(RADAMIO_WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 256)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# radamio_render_icons(<list-var> <pattern> <size>...): renders the icon once for each size, to
# the path `pattern` names with @SIZE@ put in for the size, and appends the paths to <list-var>
# in the caller's scope.
function(radamio_render_icons list_var pattern)
  set(rendered ${${list_var}})
  foreach(size IN LISTS ARGN)
    string(REPLACE "@SIZE@" "${size}" png "${pattern}")
    get_filename_component(folder ${png} DIRECTORY)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
              ${PROJECT_SOURCE_DIR}/data/icon.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/data/icon.svg
      COMMENT "Rendering the ${size} px icon"
      VERBATIM)
    list(APPEND rendered ${png})
  endforeach()
  set(${list_var} ${rendered} PARENT_SCOPE)
endfunction()
