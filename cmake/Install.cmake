# The game finds its levels beside its executable, so the two share a folder and bin/ has a link.

include(GNUInstallDirs)

set(game_folder ${CMAKE_INSTALL_LIBEXECDIR}/voidhop)
install(TARGETS voidhop DESTINATION ${game_folder})
install(DIRECTORY levels DESTINATION ${game_folder} FILES_MATCHING PATTERN "*.json")

file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${game_folder}/voidhop)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/launcher/voidhop SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/voidhop DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES cmake/voidhop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${rendered}/library/images/icon.png RENAME voidhop.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

# The licences of the fonts and code that the program builds in, copied from their packages by the
# asset build, since those licences ask that their notices go with every copy.
install(DIRECTORY ${rendered}/doc/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/voidhop)
