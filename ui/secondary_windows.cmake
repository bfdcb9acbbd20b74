# Palette colour dialog, help and About windows, palette panel, prompt panel,
# colour indicator. They form a library of their own below the main window, which
# places and calls them; they know nothing of the main window.
add_library(kol_ui_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/about_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colour_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_char_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_circle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_dialog_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prompt_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_picture.cpp
)
target_include_directories(kol_ui_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(kol_ui_windows PUBLIC kol_files kol_core Qt6::Widgets Qt6::Svg kol_ui_assets)
target_link_libraries(kol_ui PUBLIC kol_ui_windows)
