# GoogleTest: the installed package on the build machine; for a cross-build,
# which cannot link the host's libraries, built from the sources Debian's
# googletest package puts in /usr/src/googletest.
set(SIPPORA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest's sources, built along when cross-compiling")
if(CMAKE_CROSSCOMPILING)
  if(NOT EXISTS ${SIPPORA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are needed at SIPPORA_GOOGLETEST_SOURCE_DIR (Debian: googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${SIPPORA_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
