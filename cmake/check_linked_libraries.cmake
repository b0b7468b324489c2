# SPDX-License-Identifier: MIT
# Fails when BINARY needs, directly or through another library, one of the
# libraries named in FORBIDDEN (e.g. Qt6Test). REQUIRED names one it must
# need, so that an ldd that shows nothing cannot pass.
# Usage: cmake -DBINARY=FILE -DFORBIDDEN="A;B" -DREQUIRED=C -P check_linked_libraries.cmake
execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${BINARY} failed: ${err}")
endif()
if(REQUIRED AND NOT out MATCHES "lib${REQUIRED}\\.so")
  message(FATAL_ERROR "${BINARY} does not need lib${REQUIRED}; ldd said:\n${out}")
endif()
foreach(lib IN LISTS FORBIDDEN)
  if(out MATCHES "lib${lib}\\.so")
    message(FATAL_ERROR "${BINARY} needs lib${lib}:\n${out}")
  endif()
endforeach()
