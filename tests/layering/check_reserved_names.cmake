# SPDX-License-Identifier: MIT
# Fails when a reserved name is spelled out anywhere but in its one home,
# so the engine, the front ends and the tool cannot drift apart on one.
# Usage: cmake -DROOT=<source root> -P check_reserved_names.cmake
set(home "${ROOT}/src/appfile/reserved_names.h")
set(names MAIN_WINDOW SYSTEM_WINDOW SYSTEM_DIALOG NULL_BRUSH URL_LOCATION LISTBOX_INDEX
          RECORD_NUMBER DEF.WAV SEPARATOR)
file(GLOB_RECURSE files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/tools/*.cpp")
list(REMOVE_ITEM files "${home}")
set(failures "")
foreach(f IN LISTS files)
  foreach(name IN LISTS names)
    string(REPLACE "." "\\." pattern "${name}")
    file(STRINGS "${f}" lines REGEX "\"${pattern}\"")
    foreach(line IN LISTS lines)
      # A quoted literal in code, not a comment that mentions the name.
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "\"${pattern}\"")
        string(STRIP "${line}" stripped)
        string(APPEND failures "  ${f}: ${stripped}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "reserved names outside appfile/reserved_names.h:\n${failures}")
endif()
