# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the tutor so that a Linux desktop finds it, and the Debian package that
# CPack builds from the same rules (`make package`).
include(GNUInstallDirs)

# Without the program there is nothing worth installing; a package of icons alone would be a broken one.
if(NOT TARGET tavik)
  message(STATUS "The program is not built in this tree: no install rules and no package")
  return()
endif()

set(TAVIK_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TAVIK_ICON_SIZES 16 22 24 32 48 64 128 256)

# The program links only libraries of the system, so the installed binary needs no run path.
set_target_properties(tavik PROPERTIES INSTALL_RPATH "")
install(TARGETS tavik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${TAVIK_DATA_DIR}/tavik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# AppStream finds the metadata by the component id, so the installed file carries it in its name.
install(FILES ${TAVIK_DATA_DIR}/tavik.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME org.example.tavik.metainfo.xml)

foreach(size IN LISTS TAVIK_ICON_SIZES)
  install(FILES ${TAVIK_DATA_DIR}/icons/${size}x${size}/tavik.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TAVIK_DATA_DIR}/icons/tavik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian installs manual pages compressed, with no name or time stamp in the gzip header.
set(TAVIK_MANPAGE ${PROJECT_BINARY_DIR}/data/tavik.6.gz)
add_custom_command(OUTPUT ${TAVIK_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
  COMMAND gzip -9 -n -c ${TAVIK_DATA_DIR}/tavik.6 > ${TAVIK_MANPAGE}
  DEPENDS ${TAVIK_DATA_DIR}/tavik.6
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(tavik_manpage ALL DEPENDS ${TAVIK_MANPAGE})
install(FILES ${TAVIK_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(TAVIK_PACKAGE_MAINTAINER "Tavik maintainers <tavik@example.org>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik)
set(CPACK_PACKAGE_VENDOR "Tavik maintainers")
set(CPACK_PACKAGE_CONTACT "${TAVIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tutor for balancing chemical equations and stoichiometry")
set(CPACK_PACKAGE_DESCRIPTION
  "Tavik is a desktop chemistry tutor. It trains two skills on a set of
reactions built into it: balancing chemical equations by typing the
coefficients, and stoichiometry, turning grams, moles or liters of gas of
one substance into a quantity of another by picking conversion-factor
cards in the right order and working the number out on a built-in
scientific calculator. In Manual mode the student sets up each question
on a chart; in Auto mode the tutor poses word problems.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps (dpkg-dev) reads the libraries the program links; the panes draw with DejaVu Sans,
# which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
