# Decodes GamePredata.bin with protoc and checks that every table and tuning the sample needs is there.
execute_process(
  COMMAND ${PROTOC} --proto_path=${PROTO_DIR} --decode=tarnix.data.GamePredata GamePredata.proto
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE decoded
  ERROR_VARIABLE errors
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "protoc --decode failed (${rc}): ${errors}")
endif()
foreach(name crosshairTrans CameraHorizontalFreeRange CameraVerticalFreeRange humanHorizontalFreeArea
             humanVerticalFreeArea humanRotRatio weapons oriWeapons levels levelRoundTargets monsterDatas
             playerPathDatas StageDatas RoomDatas skillDatas skillBulletDatas itemDatas monsterLevelDatas
             weaponPropertiesDatas dropGroupDatas skillBuffDatas roomBuildDatas WeaponsParameters languageDatas
             UnlimitedFirepowerOutputs)
  string(FIND "\n${decoded}" "\n${name} {" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "GamePredata.bin has no ${name}")
  endif()
endforeach()
message(STATUS "GamePredata.bin decodes: ${INPUT}")
