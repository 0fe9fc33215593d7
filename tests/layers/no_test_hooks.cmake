# cmake -DNM=<nm> -DPROGRAM=<program> -DPROBES=<header>,<header> -P no_test_hooks.cmake
# Fails when the program defines or uses a test hook or a test seam: a
# tk_test_ call, one of the stand-ins the test host installs in place of
# the program's own allocator, clock, message boxes and modal dialogs, or
# one of the readers only tests call, each function that a PROBES header
# declares (app/probes.h, toolkit/qt/test_hooks.h). The
# program must show the toolkit's own symbols, so that a stripped file
# cannot pass.
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT symbols MATCHES "tk_win_create" OR NOT symbols MATCHES "tk_host_install")
  message(FATAL_ERROR "${PROGRAM} shows no toolkit symbol; is it stripped?")
endif()
# The seams, under the names they have had and have: the failing allocator
# and its counters, the manual clock, the message sink and the modal hook.
set(seams
  tk_test_
  fail_allocation
  allocation_count
  allocation_refused
  live_blocks
  counting_zalloc
  grant_but_the_one
  timers_use_manual_clock
  timers_use_real_clock
  set_message_sink
  message_sink
  present_to_sink
  set_modal_hook
  modal_hook
  hooked_dialog
  answer_modal)
# A reader is read from its declaration: a line that opens with a type and
# names the function before its parenthesis. Its name is looked for whole,
# with the ABI tag a name may carry (banner_shown[abi:cxx11]()).
set(found)
string(REPLACE "," ";" headers "${PROBES}")
foreach(header ${headers})
  file(STRINGS ${header} declarations REGEX "^[A-Za-z].*[a-z_][a-z0-9_]*\\(")
  if(NOT declarations)
    message(FATAL_ERROR "no reader declared in ${header}")
  endif()
  foreach(line ${declarations})
    string(REGEX MATCH "([a-z_][a-z0-9_]*)\\(" name "${line}")
    string(REGEX MATCHALL "[^\n]*[^A-Za-z0-9_]${CMAKE_MATCH_1}(\\[abi:[a-z0-9]+\\])?\\([^\n]*" lines "${symbols}")
    list(APPEND found ${lines})
  endforeach()
endforeach()
foreach(seam ${seams})
  string(REGEX MATCHALL "[^\n]*${seam}[^\n]*" lines "${symbols}")
  list(APPEND found ${lines})
endforeach()
if(found)
  list(JOIN found "\n" lines)
  message(FATAL_ERROR "${PROGRAM} carries test seams:\n${lines}")
endif()
