#include "data/SaveManager.h"

#include <filesystem>

#include "data/Player.h"
#include "data/SaveSchedule.h"
#include "data/SaveStores.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/sound/SoundHooks.h"

namespace morlen {

std::string SaveManager::FilePath() {
    return (std::filesystem::path(engine::SaveFile::DefaultPath()).parent_path() / FileName).string();
}

void SaveManager::Init() {
    if (!file) {
        std::string path = FilePath();
        std::error_code ec;
        bool existed = std::filesystem::exists(path, ec);
        tarnix::SaveStores::Opening(path, !tarnix::SaveStores::FileOrCopyExists(path));
        file = std::make_unique<engine::SaveFile>(path, path + ".bak");
        fileGood_ = existed && !file->wasDamaged();
        backup_.reset();
        // A damaged file, or one lost between keeping its copy and writing the new one: read the copy.
        if (!fileGood_ && std::filesystem::exists(path + ".bak", ec)) {
            OpenBackup();
            // A damaged file was reported by the serializer; a lost one is reported here.
            if (backup_ && existed) engine::Debug::Log("SaveManager: reading the last good copy of " + path);
            if (backup_ && !existed)
                engine::Debug::LogError("SaveManager: " + path + " is missing; using its last good copy");
        }
        playerConfig = PlayerConfig{};
        globalConfig.DefaultValue();
        playerFromStorage_ = false;
    }
    LoadPlayerCfg();
    LoadGlobalCfg();
}

void SaveManager::OpenBackup() {
    auto copy = std::make_unique<engine::SaveFile>(FilePath() + ".bak");
    if (copy->wasDamaged() || copy->Keys().empty()) return;
    backup_ = std::move(copy);
}

template <class T>
bool SaveManager::LoadRecord(const char* key, T& into, const char* failLine) {
    try {
        into = file->Load<T>(key);
        return true;
    } catch (const std::exception& e) {
        // A record that is there but unreadable: the file is no longer a good copy to keep.
        if (file->Exists(key)) {
            fileGood_ = false;
            if (!backup_) OpenBackup();
        }
        if (backup_) {
            if (auto kept = backup_->TryLoad<T>(key)) {
                if (file->Exists(key))
                    engine::Debug::LogError(std::string(failLine) + e.what() + "; using the last good copy");
                into = *kept;
                file->Store(key, *kept);
                return true;
            }
        }
        // No record in a sound file is a new player's, not a fault: the initial record stands.
        if (!file->Exists(key) && !file->wasDamaged())
            engine::Debug::Log(std::string("SaveManager: no saved ") + key +
                               " yet; starting from the initial one");
        else
            engine::Debug::LogError(std::string(failLine) + e.what());
        return false;
    }
}

void SaveManager::LoadPlayerCfg() {
    if (!file) return;
    if (LoadRecord(PlayerKey, playerConfig, "SaveManager load data exception=")) playerFromStorage_ = true;
}

void SaveManager::LoadGlobalCfg() {
    if (!file) return;
    LoadRecord(GlobalKey, globalConfig, "SaveManager LoadGlobalData exception=");
}

void SaveManager::SavePlayerCfg() {
    if (!file) Init();
    file->Store(PlayerKey, playerConfig);
    MarkFile();
}

void SaveManager::SaveGloableCfg() {
    if (!file) Init();
    file->Store(GlobalKey, globalConfig);
    MarkFile();
}

void SaveManager::MarkFile() {
    // The record is stored now; the file is written once, at the end of the frame.
    tarnix::SaveSchedule::Mark(FileName, [] { SaveManager::Instance()->FileSync(); });
}

void SaveManager::FillSoundSwitch(Zt::Sound::SoundHooks& hooks) {
    hooks.isSoundOn = [] { return Instance()->globalConfig.isSoundOn; };
    hooks.setSoundOn = [](bool on) {
        Instance()->globalConfig.isSoundOn = on;
        Instance()->SaveGloableCfg();
    };
}

void SaveManager::FileSync() {
    if (!file) return;
    // Only a file that loaded cleanly becomes the last good copy.
    if (fileGood_) engine::KeepAsCopy(file->path(), file->path() + ".bak");
    fileGood_ = false;
    file->Sync();
    fileGood_ = true;
}

void SaveManager::InitWeaponInUse() {
    if (playerConfig.weaponInUse != 0) return;
    tarnix::Player& player = tarnix::Player::instance();
    player.InitWeaponProperData(playerConfig.updateOrderId);
    playerConfig.weaponInUse = player.GetWeaponByOrderId(playerConfig.updateOrderId);
    SavePlayerCfg();
}

void SaveManager::ResetForTest() {
    file.reset();
    backup_.reset();
    playerConfig = PlayerConfig{};
    globalConfig = GlobalConfig{};
    fileGood_ = false;
    playerFromStorage_ = false;
}

}  // namespace morlen
