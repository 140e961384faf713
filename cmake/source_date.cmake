# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# Read by cpack before it builds the package: the one time the package's files, archives and
# members all carry, so that one commit always gives the same package. It is SOURCE_DATE_EPOCH
# when that is given; else the time of the source tree's last commit; else, in a source tree
# git knows nothing of (a release tarball), midnight UTC of the release date.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  # "-- ." asks for the last commit that touched this tree, so a tarball unpacked inside some
  # other repository does not take that repository's time.
  execute_process(
    COMMAND git log -1 --format=%ct -- .
    WORKING_DIRECTORY "${CPACK_RADAMIO_SOURCE_DIR}"
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(
      COMMAND date -u -d "${CPACK_RADAMIO_RELEASE_DATE}" +%s
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
