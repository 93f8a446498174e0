# Installs a build of the project into a fresh prefix, then configures, builds
# and runs a small host against it: the exported targets and the package
# config must be all the host needs.
#
#   cmake -DBUILD=<build tree> -DHOST=<host sources> -DWORK=<scratch dir>
#         -DFIELDS=<fields file> [-DCORE_ONLY=ON -DSOURCE=<project sources>]
#         -P verifier.cmake
#
# With CORE_ONLY, BUILD is ignored: the project is first configured and built
# without the widgets into WORK, with Qt Gui, Widgets and Test out of CMake's
# reach, and the host is configured the same way: neither the core-only build
# nor its package may ask for them.
file(REMOVE_RECURSE "${WORK}")

function(lancer etape)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${etape} failed: ${rc}")
    endif()
endfunction()

set(sans_widgets)
if(CORE_ONLY)
    set(sans_widgets
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Gui=ON
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=ON
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON)
    lancer("configuring the core-only build"
        "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/projet" -DCMAKE_BUILD_TYPE=Release
        -DVUDIDURODOZUR_BUILD_GUI=OFF -DBUILD_TESTING=OFF
        -DVUDIDURODOZUR_BUILD_BENCHMARKS=OFF ${sans_widgets})
    lancer("building the core-only build" "${CMAKE_COMMAND}" --build "${WORK}/projet" -j 2)
    set(BUILD "${WORK}/projet")
endif()

lancer("installing" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
lancer("configuring the host"
    "${CMAKE_COMMAND}" -S "${HOST}" -B "${WORK}/hote"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix" -DCMAKE_BUILD_TYPE=Release ${sans_widgets})
lancer("building the host" "${CMAKE_COMMAND}" --build "${WORK}/hote")
get_filename_component(nom "${HOST}" NAME)
set(traductions "${WORK}/prefix/share/vudidurodozur/translations")
if(EXISTS "${traductions}")
    lancer("running the host" "${WORK}/hote/${nom}" "${FIELDS}" "${traductions}")
else()
    # Built without Qt's Linguist tools: the texts stay French.
    lancer("running the host" "${WORK}/hote/${nom}" "${FIELDS}")
endif()
