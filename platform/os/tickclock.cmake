# Monotonic 32-bit millisecond tick count.
add_library(vt_os_clock STATIC ${CMAKE_CURRENT_LIST_DIR}/TickClock.cpp)
target_link_libraries(vt_os_clock PUBLIC vt_warnings)
