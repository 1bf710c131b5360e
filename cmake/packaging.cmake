# Installing and packaging: `make install` (PREFIX, DESTDIR), `make uninstall`
# and `make package` (a Debian package).  Included from the top-level
# CMakeLists.txt after every target is defined.
include(GNUInstallDirs)

# Installing and packaging need only what is installed, not every test and
# benchmark: `installable` builds it, and install and package build nothing
# more (the Makefile builds `installable` first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(installable)

install(TARGETS tallywick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_dependencies(installable tallywick)

# The manual page goes in compressed, as Debian packages have it; `man` and
# `man -l` read it either way.
set(TALLYWICK_MANUAL_SOURCE ${PROJECT_SOURCE_DIR}/docs/tallywick.1)
set(TALLYWICK_MANUAL_GZ ${PROJECT_BINARY_DIR}/docs/tallywick.1.gz)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${TALLYWICK_MANUAL_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${TALLYWICK_MANUAL_SOURCE} ${PROJECT_BINARY_DIR}/docs/tallywick.1
  # -n: no name or time stamp inside, so the same page gives the same bytes.
  COMMAND ${GZIP_PROGRAM} -9nf ${PROJECT_BINARY_DIR}/docs/tallywick.1
  DEPENDS ${TALLYWICK_MANUAL_SOURCE}
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${TALLYWICK_MANUAL_GZ})
add_dependencies(installable manual_page)
install(FILES ${TALLYWICK_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# For the desktop: the menu entry (it opens a terminal), the icon page_svg
# renders, and the AppStream description, named by its component id.
install(FILES ${PROJECT_SOURCE_DIR}/docs/tallywick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/docs/pictures/tallywick-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tallywick.svg)
install(FILES ${PROJECT_SOURCE_DIR}/docs/tallywick.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.example.tallywick.metainfo.xml)

# The licence, in Debian's machine-readable copyright format: LICENSE's
# permission text, each line indented by one space and empty lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(licence_text "")
set(in_permission OFF)
foreach(line IN LISTS licence_lines)
  if(line MATCHES "^Permission is hereby granted")
    set(in_permission ON)
  endif()
  if(in_permission)
    if(line STREQUAL "")
      set(line ".")
    endif()
    string(APPEND licence_text " ${line}\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/docs/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: tallywick\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 The Tallywick authors\n"
  "License: Expat\n"
  "${licence_text}")
install(FILES ${PROJECT_BINARY_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make uninstall`: removes what the last install from this build put in
# place, as listed in install_manifest.txt.  The manifest names the files
# without DESTDIR, so the install notes the DESTDIR it used beside it.
install(CODE "file(WRITE \"${PROJECT_BINARY_DIR}/install_destdir.txt\" \"\$ENV{DESTDIR}\")")
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -DDESTDIR_NOTE=${PROJECT_BINARY_DIR}/install_destdir.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)

# --- the Debian package ---------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallywick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tallywick authors")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tallywick authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen RPN calculator and base converter for the terminal")
# CPack indents each line of the long description as the control file wants.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tallywick is a keyboard-driven tool for people who work with numbers in\n"
  "several bases: an RPN calculator with a four-level stack on show, six\n"
  "memories, arithmetic, powers and roots and 16-bit logic, and a conversion\n"
  "screen that shows one number in decimal, hexadecimal, binary and octal at\n"
  "once.  It runs in any terminal of at least 80x25.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tallywick_VERSION_ARCH.deb
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries it needs, with their versions, from dpkg-shlibdeps (dpkg-dev);
# without it, the package names of Debian 12.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libncursesw6, libtinfo6")
endif()
include(CPack)
