# Artwork generator: paints the GUI's embedded images at build time (deterministic) and renders the sheet.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VT_ARTGEN_CAIRO REQUIRED IMPORTED_TARGET cairo)

add_executable(vt_artgen
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Artwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Displays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Embedder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Knobs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/MainPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/PanelParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Photos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artgen/main.cpp)
target_link_libraries(vt_artgen PRIVATE vt_warnings vt_editor_layout PkgConfig::VT_ARTGEN_CAIRO)
# It runs on every clean build: optimise it even in debug builds.
target_compile_options(vt_artgen PRIVATE -O2)
