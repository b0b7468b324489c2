# SPDX-License-Identifier: MIT
# Fails on a numbered option field read or written outside the record's
# own folder: what an option means for a kind is named once, in
# appfile/control_options.h (and the kinds' traits), and every widget,
# operation and tool reads that name. The field tables keep the raw fields.
# Usage: cmake -DROOT=<source root> -P check_raw_options.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_dirs "${ROOT}/src/appfile/")
set(allowed_files "${ROOT}/tools/korset-tool/yaml_fields.cpp")
file(GLOB_RECURSE files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/tools/*.cpp")
set(failures "")
foreach(f IN LISTS files)
  if(f IN_LIST allowed_files)
    continue()
  endif()
  string(FIND "${f}" "${allowed_dirs}" at)
  if(at EQUAL 0)
    continue()
  endif()
  file(STRINGS "${f}" lines REGEX "(\\.|->)option[0-9]")
  foreach(line IN LISTS lines)
    # Code, not a comment that mentions the field.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(\\.|->)option[0-9]")
      string(STRIP "${line}" stripped)
      string(APPEND failures "  ${f}: ${stripped}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR
          "raw option fields outside appfile/ (name what the kind reads in control_options.h):\n"
          "${failures}")
endif()
