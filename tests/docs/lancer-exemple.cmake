# Runs one sample of the documentation (see CMakeLists.txt here):
#   cmake -DEXEMPLE=<program> -DDOSSIER=<working folder> -DCHAMPS=<fields file>
#         -P lancer-exemple.cmake
# in a working folder emptied first, so that no file of an earlier run can
# stand in for one the sample should have written, and that holds a copy of
# the club's fields file. Fails when the program does not end with status 0.

foreach(parametre EXEMPLE DOSSIER CHAMPS)
    if(NOT DEFINED ${parametre})
        message(FATAL_ERROR "lancer-exemple.cmake: -D${parametre}= is missing")
    endif()
endforeach()

file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}")
file(COPY "${CHAMPS}" DESTINATION "${DOSSIER}")

execute_process(COMMAND "${EXEMPLE}" WORKING_DIRECTORY "${DOSSIER}" RESULT_VARIABLE statut)
if(NOT statut STREQUAL "0")
    get_filename_component(nom "${EXEMPLE}" NAME)
    message(FATAL_ERROR "${nom} ended with ${statut} instead of 0")
endif()
