# Installs the Debian packages the build, the tests and the screenshot need
# (fonts-noto-core and fonts-wqy-microhei: the Latin and Chinese text of the user
# manuals and the site reports; libxlsxwriter-dev: the site workbook; libcsv-dev:
# camera schedules; poppler-utils and python3-openpyxl: the tests read the PDFs
# with pdftotext, pdffonts and pdfimages and the workbooks with openpyxl;
# xdotool: the tests answer the program's dialogs on their Xvfb screens).
# Usage: cmake [-DBWC_EXTRA_PACKAGES="pkg;pkg"] -P cmake/InstallDeps.cmake
# Packages already installed are recognised with dpkg-query alone, so a machine
# that has everything asks no registry.
set(packages
    cmake g++ make
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
    xvfb xauth xdotool imagemagick fonts-noto-cjk fonts-dejavu-core fonts-liberation2
    fonts-noto-core fonts-wqy-microhei poppler-utils
    libxlsxwriter-dev libcsv-dev python3-openpyxl)
list(APPEND packages ${BWC_EXTRA_PACKAGES})

set(missing)
foreach(package IN LISTS packages)
    execute_process(COMMAND dpkg-query -W "-f=\${Status}" ${package}
        OUTPUT_VARIABLE status ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT status MATCHES "install ok installed")
        list(APPEND missing ${package})
    endif()
endforeach()

if(NOT missing)
    return()
endif()

string(REPLACE ";" " " missing_text "${missing}")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    message(FATAL_ERROR "Missing Debian packages: ${missing_text}\n"
                        "Run as root, or install them with: sudo apt-get install ${missing_text}")
endif()

message(STATUS "Installing Debian packages: ${missing_text}")
set(ENV{DEBIAN_FRONTEND} noninteractive)
execute_process(COMMAND apt-get update -qq RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "apt-get update failed")
endif()
execute_process(COMMAND apt-get install -y -qq --no-install-recommends ${missing} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "apt-get install failed for: ${missing_text}")
endif()
