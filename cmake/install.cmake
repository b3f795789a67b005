# `cmake --install` (and `make install PREFIX=...`): the two programs, the desktop entry and its
# icon, the program's own catalogues and the example scenes.
include(GNUInstallDirs)

install(TARGETS vexlor vexlor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The programs look for them in ../share/vexlor/catalogs beside their bin folder.
install(FILES ${VEXLOR_CATALOGS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vexlor/catalogs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vexlor/examples)
