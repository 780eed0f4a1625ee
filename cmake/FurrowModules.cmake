# One object library per source folder, picked up by globbing so that adding a
# file never needs a CMake edit. Modules whose folder does not exist yet are
# skipped; their dependants simply do not see them.
set(FURROW_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
set(FURROW_MODULES "" CACHE INTERNAL "")

function(furrow_module name)
  cmake_parse_arguments(M "WINDOW_ONLY" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target furrow_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${FURROW_WARNINGS})
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep} OR NOT dep MATCHES "^furrow_")
      target_link_libraries(${target} PUBLIC ${dep})
    endif()
  endforeach()
  # The window front end stays out of tests and benchmarks.
  if(NOT M_WINDOW_ONLY)
    set(FURROW_MODULES ${FURROW_MODULES} ${target} CACHE INTERNAL "")
  endif()
endfunction()

# Components register themselves from static initialisers in their own .cpp,
# so executables take every module's objects directly: nothing may be dropped
# as "unreferenced", as it would be from a static archive.
function(furrow_link_modules target)
  target_link_libraries(${target} PRIVATE ${FURROW_MODULES})
endfunction()
