# Removes the files an install put in place.
#   cmake -DMANIFEST=build/install_manifest.txt -DDESTDIR_NOTE=build/install_destdir.txt
#         -P cmake/uninstall.cmake
# MANIFEST lists the installed files; DESTDIR_NOTE holds the DESTDIR the
# install ran with (empty for none).
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (run make install first).")
endif()
set(destdir "")
if(EXISTS "${DESTDIR_NOTE}")
  file(READ "${DESTDIR_NOTE}" destdir)
endif()
file(STRINGS "${MANIFEST}" installed_files)
foreach(file IN LISTS installed_files)
  string(FIND "${file}" "${destdir}" at)
  if(NOT destdir STREQUAL "" AND NOT at EQUAL 0)
    set(file "${destdir}${file}")
  endif()
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "Could not remove ${file}")
    endif()
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}" "${DESTDIR_NOTE}")
