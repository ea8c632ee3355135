// The Morlen save manager: the player and global configurations in "MorlenData.bin", written whole on every
// save. The file's last good copy lies beside it and stands in for a damaged file.
#pragma once

#include <memory>
#include <string>

#include "data/GlobalConfig.h"
#include "data/PlayerConfig.h"
#include "engine/SaveFile.h"
#include "frame/MorlenSingleton.h"
#include "frame/sound/SoundHooks.h"

namespace morlen {

class SaveManager : public MorlenSingleton<SaveManager> {
  public:
    static constexpr const char* FileName = "MorlenData.bin";
    static constexpr engine::ResetStage resetStage = engine::ResetStage::Data;
    static constexpr const char* PlayerKey = "SaveVO";
    static constexpr const char* GlobalKey = "GlobalConfig";

    // In the serializer's folder: the persistent data folder.
    static std::string FilePath();

    void Init();
    void LoadPlayerCfg();
    void LoadGlobalCfg();
    // Store the record and write the whole file: at once outside a frame (write failures reach the caller),
    // else once at the end of the frame.
    void SavePlayerCfg();
    void SaveGloableCfg();
    void FileSync();
    void InitWeaponInUse();

    // True once a player record came from storage this run (false on a fresh install or an unreadable file).
    bool playerCfgFromStorage() const { return playerFromStorage_; }
    bool isOpen() const { return file != nullptr; }

    // Drops the open file and the records (tests and engine resets).
    void ResetForTest();

    // Makes the sound service's on switch the stored global configuration's isSoundOn: read as it stands,
    // stored at once when switched. Without it the service keeps its switch in memory.
    static void FillSoundSwitch(Zt::Sound::SoundHooks& hooks);

    std::unique_ptr<engine::SaveFile> file;
    PlayerConfig playerConfig;
    GlobalConfig globalConfig;

  private:
    template <class T>
    bool LoadRecord(const char* key, T& into, const char* failLine);
    void OpenBackup();
    void MarkFile();

    std::unique_ptr<engine::SaveFile> backup_;
    // The file on storage is good, so a save may turn it into the last good copy.
    bool fileGood_ = false;
    bool playerFromStorage_ = false;
};

}  // namespace morlen
