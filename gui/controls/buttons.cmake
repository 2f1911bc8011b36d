# Buttons: on/off, kick and nudge buttons, the clickable text and the web link; the controls' tick clock.
add_library(vt_gui_controls_buttons STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelControlClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelKickButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelKickButton_v2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelKickButtonWithBacklight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelOnOffButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelOnOffButtonWithBacklight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelSiteLinkButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelTextLabelKick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelWebLink.cpp)
target_link_libraries(vt_gui_controls_buttons PUBLIC vt_gui_controls_text vt_os_clock vt_os_shell)
