# The main window TForm1 and the application event filter.
target_sources(kol_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_message_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bar_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/click_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyph_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_gestures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_lifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_prompt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_user.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_cursor.cpp
)
target_link_libraries(kol_ui PUBLIC Qt6::Svg kol_ui_assets)
