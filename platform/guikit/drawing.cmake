# Drawing half of the GUI kit: draw and offscreen contexts, bitmaps, pixel access and fonts on cairo.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VT_CAIRO REQUIRED IMPORTED_TARGET cairo fontconfig)

add_library(vt_guikit_draw STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapPixelAccess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontDesc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontResolver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OffscreenContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatformBitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.cpp)
target_link_libraries(vt_guikit_draw PUBLIC vt_warnings PkgConfig::VT_CAIRO)
