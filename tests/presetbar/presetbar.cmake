# The preset strip, its pop-ups and the browser, driven through a headless window in a temporary home.
vt_add_test(NAME test_presetbar
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PresetBarDrawingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetCommandsScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZoomScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BrowserScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConfigMenuScenarioTest.cpp
  LIBS vt_presetbar_stripwindow vt_test_temp_home vt_guikit_font_leaks)

# The strip in the bundle's editor window, with the product editor beside it and the controller behind it.
vt_add_test(NAME test_presetbar_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorWindowScenarioTest.cpp
  LIBS vt_presetbar_editor_session vt_test_temp_home vt_guikit_font_leaks)
