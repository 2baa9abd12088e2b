include(GNUInstallDirs)

# The program looks for its assets beside itself, so both go into one folder and the command is a link to it.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/zarnholt)
install(TARGETS zarnholt DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/dep DESTINATION ${home})

file(RELATIVE_PATH program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/zarnholt/zarnholt)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${program} ${PROJECT_BINARY_DIR}/install/zarnholt SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/zarnholt TYPE BIN)

install(FILES assets/zarnholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/dep/icon.png RENAME zarnholt.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
