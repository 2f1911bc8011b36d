# GUI value types.
vt_add_test(NAME test_gui_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/QelRectTest.cpp LIBS vt_gui_engine)
