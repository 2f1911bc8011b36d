# Kit demo: a view tree built through the engine interfaces, shown headless (PNG) or in an X11 window.
add_library(vt_kitdemo_tree STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kitdemo/DemoFilmstrip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kitdemo/DemoTree.cpp)
target_link_libraries(vt_kitdemo_tree PUBLIC vt_gui_toolkit_views vt_gui_statics vt_warnings)

add_executable(vt_kitdemo ${CMAKE_CURRENT_LIST_DIR}/kitdemo/main.cpp)
target_link_libraries(vt_kitdemo PRIVATE vt_kitdemo_tree vt_guikit_x11 vt_guikit_font_leaks vt_warnings)
