# cmake -DPROGRAM=... -DARGUMENT=... -DOUTPUT=... [-DCOMPRESS=ON] -P KtvRunToFile.cmake
# Runs a program with one argument and keeps what it prints in OUTPUT (gzip-compressed to
# OUTPUT.gz with COMPRESS, as Debian keeps manual pages). A program that fails fails the build.
execute_process(COMMAND "${PROGRAM}" "${ARGUMENT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} failed: ${result}")
endif()
if(COMPRESS)
    # -n leaves the name and time out of the header, so that a rebuild gives the same bytes.
    execute_process(COMMAND gzip -9nf "${OUTPUT}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${OUTPUT} failed: ${result}")
    endif()
endif()
