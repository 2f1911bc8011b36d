# Our own small VST 3 host: loads a bundle and drives its processor (used by the tests and the renderer).
add_library(vt_host STATIC
  ${CMAKE_CURRENT_LIST_DIR}/host/ByteStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host/HostApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host/ParameterChanges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host/PluginModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host/ProcessorHost.cpp)
target_link_libraries(vt_host PUBLIC vst3sdk vt_warnings ${CMAKE_DL_LIBS})

# The host's plug frame and run loop for editor views (timers, descriptors, resize requests).
add_library(vt_plug_frame_host STATIC ${CMAKE_CURRENT_LIST_DIR}/host/PlugFrameHost.cpp)
target_link_libraries(vt_plug_frame_host PUBLIC vst3sdk vt_vst3_runloop_iids vt_warnings)
