# Tests of the main window: kol_add_ui_test(name sources...)
set(kol_main_window_fixture ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.cpp)
function(kol_add_main_window_test name)
  kol_add_ui_test(${name} ${ARGN} ${kol_main_window_fixture})
  target_compile_definitions(${name} PRIVATE
    KOL_MAIN_WINDOW_FIXTURES="${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fixtures/main_window")
endfunction()

foreach(name gestures view files start menu palette repaint)
  kol_add_main_window_test(main_window_${name}_test
    ${CMAKE_CURRENT_LIST_DIR}/main_window_${name}_test.cpp)
endforeach()
