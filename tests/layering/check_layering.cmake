# SPDX-License-Identifier: MIT
# Fails when a folder includes what it must not know: forms and controls know
# their own context and not the shell; the named values know the value
# scope and not the actions; the engine knows no Qt; the readers of images
# tell their caller what failed and show no box.
# Usage: cmake -DSOURCE_DIR=<src> -P check_layering.cmake
set(rules
  "forms|\"shell/"
  "controls|\"shell/"
  "printing|\"shell/"
  "printing|\"controls/"
  "appfile|\"actions/"
  "appfile|<Q"
  "actions|<Q"
  "actions|\"session/"
  "session|<Q"
  "database|<Q"
  "images|<Q"
  "images|\"platform/host.h"
  "platform|<Q"
  "script|<Q"
  "script|\"shell/")
set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 needle)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*${needle}")
    foreach(line IN LISTS lines)
      string(APPEND failures "  ${f}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes across the layers:\n${failures}")
endif()
