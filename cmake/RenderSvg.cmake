# bwc_render_svgs(<output list variable> OUTPUT_DIR <dir> [SIZE <w> <h>] SVGS <files...>)
# Adds build rules that render each SVG drawing to <dir>/<name>.png and returns the
# PNG paths in the variable, for a custom target or a resource file to depend on.
function(bwc_render_svgs result)
    cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SIZE;SVGS" ${ARGN})
    set(pngs)
    foreach(svg IN LISTS ARG_SVGS)
        get_filename_component(svg "${svg}" ABSOLUTE)
        get_filename_component(name "${svg}" NAME_WE)
        set(png "${ARG_OUTPUT_DIR}/${name}.png")
        add_custom_command(OUTPUT "${png}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${ARG_OUTPUT_DIR}"
            COMMAND SvgToPng "${svg}" "${png}" ${ARG_SIZE}
            DEPENDS "${svg}" SvgToPng
            VERBATIM)
        list(APPEND pngs "${png}")
    endforeach()
    set(${result} ${pngs} PARENT_SCOPE)
endfunction()
