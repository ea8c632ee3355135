# The game library: its hook set (game) and the game's subsystems (shooting, targets, screens, match, battle,
# merge, economy, services), which call each other both ways, so they build as one library. Each folder keeps
# its headers under <folder>/include/<folder>/ and may include every other folder's.
set(SKARNWELL_GAME_FOLDERS game shooting targets screens match battle merge economy services)
set(GAME_SOURCES)
set(GAME_INCLUDES)
foreach(folder ${SKARNWELL_GAME_FOLDERS})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND GAME_SOURCES ${folder_sources})
    list(APPEND GAME_INCLUDES ${PROJECT_SOURCE_DIR}/${folder}/include)
  endif()
endforeach()
add_library(game STATIC ${GAME_SOURCES})
target_include_directories(game PUBLIC ${GAME_INCLUDES})
# The match records' screen files are gunzipped with a cap on their size.
find_package(ZLIB REQUIRED)
target_link_libraries(game PUBLIC config data frame engine PRIVATE ZLIB::ZLIB)
skarnwell_warnings(game)
