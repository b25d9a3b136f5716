# Profile-guided optimisation of the game core. A release build with GCC first builds the engine in a
# build of its own with the core instrumented (profile-build/), runs its bench (the fixed positions of
# `nardu-engine bench`, which visit every part of the search), and compiles the core with the profile
# that the run wrote. The core's branches and inlining then follow how the search really runs: the search
# is the same, move for move and node for node, and only faster. NARDU_PGO=OFF builds without it.
#
# The instrumented build is that of NARDU_PROFILE_GENERATE: the core compiled to write its profile to that
# folder. Both builds name the profile files by the object files' paths inside their build folders
# (-fprofile-prefix-path), so that the one finds what the other wrote.

set(NARDU_PROFILE_GENERATE "" CACHE PATH
  "Instrument the game core to write its profile to this folder (the profile build)")

if(NARDU_PROFILE_GENERATE)
  foreach(layer ${NARDU_CORE_LAYERS})
    target_compile_options(${layer} PRIVATE -fprofile-generate=${NARDU_PROFILE_GENERATE}
      -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  endforeach()
  target_link_options(nardu_core INTERFACE -fprofile-generate=${NARDU_PROFILE_GENERATE})
  return()
endif()

if(NOT NARDU_PGO OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   OR NARDU_SANITIZE OR NARDU_TSAN OR NARDU_FUZZ)
  return()
endif()

include(ExternalProject)
# Under make, the profile build's make shares this build's jobs.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(NARDU_PROFILE_BUILD_COMMAND $(MAKE) nardu-engine)
else()
  set(NARDU_PROFILE_BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target nardu-engine)
endif()
set(NARDU_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile)
set(NARDU_PROFILE_BUILD ${CMAKE_BINARY_DIR}/profile-build)
# The profile build is configured like this one (the same compiler, flags and data folder, so that its
# functions are the ones compiled here), without the desktop program and the benchmarks, and builds the
# engine alone. Its bench runs on every build, after the engine is brought up to date, and writes the
# profile afresh.
ExternalProject_Add(nardu_profile
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${NARDU_PROFILE_BUILD}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER} -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}
    -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX} -DNARDU_GUI=OFF -DNARDU_BENCH=OFF -DNARDU_PGO=OFF
    -DNARDU_PROFILE_GENERATE=${NARDU_PROFILE_DIR} -DNARDU_LAYER_ROOT=${NARDU_LAYER_ROOT}
  BUILD_COMMAND ${NARDU_PROFILE_BUILD_COMMAND}
  INSTALL_COMMAND ${CMAKE_COMMAND} -DENGINE=${NARDU_PROFILE_BUILD}/engine/nardu-engine
    -DPROFILE_DIR=${NARDU_PROFILE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/run_profile.cmake
  BUILD_ALWAYS ON)

# -fprofile-partial-training: what the bench never runs (the book, the saved games) stays optimised as
# without a profile rather than for size.
foreach(layer ${NARDU_CORE_LAYERS})
  add_dependencies(${layer} nardu_profile)
  target_compile_options(${layer} PRIVATE -fprofile-use=${NARDU_PROFILE_DIR}
    -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training -Wno-missing-profile)
endforeach()
