# Binary packages made by cpack from what cmake --install puts in place. On
# Linux the distribution's package is the Debian source package in debian/
# (dpkg-buildpackage), so cpack has nothing to make there.
if(NOT SHUTDOWN_WITH_GUI OR NOT WIN32)
    return()
endif()

set(CPACK_PACKAGE_NAME shutdown-timer)
set(CPACK_PACKAGE_VENDOR "Shut Down developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "power the computer off at a chosen date and time")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

include(CPack)
