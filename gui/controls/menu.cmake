# Owner-drawn pop-up menu: the list, its click catchers and the handler that opens its package.
add_library(vt_gui_controls_menu STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelCustomizableOptionMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelCustomizableOptionMenuMouseCatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelCustomizableOptionMenuPackageHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelDrawRoundedRect.cpp)
target_link_libraries(vt_gui_controls_menu PUBLIC vt_gui_controls_buttons vt_gui_statics)
