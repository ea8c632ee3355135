# Writes a sample player.bin with the sample tool and decodes it with protoc as a tarnix.data.PlayerInfo.
execute_process(COMMAND ${TOOL} ${OUT_DIR} ${PREDATA} RESULT_VARIABLE rc ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the sample tool failed (${rc}): ${errors}")
endif()
execute_process(
  COMMAND ${PROTOC} --proto_path=${PROTO_DIR} --decode=tarnix.data.PlayerInfo PlayerInfo.proto
  INPUT_FILE ${OUT_DIR}/player.bin
  OUTPUT_VARIABLE decoded
  ERROR_VARIABLE errors
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "protoc --decode failed (${rc}): ${errors}")
endif()
foreach(expected "dollars: 250" "diamonds: 3" "hp: 5" "shotgunRangeRatio: 1" "weaponsInUse {" "levelKeys {"
                 "dayAds {")
  string(FIND "${decoded}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "player.bin decodes without \"${expected}\":\n${decoded}")
  endif()
endforeach()
message(STATUS "player.bin decodes:\n${decoded}")
