# A program's header of a library unit's name takes the library's place only where the
# library includes it with angle brackets: a quoted include ("GlobalU.h") finds the
# header beside the library source first.  kurvio_library_includes(<folder> <names>)
# fails on a quoted include, in <folder>/*.cpp or *.h, of one of the headers <names>.
# As a script: cmake -DLIBRARY=<folder> -DHEADERS=<name,name,...> -P LibraryIncludes.cmake
cmake_policy(VERSION 3.25)

function(kurvio_library_includes folder names)
  file(GLOB files ${folder}/*.cpp ${folder}/*.h)
  set(errors)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]*/)?([^\"/]+)\\.h\"" _ "${line}")
      if(CMAKE_MATCH_2 IN_LIST names)
        list(APPEND errors "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "A program replaces these headers; the library must include them "
                        "with angle brackets:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" names "${HEADERS}")
  kurvio_library_includes(${LIBRARY} "${names}")
endif()
