# vantorel_escaped_characters(<variable>): the table of the characters every
# echo escapes (core/messages/escaped_characters.h), written into the build
# tree from Unicode's own data, UnicodeData.txt of Debian's unicode-data (a
# build dependency), by the system's python3; <variable> is set to the
# source written. The program's build and the fuzz harnesses' both call it.
function(vantorel_escaped_characters variable)
  find_file(VANTOREL_UNICODE_DATA UnicodeData.txt PATHS /usr/share/unicode NO_DEFAULT_PATH)
  find_program(VANTOREL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT VANTOREL_UNICODE_DATA OR NOT VANTOREL_SYSTEM_PYTHON)
    message(FATAL_ERROR "The escaped characters are read from /usr/share/unicode/UnicodeData.txt "
                        "with /usr/bin/python3: scripts/install-deps installs them "
                        "(unicode-data, python3).")
  endif()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/escaped_characters.py)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/escaped_characters.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${VANTOREL_SYSTEM_PYTHON} -B ${script} ${VANTOREL_UNICODE_DATA} ${source}
    DEPENDS ${script} ${VANTOREL_UNICODE_DATA}
    COMMENT "Reading the control and format characters from UnicodeData.txt"
    VERBATIM)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
