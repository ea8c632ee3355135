cmake_minimum_required(VERSION 3.25)
# Packs the stage into the built-in archives. Arguments: STAGE, OUT.
file(MAKE_DIRECTORY ${OUT} ${STAGE}/ReadWritePath ${STAGE}/StreamingAssets)
if(NOT EXISTS ${STAGE}/StreamingAssets/README.txt)
  file(WRITE ${STAGE}/StreamingAssets/README.txt "Asset bundles shipped with the app are packed here.\n")
endif()

# ReadWritePath.zip unpacks into the persistent root: its entries keep the "ReadWritePath/" prefix.
file(GLOB_RECURSE rw RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/ReadWritePath/*)
list(SORT rw)
file(REMOVE ${OUT}/ReadWritePath.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/ReadWritePath.zip --format=zip ${rw}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing ReadWritePath.zip failed")
endif()

# StreamingAssets.zip unpacks under "StreamingAssets": its entries are relative to that folder.
file(GLOB_RECURSE sa RELATIVE ${STAGE}/StreamingAssets LIST_DIRECTORIES false ${STAGE}/StreamingAssets/*)
list(SORT sa)
file(REMOVE ${OUT}/StreamingAssets.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/StreamingAssets.zip --format=zip ${sa}
                WORKING_DIRECTORY ${STAGE}/StreamingAssets RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing StreamingAssets.zip failed")
endif()
