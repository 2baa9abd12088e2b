# Turns SCORE into the file MIDI. abc2midi skips what it cannot read and still reports success, so its words decide.
execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${MIDI} OUTPUT_VARIABLE remarks ERROR_VARIABLE remarks
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR remarks MATCHES "Error|Warning" OR NOT remarks MATCHES "writing MIDI file")
  file(REMOVE ${MIDI})
  message(FATAL_ERROR "${SCORE}:\n${remarks}")
endif()
