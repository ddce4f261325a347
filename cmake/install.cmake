# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the tutor so that a Linux desktop finds it; debian/ packages the same
# rules (`make package`).
include(GNUInstallDirs)

# Without the program there is nothing worth installing; a package of icons alone would be a broken one.
if(NOT TARGET tavik)
  message(STATUS "The program is not built in this tree: no install rules")
  return()
endif()

set(TAVIK_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TAVIK_ICON_SIZES 16 22 24 32 48 64 128 256)

# The program links only libraries of the system, so the installed binary needs no run path.
set_target_properties(tavik PROPERTIES INSTALL_RPATH "")
install(TARGETS tavik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktops and software centres find the entry and the metadata by the application id in their names.
install(FILES ${TAVIK_DATA_DIR}/tavik.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${TAVIK_APP_ID}.desktop)
install(FILES ${TAVIK_DATA_DIR}/tavik.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME ${TAVIK_APP_ID}.metainfo.xml)

foreach(size IN LISTS TAVIK_ICON_SIZES)
  install(FILES ${TAVIK_DATA_DIR}/icons/${size}x${size}/tavik.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TAVIK_DATA_DIR}/icons/tavik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${TAVIK_DATA_DIR}/tavik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The program as these rules lay it out, run without a display: in the suite, and in the package build
# (which builds no other test).
add_test(NAME InstalledProgram.CommandLineWithoutADisplay
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/installed_command_line ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
