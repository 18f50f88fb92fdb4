# Desktop integration on Linux: the menu entry, the icon at two sizes and the
# AppStream metadata that software centres show. The program itself is
# installed by src/app.
if(NOT SHUTDOWN_WITH_GUI OR NOT UNIX OR APPLE)
    return()
endif()

include(GNUInstallDirs)

# AppStream wants the metadata file named after the component's id.
set(SHUTDOWN_APPSTREAM_ID io.github.shutdown_timer.ShutDown)

install(FILES ${PROJECT_SOURCE_DIR}/data/shutdown-timer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/32x32/shutdown-timer.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/shutdown-timer.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/shutdown-timer.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${SHUTDOWN_APPSTREAM_ID}.metainfo.xml)
