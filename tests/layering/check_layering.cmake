# SPDX-License-Identifier: MIT
# Fails on any include of a project folder that the folder including it may
# not know, on a Qt header in an engine folder, and on a folder the table
# does not name. The engine's folders stand in layers (platform at the
# bottom, the script runner at the top); each may include only folders
# below it. The front end's folders name what they use; shell assembles
# everything.
# Usage: cmake -DSOURCE_DIR=<src> -P check_layering.cmake
cmake_minimum_required(VERSION 3.25)

# folder|engine or qt|the folders it may include
set(table
  "platform|engine|"
  "appfile|engine|platform"
  "richtext|engine|platform"
  "state|engine|appfile platform"
  "images|engine|state appfile platform"
  "database|engine|state appfile platform"
  "actions|engine|database images richtext state appfile platform"
  "session|engine|actions database images richtext state appfile platform"
  "script|engine|session actions database images richtext state appfile platform"
  "modules|qt|"
  "sound|qt|modules"
  "browser|qt|modules"
  "resources|qt|images platform"
  # What forms and controls share, below both: the context of the running
  # player (fonts, colours, bitmaps, the code page, the window table) and
  # the player's own painters.
  "look|qt|browser resources state appfile platform"
  # A form creates its controls; a control knows its form only as the
  # surface it sits on (controls/control_surface.h), and its first text
  # comes from the engine.
  "controls|qt|look actions browser images resources richtext state appfile platform"
  "forms|qt|controls look actions browser resources session state appfile platform"
  "printing|qt|forms look actions state platform"
  "shell|qt|browser controls forms look modules printing resources script session sound actions database images richtext state appfile platform")

# Headers that a folder may not include although their folder is allowed:
# the readers of images tell their caller what failed and show no box.
set(forbidden_headers
  "images|platform/host.h")

set(failures "")
set(known "")
foreach(row IN LISTS table)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 folder)
  list(GET parts 1 side)
  list(GET parts 2 allowed)
  set(allowed_text "${allowed}")
  string(REPLACE " " ";" allowed "${allowed}")
  list(APPEND known "${folder}")
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*\"([a-z_0-9]+)/")
        set(used "${CMAKE_MATCH_1}")
        if(NOT used STREQUAL folder AND NOT used IN_LIST allowed)
          string(APPEND failures "  ${f}: ${line} (${folder} may include: ${allowed_text})\n")
        endif()
      elseif(side STREQUAL "engine" AND line MATCHES "include[ \t]*<Q")
        string(APPEND failures "  ${f}: ${line} (${folder} is engine: no Qt)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(row IN LISTS forbidden_headers)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 folder)
  list(GET parts 1 header)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${header}\"")
    foreach(line IN LISTS lines)
      string(APPEND failures "  ${f}: ${line} (${folder} may not include ${header})\n")
    endforeach()
  endforeach()
endforeach()

file(GLOB entries LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(IS_DIRECTORY "${entry}" AND NOT name IN_LIST known)
    string(APPEND failures "  ${entry}: a folder the layering table does not name\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "includes across the layers:\n${failures}")
endif()
