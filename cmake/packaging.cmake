# SPDX-License-Identifier: MIT
# A Debian package of what `cmake --install` installs (scripts/package
# makes it). The libraries it needs are found by dpkg-shlibdeps; the fonts
# are the metric-compatible faces the player substitutes for the ones
# applications name.
set(CPACK_GENERATOR DEB)
# Debian looks for the licence under this name.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME korset)
set(CPACK_PACKAGE_VENDOR "The korset developers")
set(CPACK_PACKAGE_CONTACT "The korset developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for applications made with a visual authoring tool for Windows")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "korset plays applications made with a visual authoring tool for Windows.\n"
    "Such an application is one binary file holding forms, controls, menus,\n"
    "dialogs, variables, message boxes, small flat-file databases and lists\n"
    "of named actions; korset reads it and runs the application natively.\n"
    "\n"
    "The package also holds korset-tool, which turns an application file into\n"
    "YAML and back, checks applications and runs their logic on the console.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
