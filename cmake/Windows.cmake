# The Windows program as it ships: beside shutdown-timer.exe the Qt DLLs, the
# two plugins it loads (the Windows platform and the Vista style) and the MinGW
# runtime DLLs that Qt's DLLs link against (the program itself links the
# runtime statically). Packed as a ZIP and an NSIS installer by CPack.
# Also runs the test programs under Wine with those DLLs on their path.
if(NOT WIN32 OR NOT SHUTDOWN_WITH_GUI)
    return()
endif()

# ---- The DLLs ----------------------------------------------------------------

set(SHUTDOWN_MINGW_RUNTIME)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND SHUTDOWN_MINGW_RUNTIME "${path}")
endforeach()

# Components of the program that are the same for Windows' file layout as the
# one windeployqt makes: plugins in folders beside the executable.
install(FILES
        $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        ${SHUTDOWN_MINGW_RUNTIME}
        DESTINATION bin)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION bin/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION bin/styles)

# ---- Tests under Wine ----------------------------------------------------------

# Test programs in the build tree find Qt's DLLs and the runtime through
# WINEPATH, and Qt finds its plugins beside Qt6Core.dll (offscreen included).
# ctest runs them through wine-run, which also hands them the QT_ variables.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    get_target_property(qt_configs Qt6::Core IMPORTED_CONFIGURATIONS)
    list(GET qt_configs 0 qt_config)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_${qt_config})
    get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
    set(dll_dirs "${qt_bin}")
    foreach(dll IN LISTS SHUTDOWN_MINGW_RUNTIME)
        get_filename_component(dir "${dll}" DIRECTORY)
        list(APPEND dll_dirs "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES dll_dirs)
    set(winepath "")
    foreach(dir IN LISTS dll_dirs)
        string(REPLACE "/" "\\" dir "${dir}")
        string(APPEND winepath "Z:${dir};")
    endforeach()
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
# Runs a Windows program of this build under Wine, with Qt's and MinGW's DLLs.
export WINEPATH="@winepath@${WINEPATH:-}"
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-@fontdir@}"
# Wine keeps the Linux QT_ variables from Windows programs and passes WINEQT_
# ones on under their QT_ names.
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$var=$(printenv "$var")"
done
exec @CMAKE_CROSSCOMPILING_EMULATOR@ "$@"
]])
    file(CHMOD ${SHUTDOWN_WINE_RUNNER} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SHUTDOWN_WINE_RUNNER})
endif()

# ---- Packages ------------------------------------------------------------------

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME shutdown-timer)
set(CPACK_PACKAGE_VENDOR "Shut Down developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shut Down: power the computer off at a chosen date and time")
set(CPACK_PACKAGE_FILE_NAME shutdown-timer-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Shut Down")
set(CPACK_STRIP_FILES ON)
# The ZIP unpacks into one folder named like the package.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# A 64-bit program: under Program Files, not Program Files (x86) where a 32-bit
# installer would otherwise put it. A Start menu entry; an uninstaller in
# Windows' list of programs.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Shut Down")
set(CPACK_NSIS_DISPLAY_NAME "Shut Down")
set(CPACK_PACKAGE_EXECUTABLES shutdown-timer "Shut Down")
set(CPACK_NSIS_MUI_ICON ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico)
set(CPACK_NSIS_MUI_UNIICON ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\shutdown-timer.exe")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer too: a 32-bit one does not run where Windows (or Wine)
# runs 64-bit programs only. CPack puts this line into the script as it is.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
