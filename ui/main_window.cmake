# The main window TForm1 and the application event filter.
target_sources(kol_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_main.cpp
)
