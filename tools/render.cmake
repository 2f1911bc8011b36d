# vt-render: audio files through the bundle via our host (libsndfile for WAV, FLAC and AIFF).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
add_library(vt_render STATIC
  ${CMAKE_CURRENT_LIST_DIR}/render/AudioFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/AudioStreams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/DemoSignal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/ParameterLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/RenderOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/Renderer.cpp)
target_link_libraries(vt_render PUBLIC vt_host vt_render_presets vt_parameters PkgConfig::SNDFILE vt_warnings)
target_compile_definitions(vt_render PRIVATE "VT_DEFAULT_BUNDLE=\"${VT_BUNDLE_DIR}\"")
add_executable(vt-render ${CMAKE_CURRENT_LIST_DIR}/render/main.cpp)
target_link_libraries(vt-render PRIVATE vt_render vt_warnings)
add_dependencies(vt-render vt_bundle)
