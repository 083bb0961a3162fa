# Helpers that put a program together from its own units and the library units it links.
#
# kurvio_units(<target>
#     DIR <folder of the program's own units, or empty for the library alone>
#     UNITS <the program's own units>
#     LIBRARY <library units linked, or ALL>
#     WITHOUT <library units left out of ALL>
#     REPLACES <library units the program brings in its own version>
#     RESOURCES <.qrc files>)
# builds an object library <target> from <DIR>/<unit>.cpp for its own units and
# plotlib/<unit>.cpp for the linked library units minus the replaced ones.  The program's
# folder comes first on the include path, so a program's header of a library unit's name
# is the one every unit sees.  Library sources include library headers with angle brackets
# (#include <GlobalU.h>): a quoted include would find the plotlib/ header beside the source
# before the program's.  kurvio_check_variants() fails the configure step on such an
# include (and so does the test library_includes, for edits made after configuring).
#
# kurvio_program(<name> MAIN <main.cpp> UNITS_TARGET <target>) makes the executable.
#
# The library units each program replaces (REPLACES: its own unit takes the library's
# place) or extends (a header of the same name in its folder, the library's source still
# linked and compiled against it).  Either way the program's header hides the library's.
# kurvio_check_variants() checks this table against the kurvio_units calls and the folders.
#
# | folder                 | replaces                                     | extends                              |
# |------------------------|----------------------------------------------|--------------------------------------|
# | kurvio1                | GlobalU KoordinatenU OEingabeU OKoordinatenU | SchriftU                             |
# | kurvio2                |                                              |                                      |
# | kurvio3                | GlobalU OEingabeU                            | EinfuegenU FontU OCursorU OTabelleU  |
# | kurvio4                |                                              |                                      |
# | kurvio5                | GlobalU KoordinatenU OEingabeU OKoordinatenU | OCursorU OTabelleU                   |
# | tests/uebung/programm5 |                                              | OEingabeU                            |

set(KURVIO_LIBRARY_UNITS "" CACHE INTERNAL "units of the plotting library")
include(${CMAKE_CURRENT_LIST_DIR}/LibraryIncludes.cmake)

function(kurvio_units target)
  cmake_parse_arguments(K "" "DIR" "UNITS;LIBRARY;WITHOUT;REPLACES;RESOURCES" ${ARGN})
  if(K_LIBRARY STREQUAL "ALL")
    set(K_LIBRARY ${KURVIO_LIBRARY_UNITS})
  endif()
  foreach(u IN LISTS K_WITHOUT)
    if(NOT u IN_LIST K_LIBRARY)
      message(FATAL_ERROR "${target}: ${u} is no library unit")
    endif()
  endforeach()
  list(REMOVE_ITEM K_LIBRARY ${K_WITHOUT})
  set(sources)
  foreach(u IN LISTS K_UNITS)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${K_DIR}/${u}.cpp)
  endforeach()
  foreach(u IN LISTS K_LIBRARY)
    if(NOT u IN_LIST K_REPLACES)
      list(APPEND sources ${PROJECT_SOURCE_DIR}/plotlib/${u}.cpp)
    endif()
  endforeach()
  add_library(${target} OBJECT ${sources} ${K_RESOURCES})
  if(K_DIR)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/${K_DIR})
    # For kurvio_check_variants.
    set_property(GLOBAL APPEND PROPERTY KURVIO_PROGRAM_DIRS ${K_DIR})
    set_property(GLOBAL PROPERTY KURVIO_REPLACES_${K_DIR} ${K_REPLACES})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/plotlib)
  target_link_libraries(${target} PUBLIC kurvio_platform)
endfunction()

function(kurvio_program name)
  cmake_parse_arguments(K "" "MAIN;UNITS_TARGET" "RESOURCES" ${ARGN})
  add_executable(${name} ${K_MAIN} ${K_RESOURCES})
  target_link_libraries(${name} PRIVATE ${K_UNITS_TARGET})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# kurvio_test(<folder> <libraries...>): one GoogleTest executable for tests/<folder>, of
# every .cpp there.
function(kurvio_test folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE kurvio_test_support ${ARGN})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
  set_property(GLOBAL APPEND PROPERTY KURVIO_TEST_FOLDERS ${folder})
endfunction()

# "replaces A B, extends C D" in alphabetical order, into <var>.
function(kurvio_variant_text var replaces extends)
  list(SORT replaces)
  list(SORT extends)
  list(JOIN replaces " " replaces)
  list(JOIN extends " " extends)
  set(${var} "replaces ${replaces}, extends ${extends}" PARENT_SCOPE)
endfunction()

# After every kurvio_units call: the table above against the programs, and no quoted
# include in plotlib/ of a header that a program's folder holds too.
function(kurvio_check_variants)
  file(GLOB library_headers RELATIVE ${PROJECT_SOURCE_DIR}/plotlib ${PROJECT_SOURCE_DIR}/plotlib/*.h)
  list(TRANSFORM library_headers REPLACE "\\.h$" "")
  get_property(dirs GLOBAL PROPERTY KURVIO_PROGRAM_DIRS)
  set(hidden)
  set(errors)
  foreach(dir IN LISTS dirs)
    get_property(replaces GLOBAL PROPERTY KURVIO_REPLACES_${dir})
    set(extends)
    foreach(u IN LISTS library_headers)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/${u}.h)
        list(APPEND hidden ${u})
        if(NOT u IN_LIST replaces)
          list(APPEND extends ${u})
        endif()
      endif()
    endforeach()
    list(APPEND hidden ${replaces})
    kurvio_variant_text(found_${dir} "${replaces}" "${extends}")
  endforeach()

  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_FILE} rows REGEX "^# \\| [^ ]+ +\\|[^|]*\\|[^|]*\\|$")
  set(listed)
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^# \\| ([^ ]+) +\\|([^|]*)\\|([^|]*)\\|$" _ "${row}")
    set(dir ${CMAKE_MATCH_1})
    if(dir STREQUAL "folder")
      continue()
    endif()
    separate_arguments(replaces UNIX_COMMAND "${CMAKE_MATCH_2}")
    separate_arguments(extends UNIX_COMMAND "${CMAKE_MATCH_3}")
    kurvio_variant_text(table "${replaces}" "${extends}")
    list(APPEND listed ${dir})
    if(NOT DEFINED found_${dir})
      list(APPEND errors "row ${dir}: no kurvio_units call has DIR ${dir}")
    elseif(NOT found_${dir} STREQUAL table)
      list(APPEND errors "row ${dir}: the build ${found_${dir}}")
    endif()
  endforeach()
  foreach(dir IN LISTS dirs)
    if(NOT dir IN_LIST listed)
      list(APPEND errors "no row for ${dir}: the build ${found_${dir}}")
    endif()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "The table in cmake/Kurvio.cmake does not match the build:\n  ${text}")
  endif()

  list(REMOVE_DUPLICATES hidden)
  list(SORT hidden)
  kurvio_library_includes(${PROJECT_SOURCE_DIR}/plotlib "${hidden}")
  # The same check as a test, for edits made after configuring.
  list(JOIN hidden "," hidden)
  add_test(NAME library_includes COMMAND ${CMAKE_COMMAND} -DLIBRARY=${PROJECT_SOURCE_DIR}/plotlib
           -DHEADERS=${hidden} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LibraryIncludes.cmake)
endfunction()
