# vantorel_colour_names(<variable> [PO_DIR <dir>]): the colour names of every
# catalogue of <dir>/LINGUAS (po/ unless told) and of
# core/code/colour_synonyms.txt, with the folding of typed words
# (core/code/known_colour_names.h), written into the current build folder by
# core/code/colour_names.py with the system's python3 and polib; <variable>
# is set to the source written. A new language in LINGUAS reconfigures.
function(vantorel_colour_names variable)
  cmake_parse_arguments(N "" "PO_DIR" "" ${ARGN})
  find_program(VANTOREL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  execute_process(COMMAND ${VANTOREL_SYSTEM_PYTHON} -c "import polib"
                  RESULT_VARIABLE no_polib OUTPUT_QUIET ERROR_QUIET)
  if(no_polib)
    message(FATAL_ERROR "The colour names are read from the catalogues with /usr/bin/python3 "
                        "and polib: scripts/install-deps installs them (python3, python3-polib).")
  endif()
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(po ${N_PO_DIR})
  if(NOT po)
    set(po ${here}/../../po)
    cmake_path(NORMAL_PATH po)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po}/LINGUAS)
  file(STRINGS ${po}/LINGUAS languages REGEX "^[a-zA-Z_@]+$")
  set(po_files)
  foreach(lang IN LISTS languages)
    list(APPEND po_files ${po}/${lang}.po)
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/known_colour_names.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${VANTOREL_SYSTEM_PYTHON} -B ${here}/colour_names.py ${here}/colour_names.cpp
            ${here}/colour_synonyms.txt ${po} ${source}
    DEPENDS ${here}/colour_names.py ${here}/colour_names.cpp ${here}/colour_synonyms.txt
            ${po}/LINGUAS ${po_files}
    COMMENT "Reading the colour names of the catalogues in ${po}"
    VERBATIM)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
