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

# Include paths name the module's folder ("core/code/decimal.h"), but there is
# no shared include root: each target publishes its own folder in a directory
# of its own under <build>/include/<name>/, which holds only a link named
# after that folder. A source sees the headers of its own target and of the
# targets it links, and no others, so an include against the layers fails to
# compile with the header's name in the message.
#
# vantorel_include_folder(<target> <folder> [PRIVATE]): publishes the folder.
# vantorel_publish_header(<target> <header>): one more header beside it, for a
# chief header that stands above its library's folder (core/colour_code.h).
function(vantorel_include_folder target folder)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${dir})
  get_filename_component(parent ${dir}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  set(scope PUBLIC)
  if(ARGN STREQUAL "PRIVATE")
    set(scope PRIVATE)
  endif()
  target_include_directories(${target} ${scope} ${dir})
endfunction()

function(vantorel_publish_header target header)
  set(link ${CMAKE_BINARY_DIR}/include/${target}/${header})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${link} SYMBOLIC)
endfunction()

# vantorel_module(<name> [FOLDER <folder>] <sources...>): one static library
# per folder, vantorel_<name>, built from the folder <name>/ (or <folder>/)
# and publishing it.
function(vantorel_module name)
  cmake_parse_arguments(M "" "FOLDER" "" ${ARGN})
  if(NOT M_FOLDER)
    set(M_FOLDER ${name})
  endif()
  add_library(vantorel_${name} STATIC ${M_UNPARSED_ARGUMENTS})
  target_link_libraries(vantorel_${name} PUBLIC vantorel_options)
  vantorel_include_folder(vantorel_${name} ${M_FOLDER})
endfunction()
