# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The sources of the core's unit tests, one list for the native build and the WebAssembly one.
set(RADAMIO_CORE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pixel_grid_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ink_tiles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kept_drawing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_surface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moves_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_sequence_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_entry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checked_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readme_words_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/words_test.cpp
)
