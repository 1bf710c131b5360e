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

# The manual page and the changelog go in compressed, as Debian packages have
# them; `man` and `man -l` read the page either way.
find_program(GZIP_PROGRAM gzip REQUIRED)
# tallywick_gzipped(TARGET NAME): docs/NAME as build/docs/NAME.gz, built by TARGET.
function(tallywick_gzipped target name)
  set(copy ${PROJECT_BINARY_DIR}/docs/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/${name} ${copy}
    # -n: no name or time stamp inside, so the same text gives the same bytes.
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${name}
    COMMENT "Compressing docs/${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  add_dependencies(installable ${target})
endfunction()
tallywick_gzipped(manual_page tallywick.1)
install(FILES ${PROJECT_BINARY_DIR}/docs/tallywick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The changelog of a native package: docs/changelog, in Debian's format.
tallywick_gzipped(changelog changelog)
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# place, as listed in install_manifest.txt, and the folders made for this
# program alone (the documentation folder).  The manifest names the files
# without DESTDIR, so the install notes the DESTDIR it used beside it, and the
# program's own folders as the prefix it installed to has them.
install(CODE "file(WRITE \"${PROJECT_BINARY_DIR}/install_destdir.txt\" \"\$ENV{DESTDIR}\")")
if(IS_ABSOLUTE "${CMAKE_INSTALL_DOCDIR}")
  set(own_dirs_at_install "${CMAKE_INSTALL_DOCDIR}")
else()
  set(own_dirs_at_install "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}")
endif()
install(CODE "file(WRITE \"${PROJECT_BINARY_DIR}/install_own_dirs.txt\" \"${own_dirs_at_install}\n\")")
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -DDESTDIR_NOTE=${PROJECT_BINARY_DIR}/install_destdir.txt
          -DOWN_DIRS_NOTE=${PROJECT_BINARY_DIR}/install_own_dirs.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)

# --- the Debian package ---------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallywick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has no mail address of its own: an address under .invalid, a
# name reserved never to resolve, keeps the field in its required form
# without pointing anyone at a mailbox (see the README).  The changelog's
# signature uses the same.
set(TALLYWICK_MAINTAINER "The Tallywick authors <maintainers@tallywick.invalid>")
set(CPACK_PACKAGE_CONTACT "${TALLYWICK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALLYWICK_MAINTAINER}")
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
