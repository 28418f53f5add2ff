# bwc_add_translations(<target> <ts files...>)
# Compiles the .ts sources with lrelease into the staged translations/ folder.
function(bwc_add_translations target)
    set(qm_files)
    foreach(ts ${ARGN})
        get_filename_component(base "${ts}" NAME_WE)
        set(qm "${BWC_TRANSLATION_DIR}/${base}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${BWC_TRANSLATION_DIR}"
            COMMAND Qt5::lrelease -silent "${CMAKE_CURRENT_SOURCE_DIR}/${ts}" -qm "${qm}"
            DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ts}"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${qm_files})
endfunction()
