# SPDX-License-Identifier: MIT
# The player's modules: libraries it loads when first needed (see
# src/modules/module_dirs.h), so that it starts without the libraries they
# bring. In the build they sit beside the player; installed, in
# KORSET_MODULE_DIR, which the player finds relative to its own folder.
set(KORSET_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/korset)
file(RELATIVE_PATH KORSET_MODULE_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/korset)

# korset_add_module(NAME SOURCES... LIBRARIES...): a module of the player,
# built beside it and installed with it.
function(korset_add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_library(${name} MODULE ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} korset_warnings)
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
  install(TARGETS ${name} LIBRARY DESTINATION ${KORSET_MODULE_DIR})
  set_property(GLOBAL APPEND PROPERTY KORSET_MODULES ${name})
endfunction()
