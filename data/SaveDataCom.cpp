/*
 * Loads, holds and saves the single SaveDataCom record, kept as sealed JSON in the ComSave file.
 * Instance() loads it on first use, and changes reach the disk through Save(), which a Batch can
 * hold back and SaveSchedule carries out later. The coin balance is the exception: it belongs to
 * SaveManager's playerConfig and is only copied into the JSON. The shared State ties these steps
 * together, and a reset drops the record so that the next Instance() loads again.
 */
#include "data/SaveDataCom.h"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>

#include "data/IOHelper.h"
#include "data/SaveManager.h"
#include "data/SaveSchedule.h"
#include "data/SaveStores.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "frame/Singleton.h"

namespace {

struct State {
    std::unique_ptr<SaveDataCom> instance;
    // True only once instance holds a loaded or default record; Save() does nothing before that.
    bool isInitComplete = false;
    std::unique_ptr<frame::util::BackedFile> file;
    // Number of Batch objects alive; batchPending notes that Save() was called while it was above
    // zero.
    int batchDepth = 0;
    bool batchPending = false;
};
State& state() {
    frame::ResetWithEngine<SaveDataCom>(engine::ResetStage::Data, &SaveDataCom::ResetForTest);
    static State s;
    return s;
}
frame::util::BackedFile& file() {
    State& s = state();
    // The handle is rebuilt when the path changes, so a new persistent data path is picked up
    // without a restart.
    if (!s.file || s.file->path() != SaveDataCom::FilePath())
        s.file = std::make_unique<frame::util::BackedFile>(SaveDataCom::FilePath());
    return *s.file;
}

using Json = nlohmann::ordered_json;

std::string DateText(ComDateTime t) {
    // Rounding down, not toward zero, keeps the time of day non-negative for dates before 1970.
    auto days = std::chrono::floor<std::chrono::days>(t);
    std::chrono::year_month_day ymd{days};
    std::chrono::hh_mm_ss hms{t - days};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

ComDateTime ParseDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char t = 0;
    // Fractions of a second and a zone, when a writer adds them, are not kept.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &t, &h, &mi, &s);
    // sscanf counts the separator as a field: 3 is a bare date, read as midnight, 6 has hours and
    // minutes, and 7 has seconds too. "2019-01-01T10" gives 5 and is refused.
    if (n < 3 || (n > 3 && n < 6) || (n > 3 && t != 'T' && t != ' '))
        throw engine::Exception("not a date-time: " + text);
    std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                    std::chrono::day{static_cast<unsigned>(d)}};
    // ok() refuses days the month lacks, such as 2019-02-30. A seconds value of 60 is let through
    // and rolls into the next minute.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) throw engine::Exception("not a date-time: " + text);
    return std::chrono::local_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} +
           std::chrono::seconds{s};
}

template <class T>
Json ToJ(const T& v) {
    return v;
}
Json ToJ(const ComDateTime& v) {
    return DateText(v);
}
Json ToJ(const Free12State& v) {
    return static_cast<int>(v);
}
template <class T>
Json ToJ(const std::optional<std::vector<T>>& v) {
    // A list that was never set is written as null and an emptied one as [], and FromJ restores
    // the same distinction.
    return v ? Json(*v) : Json(nullptr);
}

template <class T>
void FromJ(const Json& j, T& v) {
    v = j.get<T>();
}
void FromJ(const Json& j, ComDateTime& v) {
    v = ParseDate(j.get<std::string>());
}
void FromJ(const Json& j, Free12State& v) {
    v = static_cast<Free12State>(j.get<int>());
}
template <class T>
void FromJ(const Json& j, std::optional<std::vector<T>>& v) {
    if (j.is_null())
        v.reset();
    else
        v = j.get<std::vector<T>>();
}
void FromJ(const Json& j, int32_t& v) {
    // Whole numbers only, in range.
    if (!j.is_number_integer()) throw engine::Exception("not a whole number");
    v = j.get<int32_t>();
}

}  // namespace

ComDateTime SaveDataCom::Epoch() {
    return std::chrono::local_days{std::chrono::year{2019} / 1 / 1};
}

std::string SaveDataCom::DirectoryPath() {
    return engine::Application::persistentDataPath() + "/Data";
}
std::string SaveDataCom::FilePath() {
    return DirectoryPath() + "/ComSave";
}

