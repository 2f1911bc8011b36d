# Host-neutral processing interfaces and the time-info record (header-only).
add_library(vt_processing_interfaces INTERFACE)
target_link_libraries(vt_processing_interfaces INTERFACE vt_warnings)
