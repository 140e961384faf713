# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# The suites of the platform-free core, one file a unit: every platform the core builds for runs
# the same list.
set(RADAMIO_CORE_TEST_SOURCES
  drawing_test.cpp
  catalogue_test.cpp
  startup_test.cpp
  message_test.cpp
  cursor_test.cpp
  moves_test.cpp
  play_sequence_test.cpp
  number_entry_test.cpp
  help_test.cpp
  keyboard_test.cpp
  mouse_test.cpp
  checked_test.cpp
  solver_test.cpp
)
list(TRANSFORM RADAMIO_CORE_TEST_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
