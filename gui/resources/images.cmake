# Embedded images (painted by the artwork generator at build time), their resource table, and the
# process-wide GUI objects built at load (bitmap holders, fonts, colours, the two GUI settings).
set(VT_ARTWORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/artwork CACHE INTERNAL "Generated PNG images of the GUI")
set(VT_ARTWORK_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedImages.cpp)
add_custom_command(OUTPUT ${VT_ARTWORK_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vt_artgen> ${VT_ARTWORK_DIR} ${VT_ARTWORK_SOURCE}
  DEPENDS vt_artgen
  COMMENT "Painting the GUI artwork"
  VERBATIM)

add_library(vt_gui_resource_data STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BitmapResources.cpp
  ${VT_ARTWORK_SOURCE})
target_link_libraries(vt_gui_resource_data PUBLIC vt_warnings)

add_library(vt_gui_statics STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GuiStatics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelBitmapAutoReleaseHandler.cpp)
target_link_libraries(vt_gui_statics PUBLIC vt_gui_toolkit_draw vt_presets_settings vt_warnings)
