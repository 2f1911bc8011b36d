# The product's views on the kit: control view bridge, text label, text edit, option menu, view container
# and control factory.
add_library(vt_gui_toolkit_views STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CQelBaseControlWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelControlFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelOptionMenuWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelTextEditWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelTextLabelWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelTextViewBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelTextViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelViewAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelViewContainerWrapper.cpp)
target_link_libraries(vt_gui_toolkit_views PUBLIC vt_warnings vt_guikit_views vt_gui_toolkit_draw vt_gui_controls_text)
