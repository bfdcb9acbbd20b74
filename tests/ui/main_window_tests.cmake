# Tests of the main window: kol_add_ui_test(name sources...)
