# The application icon, rendered by the build from its one drawing,
# data/icons/shutdown-timer.svg: a PNG at each size desktops ask for, laid out
# as in the hicolor theme, and on Windows the .ico the resource script embeds.
#
#   SHUTDOWN_ICON_SVG    the drawing
#   SHUTDOWN_ICON_SIZES  the sizes of the PNGs
#   SHUTDOWN_ICON_DIR    where they go: <size>x<size>/apps/shutdown-timer.png,
#                        and shutdown-timer.ico
#   shutdown_icons       the target that makes them
set(SHUTDOWN_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/shutdown-timer.svg)
set(SHUTDOWN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(SHUTDOWN_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

# A build of the core alone has no window and installs nothing to show.
if(NOT SHUTDOWN_WITH_GUI AND NOT WIN32)
    return()
endif()

find_program(SHUTDOWN_RSVG_CONVERT rsvg-convert)
if(NOT SHUTDOWN_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders the icons; install it (Debian: librsvg2-bin)")
endif()

set(outputs)
foreach(size IN LISTS SHUTDOWN_ICON_SIZES)
    set(png ${SHUTDOWN_ICON_DIR}/${size}x${size}/apps/shutdown-timer.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SHUTDOWN_ICON_DIR}/${size}x${size}/apps
        COMMAND ${SHUTDOWN_RSVG_CONVERT} --width=${size} --height=${size}
                --output=${png} ${SHUTDOWN_ICON_SVG}
        DEPENDS ${SHUTDOWN_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND outputs ${png})
endforeach()

if(WIN32)
    # ImageMagick 7 names its tool magick; Windows has a convert.exe of its own.
    find_program(SHUTDOWN_IMAGEMAGICK NAMES magick)
    if(NOT SHUTDOWN_IMAGEMAGICK AND NOT CMAKE_HOST_WIN32)
        find_program(SHUTDOWN_IMAGEMAGICK NAMES convert)
    endif()
    if(NOT SHUTDOWN_IMAGEMAGICK)
        message(FATAL_ERROR "ImageMagick makes the Windows icon; install it (Debian: imagemagick)")
    endif()
    # The three sizes the shell picks from.
    set(ico_sizes)
    foreach(size IN ITEMS 16 32 48)
        list(APPEND ico_sizes ${SHUTDOWN_ICON_DIR}/${size}x${size}/apps/shutdown-timer.png)
    endforeach()
    add_custom_command(OUTPUT ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico
        COMMAND ${SHUTDOWN_IMAGEMAGICK} ${ico_sizes} ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico
        DEPENDS ${ico_sizes}
        COMMENT "Making the Windows icon"
        VERBATIM)
    list(APPEND outputs ${SHUTDOWN_ICON_DIR}/shutdown-timer.ico)
endif()

add_custom_target(shutdown_icons ALL DEPENDS ${outputs})
