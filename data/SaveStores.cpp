/*
 * Loads and resets the player's stores together, and reports a save file that is gone along with
 * its ".bak" copy. SaveManager::Init calls Opening before it makes its SaveFile; the first call
 * records which progress files exist, and later calls are judged by that record. The record and
 * the paths already reported share one static RunState, which ForgetAll clears.
 */
#include "data/SaveStores.h"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "data/LocalIOManager.h"
#include "data/PersistRoot.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/Debug.h"
#include "frame/crypto/Crypto.h"
#include "frame/crypto/UniqueGUID.h"

namespace tarnix {

namespace {
struct RunState {
    // Unset means that no store has opened yet; set but empty means that the first Opening found
    // no progress file.
    std::optional<std::set<std::string>> presentAtStart;
    std::set<std::string> reported;
};
RunState& run() {
    static RunState r;
    return r;
}

// The files whose presence shows a player who has played (the device's own "usr.bin" does not).
std::vector<std::string> ProgressFiles() {
    return {(std::filesystem::path(PersistRoot::Path()) / Player::FileName).string(),
            morlen::SaveManager::FilePath(), SaveDataCom::FilePath()};
}
}  // namespace

void SaveStores::Load() {
    morlen::SaveManager::Instance()->Init();
    Player::instance();
}

void SaveStores::ForgetAll() {
    Player::ResetForTest();
    SaveDataCom::ResetForTest();
    morlen::SaveManager::Instance()->ResetForTest();
    Zt::Data::LocalIOManager::ResetForTest();
    Crypto::ResetForTest();
    UniqueGUID::ResetForTest();
    run() = RunState{};
}

bool SaveStores::FileOrCopyExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) || std::filesystem::exists(path + ".bak", ec);
}

void SaveStores::Opening(const std::string& path, bool goneWithCopy) {
    RunState& r = run();
    // Taken once per run: files written later would make a new player look like an existing one.
    if (!r.presentAtStart) {
        r.presentAtStart.emplace();
        for (const std::string& f : ProgressFiles())
            if (FileOrCopyExists(f)) r.presentAtStart->insert(f);
    }
    if (!goneWithCopy || r.reported.count(path)) return;
    for (const std::string& other : *r.presentAtStart) {
        // A file present at the first call may vanish later, so a path can't serve as evidence for
        // its own loss.
        if (other == path) continue;
        r.reported.insert(path);
        engine::Debug::LogError("SaveStores: lost progress: " + path +
                                " and its last good copy are gone while the other save files show an "
                                "existing player; it starts fresh");
        return;
    }
}

}  // namespace tarnix
