# The editor's behaviour through the headless editor window: display, control actions, idle, value entry.
vt_add_test(NAME test_editor_behaviour
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorParameterDisplayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorControlActionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorIdleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorValueEntryTest.cpp
  LIBS vt_headless_editor_window vt_guikit_font_leaks)
