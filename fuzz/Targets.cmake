# The fuzz targets: name, then its source under targets/. The name is also the folder of its
# seed corpus (corpus/<name>) and of the inputs it once failed on (regressions/<name>).
set(GAME_FUZZ_TARGETS)
macro(game_fuzz_target name source)
  list(APPEND GAME_FUZZ_TARGETS ${name})
  set(GAME_FUZZ_SOURCE_${name} ${CMAKE_CURRENT_LIST_DIR}/targets/${source})
endmacro()

game_fuzz_target(reader Reader.cpp)
game_fuzz_target(session_receive SessionReceive.cpp)
game_fuzz_target(server_list ServerList.cpp)
game_fuzz_target(image ImageBytes.cpp)
game_fuzz_target(icon_cache IconCache.cpp)
game_fuzz_target(password Password.cpp)
game_fuzz_target(level Level.cpp)
