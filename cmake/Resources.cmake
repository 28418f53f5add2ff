# bwc_compile_resources(<output variable> NAME <name> ENTRIES <alias> <file> [<alias> <file> ...])
# Compiles the files, some of which the build generates, into a Qt resource
# source file under the given aliases, and returns that file in the variable.
function(bwc_compile_resources result)
    cmake_parse_arguments(ARG "" "NAME" "ENTRIES" ${ARGN})
    set(content "<RCC>\n<qresource prefix=\"/\">\n")
    set(files)
    list(LENGTH ARG_ENTRIES count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 2)
        math(EXPR file_index "${index} + 1")
        list(GET ARG_ENTRIES ${index} alias)
        list(GET ARG_ENTRIES ${file_index} file)
        string(APPEND content "<file alias=\"${alias}\">${file}</file>\n")
        list(APPEND files "${file}")
    endforeach()
    string(APPEND content "</qresource>\n</RCC>\n")

    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc")
    file(CONFIGURE OUTPUT "${qrc}" CONTENT "${content}" @ONLY)
    set(cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_${ARG_NAME}.cpp")
    add_custom_command(OUTPUT "${cpp}"
        COMMAND Qt5::rcc --name "${ARG_NAME}" --output "${cpp}" "${qrc}"
        DEPENDS "${qrc}" ${files}
        VERBATIM)
    set_source_files_properties("${cpp}" PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    set(${result} "${cpp}" PARENT_SCOPE)
endfunction()
