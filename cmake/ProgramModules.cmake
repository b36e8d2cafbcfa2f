# The program's modules: Qt plugins of its own that hold the parts needing a
# large Qt module (src/platform/modules/ProgramModules.h), loaded when first
# needed. In the build tree they lie in "sippora-modules" beside each program
# that loads them (the program itself, the tests, the benchmarks); installed,
# in ${CMAKE_INSTALL_LIBDIR}/sippora, which the program finds relative to its
# own folder through SIPPORA_INSTALLED_MODULES (in the macOS bundle the same
# path from Contents/MacOS). On Windows they stay in "sippora-modules" beside
# the program, so that a program folder copied on its own never looks for
# them in a folder above it that anyone may create. Qt's deployment tool for
# Windows and macOS (packaging/) follows only what the program links: Qt
# Charts and Qt Multimedia have to be deployed for the modules as well.
# The modules carry no "lib" prefix on any platform: the loader is given the
# bare name, and on Windows Qt adds no prefix to it.
include(GNUInstallDirs)
if(WIN32)
  set(SIPPORA_INSTALLED_MODULES sippora-modules)
else()
  file(RELATIVE_PATH SIPPORA_INSTALLED_MODULES ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBDIR}/sippora)
endif()
set_property(GLOBAL PROPERTY SIPPORA_MODULES)

# sippora_add_module(NAME SOURCES... LIBRARIES...): the module NAME, a Qt
# plugin built beside the program and installed with it.
function(sippora_add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SOURCES;LIBRARIES")
  add_library(${name} MODULE ${module_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${module_LIBRARIES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/ui/sippora-modules)
  if(APPLE)
    install(TARGETS ${name} LIBRARY DESTINATION sippora.app/Contents/${CMAKE_INSTALL_LIBDIR}/sippora)
  elseif(WIN32)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}/sippora-modules)
  else()
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sippora)
  endif()
  set_property(GLOBAL APPEND PROPERTY SIPPORA_MODULES ${name})
endfunction()

# sippora_modules_beside(TARGET): the modules copied into "sippora-modules"
# beside the program TARGET of the build tree (tests, benchmarks: programs
# built into the folder of their CMakeLists.txt) whenever they change; one
# copy per folder, which all its programs wait for.
function(sippora_modules_beside target)
  string(REPLACE "${PROJECT_BINARY_DIR}" "" folder "${CMAKE_CURRENT_BINARY_DIR}")
  string(MAKE_C_IDENTIFIER "sippora_modules${folder}" copy_target)
  if(NOT TARGET ${copy_target})
    get_property(modules GLOBAL PROPERTY SIPPORA_MODULES)
    set(destination ${CMAKE_CURRENT_BINARY_DIR}/sippora-modules)
    set(commands)
    foreach(module ${modules})
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
        $<TARGET_FILE:${module}> ${destination}/)
    endforeach()
    add_custom_target(${copy_target}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${destination} ${commands} VERBATIM)
    add_dependencies(${copy_target} ${modules})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()