bool SaveDataCom::isInitComplete() {
    return state().isInitComplete;
}

void SaveDataCom::SaveDataInit() {
    IOHelper::CreateDirectory(DirectoryPath());
    frame::util::BackedFile& f = file();
    // A default is written only when the backup is missing too; if just the main file is gone, the
    // backup is left for Load to use.
    const bool gone = !f.exists() && !IOHelper::IsFileExists(f.backupPath());
    // SaveStores is told before the default is written, while gone still describes the disk.
    tarnix::SaveStores::Opening(FilePath(), gone);
    if (gone) f.Write(IOHelper::Seal(GetDefaultSaveData().ToJson()));
}

SaveDataCom& SaveDataCom::Instance() {
    State& s = state();
    if (s.instance) return *s.instance;
    SaveDataInit();
    std::optional<SaveDataCom> loaded;
    // Unseal and FromJson run inside the callback, so text that can't be parsed throws within
    // Load, and loaded is set only after a full parse.
    auto result = file().Load([&](const std::string& text) { loaded = FromJson(IOHelper::Unseal(text)); });
    using Source = frame::util::BackedFile::Source;
    if (result.source == Source::None) {
        engine::Debug::LogError(
            fmt::format("SaveDataCom: {0} can't be loaded ({1}); starting from the default record",
                        FilePath(), result.error.empty() ? "missing" : result.error));
        // The default is held in memory and not written here; the file changes at the next save.
        s.instance = std::make_unique<SaveDataCom>(GetDefaultSaveData());
    } else {
        if (!result.error.empty())
            engine::Debug::LogError(
                fmt::format("SaveDataCom: {0} can't be loaded ({1}); using its last good copy", FilePath(),
                            result.error));
        // Relies on any source other than None meaning that the callback completed, since loaded
        // is dereferenced unchecked.
        s.instance = std::make_unique<SaveDataCom>(std::move(*loaded));
    }
    s.isInitComplete = true;
    return *s.instance;
}

SaveDataCom::Batch::Batch() {
    // Batches nest: with two open, any number of Save() calls lead to one save when the outer one
    // ends.
    ++state().batchDepth;
}

SaveDataCom::Batch::~Batch() {
    State& s = state();
    if (--s.batchDepth > 0 || !s.batchPending) return;
    // Cleared before saving, so a later batch without changes does not save again.
    s.batchPending = false;
    if (!s.isInitComplete || !s.instance) return;
    try {
        s.instance->Save();
    } catch (const std::exception& e) {
        // A destructor cannot pass the failure on; the record stays held and the next save writes it.
        engine::Debug::LogError(fmt::format("SaveDataCom: {0} can't be written ({1})", FilePath(), e.what()));
    }
}

void SaveDataCom::Save() {
    State& s = state();
    // Only the held instance may save; a copy or a freshly built default must not overwrite the
    // file.
    if (!s.isInitComplete || s.instance.get() != this) return;
    if (s.batchDepth > 0) {
        s.batchPending = true;
        return;
    }
    // Sealed when written, at the end of the frame, by the instance then in use.
    tarnix::SaveSchedule::Mark("ComSave", [] {
        // State is looked up again at write time instead of capturing this, because a reset may
        // have destroyed the record since; then nothing is written.
        State& st = state();
        if (st.isInitComplete && st.instance) file().Write(IOHelper::Seal(st.instance->ToJson()));
    });
}

SaveDataCom SaveDataCom::GetDefaultSaveData() {
    auto* manager = morlen::SaveManager::Instance();
    if (!manager->isOpen()) manager->Init();
    // Starting coins are granted only when the player config did not come from storage and the
    // balance is zero, so a stored player who has spent everything gets no second grant.
    if (!manager->playerCfgFromStorage() && manager->playerConfig.coins == 0) {
        manager->playerConfig.coins = StartingCoins;
        manager->SavePlayerCfg();
    }
    return SaveDataCom{};
}

void SaveDataCom::ResetForTest() {
    State& s = state();
    // Unsaved changes in the record are lost, and references from Instance() become invalid.
    s.instance.reset();
    s.isInitComplete = false;
    s.file.reset();
}

double SaveDataCom::CoinsNum() const {
    return morlen::SaveManager::Instance()->playerConfig.coins;
}

