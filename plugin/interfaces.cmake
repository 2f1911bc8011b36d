# The VST 3 transport adapter behind the effect's host interface.
add_library(vt_plugin_interfaces STATIC ${CMAKE_CURRENT_LIST_DIR}/QelVST3MasterAudioEffect.cpp)
target_link_libraries(vt_plugin_interfaces PUBLIC vt_processing_interfaces vst3sdk vt_warnings)
