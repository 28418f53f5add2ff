# Install script for the program folder of the Debian package: does there what
# dh_strip and dh_fixperms do for a package built with debhelper. The folder is
# a copy of the build's staging folder, so its permissions follow the build's
# umask; here every folder and file gets the ones Debian expects (folders and
# programs 0755, other files and shared objects 0644), and every ELF file is
# stripped as dh_strip strips it.
# Needs BWC_PROGRAM_FOLDER (the folder below the install prefix) and BWC_STRIP.
if(NOT BWC_STRIP)
    message(FATAL_ERROR "No strip program for the Debian package")
endif()
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${BWC_PROGRAM_FOLDER}")
set(shared_object "\\.so(\\.[0-9]+)*$")
set(open_permissions
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(bwc_is_elf result path)
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

function(bwc_strip path)
    set(options --remove-section=.comment --remove-section=.note)
    if(path MATCHES "${shared_object}")
        list(APPEND options --strip-unneeded)
    endif()
    execute_process(COMMAND "${BWC_STRIP}" ${options} "${path}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Cannot strip ${path}")
    endif()
endfunction()

file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
list(APPEND entries "${root}")
foreach(path IN LISTS entries)
    if(IS_SYMLINK "${path}")
        continue()
    endif()
    if(IS_DIRECTORY "${path}")
        file(CHMOD "${path}" PERMISSIONS ${open_permissions})
        continue()
    endif()
    bwc_is_elf(elf "${path}")
    if(NOT elf)
        file(CHMOD "${path}" PERMISSIONS ${file_permissions})
        continue()
    endif()
    bwc_strip("${path}")
    if(path MATCHES "${shared_object}")
        file(CHMOD "${path}" PERMISSIONS ${file_permissions})
    else()
        file(CHMOD "${path}" PERMISSIONS ${open_permissions})
    endif()
endforeach()
