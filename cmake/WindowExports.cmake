# cmake -DNM=nm -DMODULE=libfurrow_window.so -DOUTPUT=window-exports.list -P WindowExports.cmake
#
# Writes a linker dynamic list with every name in the window module's dynamic
# symbol table: the engine functions it calls, and the inline functions,
# template statics and type descriptions it holds a copy of, which must be
# the executable's own so that both see one instance. The executable exports
# just these rather than each of its symbols: that table would be read at
# every start-up and stay resident. The file is rewritten only when it
# changes, so a rebuilt module relinks the game only when its needs change.
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
                OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${table}")
list(TRANSFORM names STRIP)
list(REMOVE_DUPLICATES names)
list(SORT names)
set(list "{\n")
foreach(name IN LISTS names)
  string(APPEND list "  \"${name}\";\n")
endforeach()
string(APPEND list "};\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL list)
  file(WRITE ${OUTPUT} "${list}")
endif()
