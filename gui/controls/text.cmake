# Text label, text edit and option menu controls (shown by kit widgets).
add_library(vt_gui_controls_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelOptionMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelTextEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelTextLabel.cpp)
target_link_libraries(vt_gui_controls_text PUBLIC vt_gui_controls_base vt_gui_statics vt_gui_toolkit_draw)