void SaveDataCom::SetCoinsNum(double value) {
    auto* manager = morlen::SaveManager::Instance();
    // Saves the player config, not this record; the CoinsNum in ComSave is refreshed the next time
    // the record is written.
    manager->playerConfig.coins = value;
    manager->SavePlayerCfg();
}

IntList* SaveDataCom::ListOf(RewardMode mode) {
    switch (mode) {
        case RewardMode::BattleReward:
            return &BattleResultRewards;
        case RewardMode::ParachuterReward:
            return &ParachuteRewards_;
        case RewardMode::TurntableReward:
            return &TurntableRewards;
        default:
            // Modes without a list give null, which callers treat as an empty list.
            return nullptr;
    }
}
const IntList* SaveDataCom::ListOf(RewardMode mode) const {
    // Casting const away lets both overloads share one switch; it only takes an address, and the
    // returned pointer is const again.
    return const_cast<SaveDataCom*>(this)->ListOf(mode);
}

void SaveDataCom::AddRewardByMode(RewardMode mode, int32_t rewardId) {
    if (IntList* list = ListOf(mode)) {
        // The list may never have been set, so it is created before the first push.
        if (!*list) list->emplace();
        (*list)->push_back(rewardId);
    }
    Save();
}

bool SaveDataCom::HasRewardByMode(RewardMode mode) const {
    const IntList* list = ListOf(mode);
    return list && *list && !(*list)->empty();
}

// Takes the oldest reward: from [7, 3] it returns 7 and leaves [3]. -1 means there was nothing to
// take, and then no save is requested.
int32_t SaveDataCom::GetRewardByMode(RewardMode mode) {
    IntList* list = ListOf(mode);
    if (!list) return -1;
    int32_t id = GetRewardWeapon(*list);
    if (id != -1) Save();
    return id;
}

int32_t SaveDataCom::GetRewardWeapon(IntList& list) {
    if (!list || list->empty()) return -1;
    int32_t id = list->front();
    list->erase(list->begin());
    return id;
}

void SaveDataCom::RemoveRewardByModel(RewardMode mode) {
    // Drops the oldest reward without returning it; an empty or unset list is left alone.
    if (IntList* list = ListOf(mode); list && *list && !(*list)->empty()) (*list)->erase((*list)->begin());
    Save();
}

std::string SaveDataCom::ToJson() const {
    // The ordered JSON type keeps insertion order, so the order of these statements and macro
    // lists is the order of keys in the file.
    Json j = Json::object();
#define SAVEDATACOM_TO(type, name, def, saves) j[#name] = ToJ(name##_);
    SAVEDATACOM_BEFORE_COINS(SAVEDATACOM_TO)
    j["CoinsNum"] = CoinsNum();
    SAVEDATACOM_AFTER_COINS(SAVEDATACOM_TO)
#undef SAVEDATACOM_TO
    j["BattleResultRewards"] = ToJ(BattleResultRewards);
    j["TurntableRewards"] = ToJ(TurntableRewards);
    j["ParachuteRewards"] = ToJ(ParachuteRewards_);
    return j.dump();
}

SaveDataCom SaveDataCom::FromJson(const std::string& text) {
    Json j = Json::parse(text);
    if (!j.is_object()) throw engine::Exception("the merge save is not a JSON object");
    // Starts from the defaults, so a key absent from an older file keeps its default value.
    // Unknown keys are ignored, and so is CoinsNum, whose real value is in the player config.
    SaveDataCom r;
    auto take = [&](const char* key, auto& field) {
        auto it = j.find(key);
        if (it == j.end()) return;
        try {
            FromJ(*it, field);
        } catch (const std::exception& e) {
            // Adds the key to the message and rethrows, so one unreadable member rejects the whole
            // text instead of yielding a half-filled record.
            throw engine::Exception(std::string("the member ") + key + " can't be read: " + e.what());
        }
    };
#define SAVEDATACOM_FROM(type, name, def, saves) take(#name, r.name##_);
    SAVEDATACOM_BEFORE_COINS(SAVEDATACOM_FROM)
    SAVEDATACOM_AFTER_COINS(SAVEDATACOM_FROM)
#undef SAVEDATACOM_FROM
    take("BattleResultRewards", r.BattleResultRewards);
    take("TurntableRewards", r.TurntableRewards);
    take("ParachuteRewards", r.ParachuteRewards_);
    return r;
}
