# cmake -DNM=<nm> -DPROGRAM=<program> -P no_test_hooks.cmake
# Fails when the program defines or uses a tk_test_ symbol. The program must
# show the toolkit's own symbols, so that a stripped file cannot pass.
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT symbols MATCHES "tk_win_create")
  message(FATAL_ERROR "${PROGRAM} shows no toolkit symbol; is it stripped?")
endif()
string(REGEX MATCHALL "[^\n]*tk_test_[^\n]*" hooks "${symbols}")
if(hooks)
  list(JOIN hooks "\n" lines)
  message(FATAL_ERROR "${PROGRAM} carries test hooks:\n${lines}")
endif()
