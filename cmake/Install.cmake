# Desktop integration on Linux: the menu entry, the icon at every size the
# build renders (cmake/Icons.cmake) and as its drawing, the AppStream metadata
# that software centres show, and the manual page. The program itself is
# installed by src/app.
if(NOT SHUTDOWN_WITH_GUI OR NOT UNIX OR APPLE)
    return()
endif()

include(GNUInstallDirs)

# AppStream wants the metadata file named after the component's id.
set(SHUTDOWN_APPSTREAM_ID io.github.shutdown_timer.ShutDown)

install(FILES ${PROJECT_SOURCE_DIR}/data/shutdown-timer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS SHUTDOWN_ICON_SIZES)
    install(FILES ${SHUTDOWN_ICON_DIR}/${size}x${size}/apps/shutdown-timer.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${SHUTDOWN_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/shutdown-timer.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${SHUTDOWN_APPSTREAM_ID}.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/shutdown-timer.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
