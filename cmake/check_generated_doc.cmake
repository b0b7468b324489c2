# SPDX-License-Identifier: MIT
# Fails when the committed COMMITTED differs from GENERATED, the copy the
# build made from the code, so that a reference made from tables never goes
# stale. Usage: cmake -DGENERATED=FILE -DCOMMITTED=FILE -P check_generated_doc.cmake
if(NOT EXISTS "${GENERATED}")
  message(FATAL_ERROR "${GENERATED} was not made; build the project first")
endif()
file(READ "${GENERATED}" generated)
file(READ "${COMMITTED}" committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "${COMMITTED} is out of date; refresh it with\n"
                      "  cp ${GENERATED} ${COMMITTED}")
endif()
