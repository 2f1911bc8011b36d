# The product editor's construction: layout, containers, pages, tooltips, note menus, open and close.
vt_add_test(NAME test_editor_construction
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorConstructionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorControlFields.cpp
  LIBS vt_headless_editor_window vt_guikit_font_leaks)
