/*
 * Wraps SaveDataCom's static calls: it logs the paths before initialising, and saves only if the
 * file already exists on disk and SaveDataCom reports its initialisation complete.
 */
#include "data/SaveManagerCom.h"

#include "data/IOHelper.h"
#include "data/SaveDataCom.h"
#include "engine/Debug.h"

bool SaveManagerCom::IsExitSaveFile() {
    return IOHelper::IsFileExists(SaveDataCom::FilePath());
}

void SaveManagerCom::SaveDataInit() {
    engine::Debug::Log("=====>:" + SaveDataCom::DirectoryPath());
    engine::Debug::Log("filename=" + SaveDataCom::FilePath());
    SaveDataCom::SaveDataInit();
}

void SaveManagerCom::Save() {
    if (IsExitSaveFile() && SaveDataCom::isInitComplete()) SaveDataCom::Instance().Save();
}
