# Every quoted include in the project's sources names its module's folder
# ("core/code/decimal.h"). A bare "decimal.h" would be found next to the including
# file, past the per-target include directories, so it is refused here.
# Run as: cmake -DSOURCE_DIR=<source root> -P check_include_paths.cmake
set(bad "")
foreach(folder IN ITEMS core cli platform startup assets ui workbench app tools bench tests)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]*)\"" _ "${line}")
      set(path "${CMAKE_MATCH_1}")
      if(NOT path MATCHES "^(core|cli|platform|startup|assets|ui|workbench|app|tools|bench|tests)/[^.][^/]*" OR
         path MATCHES "\\.\\.")
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        list(APPEND bad "${where}: #include \"${path}\"")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "includes that do not name their module's folder:\n${text}")
endif()
message(STATUS "every quoted include names its module's folder")
