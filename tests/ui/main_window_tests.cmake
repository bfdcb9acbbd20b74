# Tests of the main window: kol_add_ui_test(name sources...)
set(kol_main_window_fixture ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.cpp)
function(kol_add_main_window_test name)
  kol_add_ui_test(${name} ${ARGN} ${kol_main_window_fixture})
  target_compile_definitions(${name} PRIVATE
    KOL_MAIN_WINDOW_FIXTURES="${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fixtures/main_window")
endfunction()

kol_add_main_window_test(main_window_gestures_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_gestures_test.cpp)
kol_add_main_window_test(main_window_view_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_view_test.cpp)
kol_add_main_window_test(main_window_files_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_files_test.cpp)
kol_add_main_window_test(main_window_start_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_start_test.cpp)
kol_add_main_window_test(main_window_menu_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_menu_test.cpp)
kol_add_main_window_test(main_window_palette_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_palette_test.cpp)
kol_add_main_window_test(main_window_repaint_test
  ${CMAKE_CURRENT_LIST_DIR}/main_window_repaint_test.cpp)
