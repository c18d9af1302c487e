# Interface targets that every project target links:
#   vantorel_warnings    the warning set, as errors in CI-like builds
#   vantorel_sanitizers  AddressSanitizer + UndefinedBehaviorSanitizer when
#                        VANTOREL_SANITIZE is on (the asan preset)
#   vantorel_hardening   Debian's hardening of the optimised builds
option(VANTOREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VANTOREL_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)

add_library(vantorel_warnings INTERFACE)
target_compile_options(vantorel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
  $<$<BOOL:${VANTOREL_WARNINGS_AS_ERRORS}>:-Werror>
  # GCC 12 reports impossible overlaps in std::string assignments (PR 105651).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

add_library(vantorel_sanitizers INTERFACE)
if(VANTOREL_SANITIZE)
  set(_vantorel_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vantorel_sanitizers INTERFACE ${_vantorel_san})
  target_link_options(vantorel_sanitizers INTERFACE ${_vantorel_san})
endif()

# The optimised builds are hardened as Debian builds its packages: checked
# string and memory functions, a stack protector, and relocations resolved
# at start and then made read-only.
add_library(vantorel_hardening INTERFACE)
if(NOT VANTOREL_SANITIZE)
  set(_vantorel_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  target_compile_options(vantorel_hardening INTERFACE
    $<${_vantorel_optimised}:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong>)
  target_link_options(vantorel_hardening INTERFACE $<${_vantorel_optimised}:-Wl,-z,relro,-z,now>)
endif()

add_library(vantorel_options INTERFACE)
target_link_libraries(vantorel_options INTERFACE vantorel_warnings vantorel_sanitizers vantorel_hardening)

# Include paths name the module ("core/decimal.h"), but there is no shared
# include root: each target publishes its own headers in a directory of its
# own under <build>/include/<name>/, which holds only a link named after the
# module's folder. A source sees the headers of its own target and of the
# targets it links, and no others, so an include against the layers fails to
# compile with the header's name in the message.
#
# vantorel_include_folder(<target> <folder> [PRIVATE]): the whole folder.
# vantorel_include_headers(<target> <folder> <headers...>): only the headers
# listed, for a folder that holds more than one target.
function(_vantorel_include_dir target out)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

function(vantorel_include_folder target folder)
  _vantorel_include_dir(${target} dir)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  set(scope PUBLIC)
  if(ARGN STREQUAL "PRIVATE")
    set(scope PRIVATE)
  endif()
  target_include_directories(${target} ${scope} ${dir})
endfunction()

function(vantorel_include_headers target folder)
  _vantorel_include_dir(${target} dir)
  file(MAKE_DIRECTORY ${dir}/${folder})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${dir}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# vantorel_module(<name> <sources...> [HEADERS <headers...>]): one static
# library per module, vantorel_<name>, built from the folder <name>/. With
# HEADERS it publishes only those headers of the folder; otherwise all of it.
# vantorel_module(<name> FOLDER <folder> ...) builds a second target from a
# folder (the code tables and the window's state share core/).
function(vantorel_module name)
  cmake_parse_arguments(M "" "FOLDER" "HEADERS" ${ARGN})
  if(NOT M_FOLDER)
    set(M_FOLDER ${name})
  endif()
  add_library(vantorel_${name} STATIC ${M_UNPARSED_ARGUMENTS})
  target_link_libraries(vantorel_${name} PUBLIC vantorel_options)
  if(M_HEADERS)
    vantorel_include_headers(vantorel_${name} ${M_FOLDER} ${M_HEADERS})
  else()
    vantorel_include_folder(vantorel_${name} ${M_FOLDER})
  endif()
endfunction()

