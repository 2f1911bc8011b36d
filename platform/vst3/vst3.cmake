# What the SDK subset lacks: the audio-effect base, the plug-in factory and processing helpers (vt_vst3),
# and the module entry points (vt_vst3_module, an object library so that a bundle always carries them).
add_library(vt_vst3 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AudioEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InPlaceGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PluginFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateStream.cpp)
target_link_libraries(vt_vst3 PUBLIC vst3sdk vt_warnings)

add_library(vt_vst3_module OBJECT ${CMAKE_CURRENT_LIST_DIR}/ModuleEntry.cpp)
target_link_libraries(vt_vst3_module PUBLIC vst3sdk vt_warnings ${CMAKE_DL_LIBS})
