# Runs the instrumented engine's bench (cmake/profile.cmake) and leaves its profile in PROFILE_DIR, written
# afresh.
file(REMOVE_RECURSE ${PROFILE_DIR})
file(WRITE ${PROFILE_DIR}-input.txt "bench\nquit\n")
execute_process(COMMAND ${ENGINE} INPUT_FILE ${PROFILE_DIR}-input.txt OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "Nodes searched: [0-9]+")
  message(FATAL_ERROR "The profile run of ${ENGINE} failed (${result}):\n${output}")
endif()
