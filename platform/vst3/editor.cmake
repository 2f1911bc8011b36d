# The editor view over our GUI kit: the host's run loop, timers, the X connection, the embed window.
add_library(vt_vst3_runloop_iids STATIC ${CMAKE_CURRENT_LIST_DIR}/LinuxRunLoopIids.cpp)
target_link_libraries(vt_vst3_runloop_iids PUBLIC vst3sdk vt_warnings)

add_library(vt_vst3_editor STATIC
  ${CMAKE_CURRENT_LIST_DIR}/RunLoopHandlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VSTGUIEditor.cpp)
target_link_libraries(vt_vst3_editor PUBLIC vt_guikit_x11 vt_vst3_runloop_iids vst3sdk vt_warnings)
