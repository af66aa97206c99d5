# The program table, ProgramTable/programs.json, read by CMake's own JSON
# parser: the build, the packaging and ./run and ./benchmark (through
# `cmake -P ProgramTable/ProgramTable.cmake`, which prints the names one a
# line) all take the list of programs from here.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
set(PROGRAM_TABLE_FILE ${CMAKE_CURRENT_LIST_DIR}/programs.json)

# read_program_table(): SURFACE_PROGRAMS, the names in the table's order, and
# for each name program_json_NAME, its row as JSON text.
macro(read_program_table)
  file(READ ${PROGRAM_TABLE_FILE} _table ENCODING UTF-8)
  string(JSON _count ERROR_VARIABLE _error LENGTH "${_table}" programs)
  if(_error OR NOT _count)
    message(FATAL_ERROR "${PROGRAM_TABLE_FILE}: no list of programs: ${_error}")
  endif()
  set(SURFACE_PROGRAMS)
  math(EXPR _last "${_count} - 1")
  foreach(_index RANGE ${_last})
    string(JSON _row GET "${_table}" programs ${_index})
    string(JSON _name GET "${_row}" name)
    if(NOT _name MATCHES "^[a-z][a-z0-9]*$" OR _name IN_LIST SURFACE_PROGRAMS)
      message(FATAL_ERROR "${PROGRAM_TABLE_FILE}: program name \"${_name}\" is not a new lower-case word")
    endif()
    list(APPEND SURFACE_PROGRAMS ${_name})
    set(program_json_${_name} "${_row}")
  endforeach()
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROGRAM_TABLE_FILE})
  endif()
endmacro()

# program_field(OUT NAME KEY...): one field of the program's row.
function(program_field out name)
  string(JSON value ERROR_VARIABLE error GET "${program_json_${name}}" ${ARGN})
  if(error)
    message(FATAL_ERROR "${PROGRAM_TABLE_FILE}: ${name}: ${error}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# program_list_field(OUT NAME KEY...): a field that is a list of texts, as a
# CMake list.
function(program_list_field out name)
  program_field(array ${name} ${ARGN})
  string(JSON count LENGTH "${array}")
  set(items)
  if(count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON item GET "${array}" ${index})
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  read_program_table()
  string(REPLACE ";" "\n" names "${SURFACE_PROGRAMS}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${names}")
endif()
