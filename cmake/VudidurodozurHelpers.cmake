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
