# Run by CPack once the package's files are staged, before it packs them:
# what Debian's policy asks of a binary package beyond the installed tree.
#   - man pages compressed (gzip -9n), whichever module installed them;
#   - /usr/share/doc/vantorel: the machine-readable copyright file and the
#     compressed changelog.Debian;
#   - lintian's overrides for what is done so on purpose.
set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(_usr ${_root}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${_usr})
  set(_usr ${_root})  # staged without the prefix
endif()

function(vantorel_gzip source target)
  execute_process(COMMAND ${CPACK_VANTOREL_GZIP} -9 -n -c ${source} OUTPUT_FILE ${target}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${source} failed")
  endif()
endfunction()

file(GLOB_RECURSE _pages ${_usr}/share/man/*)
foreach(_page IN LISTS _pages)
  if(NOT _page MATCHES "\\.gz$")
    vantorel_gzip(${_page} ${_page}.gz)
    file(REMOVE ${_page})
  endif()
endforeach()

set(_doc ${_usr}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${_doc})
file(COPY_FILE ${CPACK_VANTOREL_DEBIAN_DIR}/copyright ${_doc}/copyright)
vantorel_gzip(${CPACK_VANTOREL_DEBIAN_DIR}/changelog ${_doc}/changelog.Debian.gz)
set(_overrides ${_usr}/share/lintian/overrides)
file(MAKE_DIRECTORY ${_overrides})
file(COPY_FILE ${CPACK_VANTOREL_DEBIAN_DIR}/lintian-overrides ${_overrides}/${CPACK_PACKAGE_NAME})
