# vt-editor-host: the bundle's editor in a window of ours through IPlugView (demo under Xvfb, or for a person).
find_package(PkgConfig REQUIRED)
pkg_check_modules(VT_EDITORHOST_X REQUIRED IMPORTED_TARGET x11 xtst cairo)
add_executable(vt-editor-host
  ${CMAKE_CURRENT_LIST_DIR}/editorhost/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorhost/EditorHostSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorhost/PlugViewIids.cpp)
target_link_libraries(vt-editor-host PRIVATE vt_controller_host vt_host vt_plug_frame_host PkgConfig::VT_EDITORHOST_X
  vt_warnings)
target_compile_definitions(vt-editor-host PRIVATE "VT_DEFAULT_BUNDLE=\"$<TARGET_FILE:vt_bundle>\"")
add_dependencies(vt-editor-host vt_bundle)
