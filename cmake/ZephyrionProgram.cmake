# Every program of the suite lives in one program folder, where it also finds the others (the
# folder of its own executable). zephyrion_program(<target>) puts a program's executable there:
# ${ZEPHYRION_PROGRAM_DIR}, by default ${CMAKE_BINARY_DIR}/bin, and installs it into
# <prefix>/${ZEPHYRION_INSTALL_PROGRAM_DIR} (lib/zephyrion) under its own name.
# zephyrion_program_library(<target>) does the same for a shared library that the programs load
# from their own folder (the slip-printing libraries).
if(NOT DEFINED ZEPHYRION_PROGRAM_DIR)
    set(ZEPHYRION_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)
endif()
set(ZEPHYRION_INSTALL_PROGRAM_DIR lib/zephyrion)

function(zephyrion_program target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${ZEPHYRION_PROGRAM_DIR}
        # One folder for every configuration of multi-configuration generators too.
        RUNTIME_OUTPUT_DIRECTORY_DEBUG ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_RELEASE ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_RELWITHDEBINFO ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_MINSIZEREL ${ZEPHYRION_PROGRAM_DIR})
    install(TARGETS ${target} RUNTIME DESTINATION ${ZEPHYRION_INSTALL_PROGRAM_DIR})
endfunction()

function(zephyrion_program_library target)
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${ZEPHYRION_PROGRAM_DIR}
        LIBRARY_OUTPUT_DIRECTORY_DEBUG ${ZEPHYRION_PROGRAM_DIR}
        LIBRARY_OUTPUT_DIRECTORY_RELEASE ${ZEPHYRION_PROGRAM_DIR}
        LIBRARY_OUTPUT_DIRECTORY_RELWITHDEBINFO ${ZEPHYRION_PROGRAM_DIR}
        LIBRARY_OUTPUT_DIRECTORY_MINSIZEREL ${ZEPHYRION_PROGRAM_DIR})
    install(TARGETS ${target} LIBRARY DESTINATION ${ZEPHYRION_INSTALL_PROGRAM_DIR})
endfunction()
