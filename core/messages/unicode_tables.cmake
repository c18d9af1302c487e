# vantorel_unicode_tables(<variable>): the tables the messages read from
# Unicode's own data (the characters every echo escapes,
# core/messages/escaped_characters.h, and the characters a terminal gives no
# column or two, core/messages/display_width.h), written into the build tree
# from UnicodeData.txt and EastAsianWidth.txt of Debian's unicode-data (a
# build dependency) by the system's python3; <variable> is set to the source
# written. The program's build and the fuzz harnesses' both call it.
function(vantorel_unicode_tables variable)
  find_file(VANTOREL_UNICODE_DATA UnicodeData.txt PATHS /usr/share/unicode NO_DEFAULT_PATH)
  find_file(VANTOREL_EAST_ASIAN_WIDTH EastAsianWidth.txt PATHS /usr/share/unicode NO_DEFAULT_PATH)
  find_program(VANTOREL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT VANTOREL_UNICODE_DATA OR NOT VANTOREL_EAST_ASIAN_WIDTH OR NOT VANTOREL_SYSTEM_PYTHON)
    message(FATAL_ERROR "The escaped characters and the characters' widths are read from "
                        "/usr/share/unicode/UnicodeData.txt and EastAsianWidth.txt with "
                        "/usr/bin/python3: scripts/install-deps installs them "
                        "(unicode-data, python3).")
  endif()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/unicode_tables.py)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/unicode_tables.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${VANTOREL_SYSTEM_PYTHON} -B ${script} ${VANTOREL_UNICODE_DATA}
            ${VANTOREL_EAST_ASIAN_WIDTH} ${source}
    DEPENDS ${script} ${VANTOREL_UNICODE_DATA} ${VANTOREL_EAST_ASIAN_WIDTH}
    COMMENT "Reading the escaped characters and the characters' widths from Unicode's data"
    VERBATIM)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
