# A Debian package of what cmake --install puts in place: cpack -G DEB.
if(NOT SHUTDOWN_WITH_GUI OR NOT UNIX OR APPLE)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shutdown-timer)
set(CPACK_PACKAGE_VENDOR "Shut Down developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "power the computer off at a chosen date and time")
set(CPACK_PACKAGE_DESCRIPTION
    "Shut Down is one small window: pick a time and a date, press Go, and it counts\n"
    "down what is left, as text or as three hands on a little dial. When the moment\n"
    "comes it asks the login manager (systemd-logind or ConsoleKit2) over the system\n"
    "bus to power the computer off.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Shut Down developers <shutdown-timer@localhost>")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the window's layout is drawn for
# Liberation Sans, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "systemd | elogind")

include(CPack)
