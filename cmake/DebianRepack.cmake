# CPack post-build script of the Debian package. CPack counts the size of
# every file it packs, and for the link in /usr/bin that is the size of the
# program it points to. Here the package is unpacked, its Installed-Size set
# as dpkg-gencontrol counts it (each regular file in KiB rounded up, each
# folder and link as 1) and packed again by dpkg-deb, which takes its dates
# from SOURCE_DATE_EPOCH and its order from the file names.
# CPack sets CPACK_PACKAGE_FILES to the packages it made.
find_program(DPKG_DEB dpkg-deb REQUIRED)

function(bwc_installed_size result root)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    list(FILTER entries EXCLUDE REGEX "^${root}/DEBIAN(/|$)")
    set(kib 0)
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}" OR IS_DIRECTORY "${entry}")
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE "${entry}" bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    set(${result} ${kib} PARENT_SCOPE)
endfunction()

function(bwc_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed: ${out}")
    endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    get_filename_component(folder "${deb}" DIRECTORY)
    set(root "${folder}/repack")
    file(REMOVE_RECURSE "${root}")
    bwc_run("${DPKG_DEB}" --raw-extract "${deb}" "${root}")
    bwc_installed_size(kib "${root}")
    file(READ "${root}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${root}/DEBIAN/control" "${control}")
    bwc_run("${DPKG_DEB}" --build --root-owner-group -Zxz "${root}" "${deb}")
    file(REMOVE_RECURSE "${root}")
endforeach()
