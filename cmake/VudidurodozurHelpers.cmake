# Every library's public headers are included with the library's folder,
# <searchcore/fielddescriptor.h>, in the build tree as once installed: a
# generic name such as exception.h never shadows a host's own header. In the
# build tree, ${PROJECT_BINARY_DIR}/include/<library>/ holds the export header
# and one forwarding header per public header, as Qt's own build does.
set(VUDIDURODOZUR_BUILD_INCLUDEDIR "${PROJECT_BINARY_DIR}/include")

# vudidurodozur_export_header(<target> <base name>)
# Writes <base name>/<base name>_export.h into the build tree's include folder,
# defining <BASE>_EXPORT as Q_DECL_EXPORT while the target builds and
# Q_DECL_IMPORT for its users, so that every library also builds as a Windows
# DLL.
function(vudidurodozur_export_header target base)
    string(TOUPPER "${base}" upper)
    set(EXPORT_GUARD "${upper}_EXPORT_H")
    set(EXPORT_MACRO "${upper}_EXPORT")
    set(EXPORT_BUILDING_DEFINE "${upper}_BUILDING")
    set(EXPORT_STATIC_DEFINE "${upper}_STATIC")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/export.h.in"
                   "${VUDIDURODOZUR_BUILD_INCLUDEDIR}/${base}/${base}_export.h" @ONLY)
    target_compile_definitions(${target} PRIVATE ${EXPORT_BUILDING_DEFINE})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_compile_definitions(${target} PUBLIC ${EXPORT_STATIC_DEFINE})
    endif()
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${VUDIDURODOZUR_BUILD_INCLUDEDIR}>")
endfunction()

# vudidurodozur_library(<target> HEADERS <public headers...>)
# What every library of the project gets: its Vudidurodozur:: alias, its
# export header, its headers under include/<target>/ (forwarding headers in
# the build tree, the headers themselves once installed), its version, its
# installation, and its English translation (see vudidurodozur_translations()).
# The library's own folder stays a private include directory, for its private
# headers and its forms' promoted widgets.
function(vudidurodozur_library target)
    cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
    add_library(Vudidurodozur::${target} ALIAS ${target})
    vudidurodozur_export_header(${target} ${target})
    foreach(header IN LISTS ARG_HEADERS)
        set(VUDIDURODOZUR_HEADER "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
        file(CONFIGURE OUTPUT "${VUDIDURODOZUR_BUILD_INCLUDEDIR}/${target}/${header}"
             CONTENT "#include \"@VUDIDURODOZUR_HEADER@\"\n" @ONLY)
    endforeach()
    target_include_directories(${target}
        PUBLIC "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>"
        PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${target})
    install(TARGETS ${target} EXPORT VudidurodozurTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ARG_HEADERS} "${VUDIDURODOZUR_BUILD_INCLUDEDIR}/${target}/${target}_export.h"
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${target})
    vudidurodozur_translations(${target} ${target})
endfunction()

# vudidurodozur_translations(<target> <name> [NO_INSTALL])
# The English translation of a target's texts, translations/<name>_en.ts
# (French is the source language):
# - a <target>_lupdate target that extracts the texts into it;
# - <name>_en.qm, built with the target into ${PROJECT_BINARY_DIR}/translations
#   and installed into ${CMAKE_INSTALL_DATADIR}/vudidurodozur/translations
#   (unless NO_INSTALL), where a host loads it with QTranslator.
# Without Qt's Linguist tools, none of this: the texts stay French.
function(vudidurodozur_translations target name)
    cmake_parse_arguments(ARG "NO_INSTALL" "" "" ${ARGN})
    set(ts "${PROJECT_SOURCE_DIR}/translations/${name}_en.ts")
    if(TARGET Qt6::lupdate)
        # The target's own files only: its generated form headers would file
        # the form texts a second time, under paths into the build tree.
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|h|ui)$")
        qt_add_lupdate(${target}
            TS_FILES "${ts}"
            SOURCES ${sources}
            INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    if(TARGET Qt6::lrelease AND EXISTS "${ts}")
        set_source_files_properties("${ts}" PROPERTIES
            OUTPUT_LOCATION "${PROJECT_BINARY_DIR}/translations")
        qt_add_lrelease(${target} TS_FILES "${ts}" QM_FILES_OUTPUT_VARIABLE qm)
        if(NOT ARG_NO_INSTALL)
            install(FILES ${qm} DESTINATION ${CMAKE_INSTALL_DATADIR}/vudidurodozur/translations)
        endif()
    endif()
endfunction()
