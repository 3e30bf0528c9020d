# Adds every listed subfolder that already has a CMakeLists.txt.
function(ovra_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# ovra_add_test(NAME SOURCES files... LIBS libs... [LOCALES locale...])
# One QtTest executable; with LOCALES it runs once per locale (LC_ALL), so
# number texts can be checked not to follow the user's locale.
function(ovra_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LOCALES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Tests read the English texts whatever the machine's UI language (tests of
  # the language choice set their own), and take no configuration address from
  # the developer's shell and ask no public host whether the internet is up:
  # they reach only the local servers they start.
  set(env "QT_QPA_PLATFORM=offscreen;LANGUAGE=en;OVRA_REMOTE_CONFIG_URL=;OVRA_CONNECTIVITY_CHECK_URL=")
  if(ARG_LOCALES)
    foreach(locale IN LISTS ARG_LOCALES)
      add_test(NAME "${name}[${locale}]" COMMAND ${name})
      set_tests_properties("${name}[${locale}]" PROPERTIES
        ENVIRONMENT "${env};LC_ALL=${locale};LANG=${locale}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# The locales every engine test runs under.
set(OVRA_TEST_LOCALES "C" "de_DE.UTF-8")

# ovra_starts_processes(test...): labels the tests of this folder that start
# another process (the test's own runs under every locale too) child-process.
# Under qemu-user 7.2 Qt 6.4 cannot start a process (it clones with
# CLONE_PIDFD, which the emulator refuses), so an emulated run of a cross
# build leaves them out with `ctest -LE child-process`.
function(ovra_starts_processes)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(name IN LISTS ARGN)
    set(found FALSE)
    foreach(test IN LISTS tests)
      if(test STREQUAL name OR test MATCHES "^${name}\\[")
        set_property(TEST ${test} APPEND PROPERTY LABELS child-process)
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "ovra_starts_processes: no test ${name} in this folder")
    endif()
  endforeach()
endfunction()
