# One object library per source folder, picked up by globbing so that adding a
# file never needs a CMake edit.
#
#   furrow_module(NAME DIR folder [DEPS ...] [WINDOW_ONLY | BENCH_ONLY] [COMING])
#
# A declared folder must hold sources, and every furrow_ dependency must be a
# module declared before it: anything else stops the configure. A module that
# is planned but whose folder does not exist yet is marked COMING; it is
# skipped (and said so) until the folder appears, and then COMING must go.
option(FURROW_WERROR "Treat compiler warnings as errors (CI turns it on)" OFF)
set(FURROW_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(FURROW_WERROR)
  list(APPEND FURROW_WARNINGS -Werror)
endif()
set(FURROW_MODULES "" CACHE INTERNAL "")
# The standard headers nearly every file includes, parsed once for all
# modules: the first module builds the precompiled header, the rest reuse it.
set(FURROW_PRECOMPILED <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <vector>)
set(FURROW_PCH_OWNER "" CACHE INTERNAL "")

function(furrow_module name)
  cmake_parse_arguments(M "WINDOW_ONLY;BENCH_ONLY;COMING" "DIR" "DEPS" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${M_DIR})
  if(M_COMING)
    if(EXISTS ${folder})
      message(FATAL_ERROR "src/${M_DIR} exists now: drop COMING from furrow_module(${name} ...)")
    endif()
    message(STATUS "Module ${name}: src/${M_DIR} is coming, not built yet")
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "Module ${name}: src/${M_DIR} has no .cpp files (mark a module still to be written COMING)")
  endif()
  set(target furrow_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${FURROW_WARNINGS})
  if(NOT M_WINDOW_ONLY)  # the window module is position-independent code: it cannot share it
    if(FURROW_PCH_OWNER)
      target_precompile_headers(${target} REUSE_FROM ${FURROW_PCH_OWNER})
    else()
      target_precompile_headers(${target} PRIVATE ${FURROW_PRECOMPILED})
      set(FURROW_PCH_OWNER ${target} CACHE INTERNAL "")
    endif()
  endif()
  set(FURROW_DEPS_${target} "${M_DEPS}" CACHE INTERNAL "")
  foreach(dep IN LISTS M_DEPS)
    if(dep MATCHES "^furrow_" AND NOT TARGET ${dep})
      message(FATAL_ERROR "Module ${name} needs ${dep}, which is not built: declare it first, or mark ${name} COMING too")
    endif()
    target_link_libraries(${target} PUBLIC ${dep})
  endforeach()
  # The window front end and the benchmark workload stay out of the tests;
  # what needs them links them by name.
  if(NOT M_WINDOW_ONLY AND NOT M_BENCH_ONLY)
    set(FURROW_MODULES ${FURROW_MODULES} ${target} CACHE INTERNAL "")
  endif()
endfunction()

# Components register themselves from static initialisers in their own .cpp,
# so executables take every module's objects directly: nothing may be dropped
# as "unreferenced", as it would be from a static archive. An object library's
# objects reach only what names it, so a program that wants a few modules gets
# them with everything they depend on.
#
#   furrow_link_modules(TARGET [MODULE ...])   no MODULE: every module
function(furrow_link_modules target)
  set(wanted ${ARGN})
  if(NOT wanted)
    set(wanted ${FURROW_MODULES})
  endif()
  set(linked "")
  while(wanted)
    list(POP_FRONT wanted module)
    if(NOT module MATCHES "^furrow_" OR module IN_LIST linked)
      continue()
    endif()
    list(APPEND linked ${module})
    list(APPEND wanted ${FURROW_DEPS_${module}})
  endwhile()
  target_link_libraries(${target} PRIVATE ${linked})
endfunction()
