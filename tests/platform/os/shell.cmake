# Tests of the desktop opener and the user message sink.
vt_add_test(NAME test_os_shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShellServicesTest.cpp LIBS vt_os_shell)

# The native file chooser of the preset dialogs.
vt_add_test(NAME test_os_file_chooser SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileChooserTest.cpp LIBS vt_os_file_chooser)
