# The fuzz targets. The name of each is also the folder of its seed corpus (corpus/<name>) and of
# the inputs it once failed on (regressions/<name>). GAME_FUZZ_SOURCE_<name> is its source under
# targets/, GAME_FUZZ_RECORD_<name> the data-table record a Record.cpp target reads.
set(GAME_FUZZ_TARGETS)
macro(game_fuzz_target name source)
  list(APPEND GAME_FUZZ_TARGETS ${name})
  set(GAME_FUZZ_SOURCE_${name} ${CMAKE_CURRENT_LIST_DIR}/targets/${source})
endmacro()
macro(game_fuzz_record_target record)
  game_fuzz_target(${record} Record.cpp)
  set(GAME_FUZZ_RECORD_${record} ${record})
endmacro()

game_fuzz_target(reader Reader.cpp)
game_fuzz_target(session_receive SessionReceive.cpp)
game_fuzz_target(server_list ServerList.cpp)
game_fuzz_target(image ImageBytes.cpp)
game_fuzz_target(icon_cache IconCache.cpp)
game_fuzz_target(password Password.cpp)
game_fuzz_target(table_message TableMessage.cpp)
game_fuzz_target(dispatch Dispatch.cpp)
foreach(record IN ITEMS level effect frame mount medal bag skill_paint monster
                        item_template item_option_template npc_template)
  game_fuzz_record_target(${record})
endforeach()

# Every target source once (the replay tests build them all into one executable).
set(GAME_FUZZ_ALL_SOURCES)
foreach(target IN LISTS GAME_FUZZ_TARGETS)
  list(APPEND GAME_FUZZ_ALL_SOURCES ${GAME_FUZZ_SOURCE_${target}})
endforeach()
list(REMOVE_DUPLICATES GAME_FUZZ_ALL_SOURCES)
