# Desktop services: opening folders and links with xdg-open, and messages for the user.
add_library(vt_os_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DesktopOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserMessage.cpp)
target_link_libraries(vt_os_shell PUBLIC vt_warnings)

# The native file chooser of the preset dialogs (zenity or kdialog).
add_library(vt_os_file_chooser STATIC ${CMAKE_CURRENT_LIST_DIR}/FileChooser.cpp)
target_link_libraries(vt_os_file_chooser PUBLIC vt_os_shell vt_warnings)
