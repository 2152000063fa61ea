# The floors: each group under src/ includes only its own headers, those of groups on lower
# floors, and the engine's. A group missing from the order below is a fault too, so that a new
# group is given its floor when it is made.
#   cmake -DROOT=<source tree> -P CheckFloors.cmake
# Prints each include that reaches up and fails when there is one.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# Lowest first; docs/ARCHITECTURE.md says what each holds.
# Commands is the lowest of the widgets: the text fields, dialogs and menus are made of its buttons.
set(floors
  Engine
  Commons IOs
  GraphicCustoms Sounds Networks Services
  Items Effects Frames Skills Tasks Models Entites
  Commands InputCustoms Dialogs Displays
  Screens
  Controllers
  Games)

file(GLOB entries RELATIVE ${ROOT}/src ${ROOT}/src/*)
set(faults 0)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${ROOT}/src/${entry} AND NOT entry IN_LIST floors)
    message("src/${entry}: a group on no floor")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
foreach(file IN LISTS files)
  if(NOT file MATCHES "^src/([^/]+)/")
    continue()
  endif()
  list(FIND floors "${CMAKE_MATCH_1}" own)
  if(own LESS 0)
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/([^\"]*)\".*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 group)
    list(GET parts 1 header)
    list(FIND floors "${group}" other)
    if(other GREATER own)
      message("${file}: includes ${group}/${header}, a floor above")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) reach a higher floor")
endif()
list(LENGTH files count)
message("floors kept in ${count} files")
