# The host's controller side: an edit controller from a bundle, with its edits recorded.
add_library(vt_controller_host STATIC ${CMAKE_CURRENT_LIST_DIR}/host/ControllerHost.cpp)
target_link_libraries(vt_controller_host PUBLIC vt_host vst3sdk vt_warnings)
