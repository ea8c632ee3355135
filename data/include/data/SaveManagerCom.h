// The merge mode's save at quit.
#pragma once

class SaveManagerCom {
  public:
    static bool IsExitSaveFile();
    // As SaveDataCom::SaveDataInit, logging the folder and the file first.
    static void SaveDataInit();
    // Writes the record when the file exists and the record is loaded.
    static void Save();
};
