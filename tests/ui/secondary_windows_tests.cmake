# Tests of the secondary windows and panels: kol_add_ui_test(name sources...)
kol_add_ui_test(palette_dialog_test ${CMAKE_CURRENT_LIST_DIR}/palette_dialog_test.cpp)
