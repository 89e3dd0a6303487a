# tempovar_add_test(NAME SOURCES...): one Qt Test executable, registered with
# CTest under the label "unit", run on the offscreen platform so that no
# display is needed.
function(tempovar_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tempovar_core tempovar_test_support Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_QPA_FONTDIR=/usr/share/fonts"
    TIMEOUT 120
    LABELS unit)
endfunction()
