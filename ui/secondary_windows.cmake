# Palette colour dialog, help and About windows, palette panel, prompt panel,
# colour indicator.
target_sources(kol_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_secondary.cpp
)
