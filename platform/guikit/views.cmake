# View half of the GUI kit: views, containers, controls, text, menus, the frame and its window backends.
add_library(vt_guikit_views STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DoubleClick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameRouting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessPlatformFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/View.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewContainer.cpp)
target_link_libraries(vt_guikit_views PUBLIC vt_warnings vt_guikit_draw)

# The frame in an X11 child window: the host's parent window, pointer, keys, pop-ups and tooltips.
find_package(PkgConfig REQUIRED)
find_package(X11 REQUIRED)
pkg_check_modules(VT_CAIRO_XLIB REQUIRED IMPORTED_TARGET cairo-xlib)
add_library(vt_guikit_x11 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/X11PlatformFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11Popups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11Keys.cpp)
target_link_libraries(vt_guikit_x11 PUBLIC vt_guikit_views PkgConfig::VT_CAIRO_XLIB X11::X11 X11::Xext)

# For programs run under the leak checker (tests, tools): ignores the font library's lifetime caches.
add_library(vt_guikit_font_leaks OBJECT ${CMAKE_CURRENT_LIST_DIR}/FontLibraryLeaks.cpp)
