# The VST 3 bundle "Vantor Tavine.vst3": one shared object exporting only the module entry points.
set(VT_BUNDLE_DIR "${PROJECT_BINARY_DIR}/Vantor Tavine.vst3" CACHE INTERNAL "Bundle folder in the build tree")
add_library(vt_bundle MODULE ${CMAKE_CURRENT_LIST_DIR}/QelPluginEntry.cpp)
# The controller library whole: it defines interface ids that SDK objects later in the link ask for.
# The editor window brings the GUI statics, which build the images, fonts, colours and GUI settings at load.
target_link_libraries(vt_bundle PRIVATE vt_vst3_module vt_processor "$<LINK_LIBRARY:WHOLE_ARCHIVE,vt_controller>"
  vt_gui_window vt_dsp vt_vst3 vt_warnings)
# Never unmapped once loaded: the GUI's libraries (cairo, fontconfig, Xlib) keep process-wide state, and
# Xlib keeps our error handler, which must not point into unloaded code.
target_link_options(vt_bundle PRIVATE
  "-Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map" -Wl,--no-undefined -Wl,-z,nodelete)
set_target_properties(vt_bundle PROPERTIES
  OUTPUT_NAME "Vantor Tavine"
  PREFIX ""
  SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY "${VT_BUNDLE_DIR}/Contents/x86_64-linux"
  LINK_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/exports.map")
