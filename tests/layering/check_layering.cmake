# SPDX-License-Identifier: MIT
# Fails on any include of a project folder that the folder including it may
# not know, on a Qt header in an engine folder, and on a folder the table
# does not name. The engine's folders stand in layers (platform at the
# bottom, the script runner at the top); each may include only folders
# below it. The front end's folders name what they use; shell assembles
# everything. The tools are a second root beside the sources: each tool
# names the folders of src/ it may include.
# Usage: cmake -DSOURCE_DIR=<src> [-DTOOLS_DIR=<tools>] -P check_layering.cmake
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

# The tools, under TOOLS_DIR: the same columns. The console host is a
# front end like the Qt one, without Qt.
set(tool_table
  "korset-tool|engine|script session actions database images richtext state appfile platform")

# Headers that folders may not include although their folder is allowed
# (folders|headers; a folder of either root).
set(forbidden_headers
  # The readers of images tell their caller what failed and show no box.
  "images|platform/host.h"
  # The front ends carry out what the engine decides and decide nothing of
  # the application's life themselves: they include none of the headers the
  # engine decides by. When a dialog opens, what closing it does and the
  # order of its going (actions/dialog_rules.h) are the session's
  # (session/dialog_opening.h, session/dialog_life.h). The posted-name
  # queue, the nesting of runs and the questions waiting for an answer
  # (state/posted_names.h, state/nesting.h, state/user_waits.h) are the
  # Player's and the session's: a front end posts through the Player, pumps
  # Session::RunPosted and answers by Session::Answer. The close sequence
  # (session/shutdown.h) is Session::Close; what a tick of the timers does
  # to labels (actions/label_ticks.h) is the session's ticks; a new
  # control's first text and content (actions/control_creation.h) come
  # from session/form_controls.h; the order of sorted items
  # (state/item_rules.h) is the control operations'.
  # What they may include, because they call the engine there rather than
  # restate it: the seams they implement (session/session.h,
  # dialog_opening.h, dialog_life.h, form_controls.h, window_order.h), the
  # timers' periods (session/timers.h), where controls and windows go
  # (actions/window_layout.h: the engine places, the widget is moved), a
  # dialog's template and centring (actions/dialog_frame.h), the clicks and
  # keys a control hands on (actions/click_rules.h, actions/edit_rules.h),
  # the wording of today's date (actions/date_text.h: the front end reads
  # the calendar) and the operations (actions/dispatcher.h and the *_ops.h).
  "shell forms controls look printing korset-tool|actions/dialog_rules.h state/posted_names.h state/nesting.h state/user_waits.h session/shutdown.h actions/label_ticks.h actions/control_creation.h state/item_rules.h")

set(failures "")

# Every file of `folder` under `root` checked against its row.
function(check_rows root rows)
  set(known "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" parts "${row}")
    list(GET parts 0 folder)
    list(GET parts 1 side)
    list(GET parts 2 allowed)
    list(APPEND known "${folder}")
    check_folder("${root}" "${folder}" "${side}" "${allowed}")
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true "${root}/*")
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(IS_DIRECTORY "${entry}" AND NOT name IN_LIST known)
      string(APPEND failures "  ${entry}: a folder the layering table does not name\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(check_folder root folder side allowed)
  set(allowed_text "${allowed}")
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB_RECURSE files "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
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
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_rows("${SOURCE_DIR}" "${table}")
if(DEFINED TOOLS_DIR)
  check_rows("${TOOLS_DIR}" "${tool_table}")
endif()

foreach(row IN LISTS forbidden_headers)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 folders)
  list(GET parts 1 headers)
  string(REPLACE " " ";" folders "${folders}")
  string(REPLACE " " ";" headers "${headers}")
  # A header renamed or gone would leave its row forbidding nothing. (A
  # folder without headers is part of a small tree that tests this check.)
  foreach(header IN LISTS headers)
    get_filename_component(header_folder "${header}" DIRECTORY)
    file(GLOB folder_headers "${SOURCE_DIR}/${header_folder}/*.h")
    if(folder_headers AND NOT EXISTS "${SOURCE_DIR}/${header}")
      string(APPEND failures "  ${header}: a forbidden header that names no file\n")
    endif()
  endforeach()
  foreach(folder IN LISTS folders)
    set(files "")
    foreach(root IN ITEMS "${SOURCE_DIR}" "${TOOLS_DIR}")
      if(root AND IS_DIRECTORY "${root}/${folder}")
        file(GLOB_RECURSE found "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
        list(APPEND files ${found})
      endif()
    endforeach()
    foreach(f IN LISTS files)
      foreach(header IN LISTS headers)
        file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${header}\"")
        foreach(line IN LISTS lines)
          string(APPEND failures "  ${f}: ${line} (${folder} may not include ${header})\n")
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "includes across the layers:\n${failures}")
endif()
