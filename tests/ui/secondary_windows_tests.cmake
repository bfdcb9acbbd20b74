# Tests of the secondary windows and panels: kol_add_ui_test(name sources...)
