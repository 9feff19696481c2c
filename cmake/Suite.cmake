# Helpers shared by every subsystem folder.

# suite_add_program(<target> DEST <folder in the install layout> SOURCES ... LIBS ...)
# Builds a program straight into the dist/ tree and installs it to the same
# relative folder under the install prefix.
function(suite_add_program target)
  cmake_parse_arguments(ARG "" "DEST" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  if(ARG_DEST STREQUAL "" OR ARG_DEST STREQUAL ".")
    set(out "${SUITE_DIST_DIR}")
    set(dest ".")
  else()
    set(out "${SUITE_DIST_DIR}/${ARG_DEST}")
    set(dest "${ARG_DEST}")
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}")
  install(TARGETS ${target} RUNTIME DESTINATION "${dest}")
endfunction()

# suite_copy_data(<source folder> <folder in the install layout>)
# Mirrors a data folder into dist/ at build time and installs it.
function(suite_copy_data src dest)
  get_filename_component(abs "${src}" ABSOLUTE)
  string(MAKE_C_IDENTIFIER "data_${dest}_${src}" tgt)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${abs}/*")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${tgt}.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SUITE_DIST_DIR}/${dest}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${abs}" "${SUITE_DIST_DIR}/${dest}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${files}
    COMMENT "Copying ${src} to dist/${dest}")
  add_custom_target(${tgt} ALL DEPENDS "${stamp}")
  # Source permissions kept: launcher entries run only when executable.
  install(DIRECTORY "${abs}/" DESTINATION "${dest}" USE_SOURCE_PERMISSIONS)
endfunction()

# suite_add_test(<target> SOURCES ... LIBS ... [X11] [LABELS ...])
# A GoogleTest executable with the suite's test main (it creates the
# QApplication). Tests run on the offscreen platform unless marked X11, in
# which case they need the X server that the test command starts. The macros
# SUITE_DIST_DIR and SUITE_SOURCE_DIR name the built install layout and the
# source tree. When SUITE_TEST_TARGETS lists executables, only their tests are
# registered with ctest.
function(suite_add_test target)
  cmake_parse_arguments(ARG "X11" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE suite_testmain ${ARG_LIBS})
  set(labels ${ARG_LABELS})
  if(ARG_X11)
    set(platform xcb)
    list(APPEND labels x11)
    # One X server, one clipboard and one pointer: X tests run one at a time.
    set(lock RESOURCE_LOCK xserver)
  else()
    set(platform offscreen)
    list(APPEND labels offscreen)
    set(lock "")
  endif()
  # Where the test finds the built programs and the sources' fixtures.
  target_compile_definitions(${target} PRIVATE
    SUITE_DIST_DIR="${SUITE_DIST_DIR}" SUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # A build for a subset of the tests (the sanitizer build) registers only
  # those; the other executables stay defined for the targets that name them.
  if(SUITE_TEST_TARGETS AND NOT target IN_LIST SUITE_TEST_TARGETS)
    return()
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}" LABELS "${labels}" TIMEOUT 300 ${lock})
endfunction()
