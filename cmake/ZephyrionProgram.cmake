# Every program of the suite lives in one program folder, where it also finds its data files
# (the folder of its own executable). zephyrion_program(<target>) puts a program's executable
# there: ${ZEPHYRION_PROGRAM_DIR}, by default ${CMAKE_BINARY_DIR}/bin.
if(NOT DEFINED ZEPHYRION_PROGRAM_DIR)
    set(ZEPHYRION_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)
endif()

function(zephyrion_program target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${ZEPHYRION_PROGRAM_DIR}
        # One folder for every configuration of multi-configuration generators too.
        RUNTIME_OUTPUT_DIRECTORY_DEBUG ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_RELEASE ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_RELWITHDEBINFO ${ZEPHYRION_PROGRAM_DIR}
        RUNTIME_OUTPUT_DIRECTORY_MINSIZEREL ${ZEPHYRION_PROGRAM_DIR})
endfunction()
