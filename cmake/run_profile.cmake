# Makes the profile of the game core (cmake/profile.cmake): brings the instrumented engine in BUILD_DIR up
# to date, runs its bench, and leaves the profile in PROFILE_DIR, written afresh; then touches STAMP. What
# the profile build says goes to BUILD_DIR/profile.log, so that the build's own progress stays one line;
# it is shown when something fails.
string(REPLACE "|" ";" CONFIGURE_ARGS "${CONFIGURE_ARGS}")
set(log ${BUILD_DIR}/profile.log)
file(MAKE_DIRECTORY ${BUILD_DIR})
file(WRITE ${log} "")

function(run_step what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  file(APPEND ${log} "${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The profile build failed to ${what} (${result}); ${log} says:\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

run_step("configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} ${CONFIGURE_ARGS})
run_step("build the engine" ${CMAKE_COMMAND} --build ${BUILD_DIR} --target nardu-engine -j ${JOBS})

file(REMOVE_RECURSE ${PROFILE_DIR})
file(WRITE ${PROFILE_DIR}-input.txt "bench\nquit\n")
execute_process(COMMAND ${BUILD_DIR}/engine/nardu-engine INPUT_FILE ${PROFILE_DIR}-input.txt
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "Nodes searched: [0-9]+")
  message(FATAL_ERROR "The profile run of ${BUILD_DIR}/engine/nardu-engine failed (${result}):\n${output}")
endif()
file(TOUCH ${STAMP})
