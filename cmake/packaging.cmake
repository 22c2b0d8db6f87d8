# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's documents and its Debian package, made by CPack from the install rules
# (scripts/package builds it). Included last from the top-level file, once every install rule is
# known.
if(NOT OHMIRA_BUILD_GUI)
  return()
endif()

set(ohmira_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}")
install(FILES "${PROJECT_SOURCE_DIR}/assets/debian/copyright" DESTINATION "${ohmira_doc_dir}")

# The manual page and the changelog are installed compressed, as Debian wants them; -n keeps the
# file's name and time out of the archive, so the same sources give the same bytes.
find_program(OHMIRA_GZIP gzip REQUIRED)
configure_file("${PROJECT_SOURCE_DIR}/assets/ohmira.1.in" "${PROJECT_BINARY_DIR}/doc/ohmira.1" @ONLY)
set(ohmira_compressed_docs)
foreach(doc IN ITEMS "${PROJECT_BINARY_DIR}/doc/ohmira.1"
                     "${PROJECT_SOURCE_DIR}/assets/debian/changelog")
  get_filename_component(name "${doc}" NAME)
  set(gz "${PROJECT_BINARY_DIR}/doc/gz/${name}.gz")
  add_custom_command(
    OUTPUT "${gz}"
    COMMAND ${CMAKE_COMMAND} -E copy "${doc}" "${PROJECT_BINARY_DIR}/doc/gz/${name}"
    COMMAND ${OHMIRA_GZIP} -9nf "${PROJECT_BINARY_DIR}/doc/gz/${name}"
    DEPENDS "${doc}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND ohmira_compressed_docs "${gz}")
endforeach()
add_custom_target(ohmira_docs ALL DEPENDS ${ohmira_compressed_docs})
install(FILES "${PROJECT_BINARY_DIR}/doc/gz/ohmira.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_BINARY_DIR}/doc/gz/changelog.gz" DESTINATION "${ohmira_doc_dir}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ohmira developers")
set(CPACK_PACKAGE_CONTACT "Ohmira maintainers <maintainers@ohmira.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://ohmira.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drills in direct-current circuit analysis")
set(CPACK_PACKAGE_DESCRIPTION
    "Ohmira is a desktop drill program for direct-current circuit analysis.
From its main menu a learner opens one of three exercises: five resistors
in series, four in parallel, or four in series-parallel. Each exercise
draws random values, shows them over a schematic and asks for the
circuit's totals and each resistor's voltage, current and power; the
answers are checked against a 3 % band and scored. A four-function
calculator and a help page for each circuit are at hand.")
# The package installs where the program was built to look for its help pages.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
# Directories that the install step makes are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries; Qt's platform plugins are loaded at run time, so it cannot.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is drawn for Liberation Sans, narrowed where a box is small, and for TeX Gyre's
# roman and geometric faces in the banner and the farewell line: without them texts are cut off.
# The program's library links Qt SQL and the Progress window's plugin Qt Charts, which
# dpkg-shlibdeps finds in them; the SQLite driver is a plugin that Qt SQL loads at run time, so it
# is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-texgyre, libqt6sql6-sqlite, libqt6charts6")
# Further stand-ins, for when those faces are missing after all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35, fonts-dejavu-core")

include(CPack)
