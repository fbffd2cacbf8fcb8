# cmake -P encodefixture.cmake with PROTOC, MESSAGE, IMPORT_DIR, PROTO, TEXT and OUTPUT:
# encodes one text-format fixture with protoc, an encoder independent of the client.
execute_process(COMMAND ${PROTOC} --encode=${MESSAGE} -I ${IMPORT_DIR} ${PROTO}
                INPUT_FILE ${TEXT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "protoc could not encode ${TEXT}: ${errors}")
endif()
