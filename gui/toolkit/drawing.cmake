# The engine's bitmaps, fonts, pixel access and draw/offscreen contexts realised on the kit's drawing half.
add_library(vt_gui_toolkit_draw STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CQelBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelBitmapPixelAccessWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelBitmapWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelDrawContextWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelFontWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CQelOffscreenContextWrapper.cpp)
target_link_libraries(vt_gui_toolkit_draw PUBLIC vt_gui_engine vt_guikit_draw vt_gui_resource_data vt_warnings)
