# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
# GoogleTest for the cross builds, the WebAssembly and the Windows one, built the same way in
# both from Debian's sources (googletest) with the build's own compiler: Debian's libgtest is for
# the machine that builds, not for theirs.
set(RADAMIO_GOOGLETEST_SOURCE /usr/src/googletest/googletest
    CACHE PATH "GoogleTest's sources (Debian: googletest)")

# Makes GTest::gtest and GTest::gtest_main, the targets the native build has from
# find_package(GTest). Each argument is a definition of GoogleTest's own, GTEST_HAS_...=0, for
# what the platform lacks; whoever links GoogleTest gets it too, so that the tests see GoogleTest
# as it was built. GoogleTest's code is not ours to hold to our warnings: it is compiled
# without the options the project adds.
function(radamio_googletest)
  set(source ${RADAMIO_GOOGLETEST_SOURCE})
  if(NOT EXISTS ${source}/src/gtest-all.cc)
    message(FATAL_ERROR "No GoogleTest sources in ${source}: install googletest")
  endif()
  add_library(radamio_gtest STATIC ${source}/src/gtest-all.cc)
  target_include_directories(radamio_gtest PRIVATE ${source})
  target_include_directories(radamio_gtest SYSTEM PUBLIC ${source}/include)
  target_compile_definitions(radamio_gtest PUBLIC ${ARGN})
  add_library(radamio_gtest_main STATIC ${source}/src/gtest_main.cc)
  target_link_libraries(radamio_gtest_main PUBLIC radamio_gtest)
  set_target_properties(radamio_gtest radamio_gtest_main PROPERTIES COMPILE_OPTIONS "")
  add_library(GTest::gtest ALIAS radamio_gtest)
  add_library(GTest::gtest_main ALIAS radamio_gtest_main)
endfunction()
