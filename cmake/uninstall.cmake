# Removes the files an install put in place, and the folders it made for this
# program alone once they are empty.
#   cmake -DMANIFEST=build/install_manifest.txt -DDESTDIR_NOTE=build/install_destdir.txt
#         -DOWN_DIRS_NOTE=build/install_own_dirs.txt -P cmake/uninstall.cmake
# MANIFEST lists the installed files; DESTDIR_NOTE holds the DESTDIR the
# install ran with (empty for none); OWN_DIRS_NOTE the program's own folders,
# one a line, as MANIFEST names files.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (run make install first).")
endif()
set(destdir "")
if(EXISTS "${DESTDIR_NOTE}")
  file(READ "${DESTDIR_NOTE}" destdir)
endif()
# A path as the manifest names it, under DESTDIR (a path that already starts
# with DESTDIR is left as it is).
function(under_destdir path result)
  string(FIND "${path}" "${destdir}" at)
  if(NOT destdir STREQUAL "" AND NOT at EQUAL 0)
    set(path "${destdir}${path}")
  endif()
  set(${result} "${path}" PARENT_SCOPE)
endfunction()
file(STRINGS "${MANIFEST}" installed_files)
foreach(file IN LISTS installed_files)
  under_destdir("${file}" file)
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
# A folder of the program's own that still holds something the install did not
# put there is left, with that said.
set(own_dirs "")
if(EXISTS "${OWN_DIRS_NOTE}")
  file(STRINGS "${OWN_DIRS_NOTE}" own_dirs)
endif()
foreach(dir IN LISTS own_dirs)
  under_destdir("${dir}" dir)
  if(NOT IS_DIRECTORY "${dir}")
    continue()
  endif()
  file(GLOB left "${dir}/*" "${dir}/.*")
  if(left)
    message(STATUS "Left ${dir}: it holds files the install did not put there")
  else()
    message(STATUS "Removing ${dir}")
    file(REMOVE_RECURSE "${dir}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}" "${DESTDIR_NOTE}" "${OWN_DIRS_NOTE}")
