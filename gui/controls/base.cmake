# Control base: QelBaseControl, kinds and button bits, QelCustomControl, drawBacklight, and what several
# controls share: bitmap exchange and filmstrip frames.
add_library(vt_gui_controls_base STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelBaseControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelControlStartValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelDrawBacklight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelExchangeBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelFilmstrip.cpp)
target_link_libraries(vt_gui_controls_base PUBLIC vt_warnings vt_gui_engine vt_parameters vt_presets_factory)
