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

# bwc_add_translation_update(<name> TS <ts files...> SOURCES <paths...> [INCLUDES <folders...>])
# Not part of the build: `cmake --build <dir> --target update_translations`
# rereads the sources into every .ts file of the project, keeping the existing
# translations. New texts arrive unfinished; translate them in the _zh files.
function(bwc_add_translation_update name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TS;SOURCES;INCLUDES")
    set(include_options -I "${PROJECT_SOURCE_DIR}/src")
    foreach(folder IN LISTS arg_INCLUDES)
        list(APPEND include_options -I "${folder}")
    endforeach()
    if(NOT TARGET update_translations)
        add_custom_target(update_translations)
    endif()
    add_custom_target(update_${name}_translations
        COMMAND Qt5::lupdate -no-obsolete -locations absolute ${include_options} ${arg_SOURCES} -ts ${arg_TS}
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        VERBATIM)
    add_dependencies(update_translations update_${name}_translations)
endfunction()
