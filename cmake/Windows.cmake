# The Windows program as it ships: one shutdown-timer.exe, with Qt (built
# static, scripts/build-qt-windows.sh), its Windows platform and Vista style
# plugins and the MinGW runtime all linked in. Packed by CPack as a ZIP that
# holds that one file and as an NSIS installer.
# Also runs the test programs under Wine.
if(NOT WIN32 OR NOT SHUTDOWN_WITH_GUI)
    return()
endif()

get_target_property(qt_core_type Qt6::Core TYPE)
if(NOT qt_core_type STREQUAL "STATIC_LIBRARY")
    message(FATAL_ERROR "The Windows program is one executable: it needs a static Qt "
                        "(scripts/build-qt-windows.sh builds one)")
endif()

# The program alone, at the top of the ZIP and of the install folder.
set(CMAKE_INSTALL_BINDIR .)

# ---- Tests under Wine ----------------------------------------------------------

# The test programs carry Qt and the runtime in themselves, as the program
# does; the widget tests link Qt's offscreen platform (tests/CMakeLists.txt).
# ctest runs them through wine-run, which hands them the QT_ variables.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    # On the offscreen platform Qt for Windows reads fonts from one folder only;
    # the window's face is Liberation Sans, as on Linux.
    find_path(SHUTDOWN_TEST_FONTS LiberationSans-Regular.ttf
              PATHS /usr/share/fonts/truetype/liberation NO_CMAKE_FIND_ROOT_PATH)
    set(fontdir "")
    if(SHUTDOWN_TEST_FONTS)
        string(REPLACE "/" "\\" fontdir "Z:${SHUTDOWN_TEST_FONTS}")
    endif()
    set(SHUTDOWN_WINE_RUNNER ${CMAKE_BINARY_DIR}/wine-run)
    file(CONFIGURE OUTPUT ${SHUTDOWN_WINE_RUNNER} @ONLY CONTENT [[#!/bin/sh
# Runs a Windows program of this build under Wine.
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-@fontdir@}"
# Wine keeps the Linux QT_ variables from Windows programs and passes WINEQT_
# ones on under their QT_ names.
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$var=$(printenv "$var")"
done
# Debian's Wine has no preloader to reserve the addresses Windows programs
# expect, so about one start in a thousand finds a randomly placed mapping on
# the shared user data page and ends at once ("failed to map the shared user
# data"). Without the randomisation the layout is the same at every start.
exec setarch -R @CMAKE_CROSSCOMPILING_EMULATOR@ "$@"
]])
    file(CHMOD ${SHUTDOWN_WINE_RUNNER} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SHUTDOWN_WINE_RUNNER})
endif()

# ---- Packages ------------------------------------------------------------------

# The GPL's text goes with the program; the sources ship as they always have.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME shutdown-timer)
set(CPACK_PACKAGE_VENDOR "Shut Down developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shut Down: power the computer off at a chosen date and time")
set(CPACK_PACKAGE_FILE_NAME shutdown-timer-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Shut Down")
set(CPACK_STRIP_FILES ON)
# The ZIP holds the program and the licence, to run from wherever it is unpacked.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The installer's own script (cmake/NSIS.template.in): for all users or for the
# present user, the NSIS MultiUser way, where CPack's would always ask for an
# administrator. A 64-bit program: for all users under Program Files, not
# Program Files (x86). A Start menu entry; an entry in Windows' list of
# programs, the same from one version to the next.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME "Shut Down")
set(CPACK_NSIS_DISPLAY_NAME "Shut Down")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY shutdown-timer)
set(CPACK_NSIS_MUI_ICON ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico)
set(CPACK_NSIS_MUI_UNIICON ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME shutdown-timer.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer too: a 32-bit one does not run where Windows (or Wine)
# runs 64-bit programs only. CPack puts this line into the script as it is.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
