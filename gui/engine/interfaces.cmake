# Engine-neutral GUI value types and interfaces (headers only).
add_library(vt_gui_engine INTERFACE)
target_link_libraries(vt_gui_engine INTERFACE vt_warnings)
