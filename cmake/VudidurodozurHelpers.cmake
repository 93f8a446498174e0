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
# (library, public headers and export header under include/<target>), and a
# <target>_lupdate target that extracts its texts into translations/.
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
    if(TARGET Qt6::lupdate)
        # The target's own files only: its generated form headers would file
        # the form texts a second time, under paths into the build tree.
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|h|ui)$")
        qt_add_lupdate(${target}
            TS_FILES "${PROJECT_SOURCE_DIR}/translations/${target}_en.ts"
            SOURCES ${sources}
            INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
endfunction()
