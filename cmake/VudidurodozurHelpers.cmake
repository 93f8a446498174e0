# vudidurodozur_export_header(<target> <base name>)
# Writes <base name>_export.h into the target's build directory, defining
# <BASE>_EXPORT as Q_DECL_EXPORT while the target builds and Q_DECL_IMPORT for
# its users, so that every library also builds as a Windows DLL.
function(vudidurodozur_export_header target base)
    string(TOUPPER "${base}" upper)
    set(EXPORT_GUARD "${upper}_EXPORT_H")
    set(EXPORT_MACRO "${upper}_EXPORT")
    set(EXPORT_BUILDING_DEFINE "${upper}_BUILDING")
    set(EXPORT_STATIC_DEFINE "${upper}_STATIC")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/export.h.in"
                   "${CMAKE_CURRENT_BINARY_DIR}/${base}_export.h" @ONLY)
    target_compile_definitions(${target} PRIVATE ${EXPORT_BUILDING_DEFINE})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_compile_definitions(${target} PUBLIC ${EXPORT_STATIC_DEFINE})
    endif()
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>")
endfunction()

# vudidurodozur_library(<target> HEADERS <public headers...>)
# What every library of the project gets: its Vudidurodozur:: alias, its
# export header, its include directories, its version, its installation
# (library, public headers and export header under include/<target>), and its
# English translation (see vudidurodozur_translations()).
function(vudidurodozur_library target)
    cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
    add_library(Vudidurodozur::${target} ALIAS ${target})
    vudidurodozur_export_header(${target} ${target})
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${target}>")
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${target})
    install(TARGETS ${target} EXPORT VudidurodozurTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ARG_HEADERS} "${CMAKE_CURRENT_BINARY_DIR}/${target}_export.h"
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
