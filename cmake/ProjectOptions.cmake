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
# Module headers are included by path from the source root: "core/colour_code.h".
target_include_directories(vantorel_options INTERFACE ${PROJECT_SOURCE_DIR})

# vantorel_module(<name> <sources...>): one static library per module.
function(vantorel_module name)
  add_library(vantorel_${name} STATIC ${ARGN})
  target_link_libraries(vantorel_${name} PUBLIC vantorel_options)
endfunction()

