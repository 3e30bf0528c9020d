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
