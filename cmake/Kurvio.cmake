# Helpers that put a program together from its own units and the library units it links.
#
# kurvio_units(<target>
#     DIR <folder of the program's own units, or empty for the library alone>
#     UNITS <the program's own units>
#     LIBRARY <library units linked, or ALL>
#     REPLACES <library units the program brings in its own version>
#     RESOURCES <.qrc files>)
# builds an object library <target> from <DIR>/<unit>.cpp for its own units and
# plotlib/<unit>.cpp for the linked library units minus the replaced ones.  The program's
# folder comes first on the include path, so a replaced unit's header is the program's.
# Library sources include library headers with angle brackets (#include <GlobalU.h>): a
# quoted include would find the plotlib/ header beside the source before the program's.
#
# kurvio_program(<name> MAIN <main.cpp> UNITS_TARGET <target>) makes the executable.

set(KURVIO_LIBRARY_UNITS "" CACHE INTERNAL "units of the plotting library")

function(kurvio_units target)
  cmake_parse_arguments(K "" "DIR" "UNITS;LIBRARY;REPLACES;RESOURCES" ${ARGN})
  if(K_LIBRARY STREQUAL "ALL")
    set(K_LIBRARY ${KURVIO_LIBRARY_UNITS})
  endif()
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

# kurvio_test(<folder> <libraries...>): one GoogleTest executable for tests/<folder>.
function(kurvio_test folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE kurvio_test_support ${ARGN})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
endfunction()
