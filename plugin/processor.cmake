# The VST 3 processor binding around the effect (the effect itself is handed in by whoever creates it).
add_library(vt_processor STATIC ${CMAKE_CURRENT_LIST_DIR}/QelVST3EffectWrapper.cpp)
target_link_libraries(vt_processor PUBLIC vt_vst3 vt_plugin_interfaces vt_processing_interfaces vt_warnings)
