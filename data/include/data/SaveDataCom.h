// The merge mode's save record, kept in "<persistent>/Data/ComSave" (JSON, AES, Base64) with its last good
// copy beside it. Loaded at the first access and kept for the run; each saving setter writes the whole file.
// The coin balance is the Morlen player configuration's: the file's copy is written for older readers and
// never read.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "frame/util/BackedFile.h"

enum class Free12State : int { None = 0, GetQualified = 1, GetWeapons = 2 };
enum class RewardMode : int {
    BattleReward = 0,
    ParachuterReward = 1,
    TurntableReward = 2,
    Free12Weapons = 3,
    FreeReward = 4,
    Max = 5
};

// A local date and time without a zone, stored as "2019-01-01T00:00:00".
using ComDateTime = std::chrono::local_seconds;
using IntList = std::optional<std::vector<int32_t>>;
using DoubleList = std::optional<std::vector<double>>;

// type, name, default, whether the setter saves; in the file's member order around CoinsNum.
#define SAVEDATACOM_BEFORE_COINS(X)                                   \
    X(bool, MuteBgm, false, true)                                     \
    X(bool, MuteEffect, false, true)                                  \
    X(float, BgmVolume, 1.0f, true)                                   \
    X(float, EffectVolume, 1.0f, true)                                \
    X(IntList, AchievementNumList, std::nullopt, false)               \
    X(IntList, AchievementGetList, std::nullopt, false)               \
    X(IntList, SpaceUseList, std::nullopt, false)                     \
    X(DoubleList, BeiList, std::nullopt, false)                       \
    X(ComDateTime, LastSignInDay, SaveDataCom::Epoch(), true)         \
    X(ComDateTime, LastGetVideoRewardDay, SaveDataCom::Epoch(), true) \
    X(ComDateTime, LastGetMergeRewardDay, SaveDataCom::Epoch(), true) \
    X(ComDateTime, LastOpenGameTime, SaveDataCom::Epoch(), true)      \
    X(bool, HaveGetMergeReward, false, true)                          \
    X(bool, HaveGetWatchAdReward, false, true)                        \
    X(bool, HaveComputeEnterGame, false, true)                        \
    X(int32_t, SignInTimes, 0, true)                                  \
    X(int32_t, DiamondNum, 100, true)

#define SAVEDATACOM_AFTER_COINS(X)                                 \
    X(int32_t, PlayerCon, 10, true)                                \
    X(int32_t, PassedLevelID, 0, true)                             \
    X(int32_t, MaxGunLevel, 1, true)                               \
    X(int32_t, WatchAdTimes, 0, true)                              \
    X(int32_t, MergeTimes, 0, true)                                \
    X(float, speed, 1.0f, true)                                    \
    X(float, income, 1.0f, true)                                   \
    X(int32_t, Card1Level, 1, true)                                \
    X(int32_t, Card2Level, 1, true)                                \
    X(float, LastSpeedTime, 0.0f, true)                            \
    X(float, LastIncomeTime, 0.0f, true)                           \
    X(int32_t, NeedSendGunNum, 0, true)                            \
    X(int32_t, NowRandomGun, 1, true)                              \
    X(int32_t, SelectGun, 1, true)                                 \
    X(int32_t, TurntableFreeAdCount, 0, true)                      \
    X(int32_t, LastFreeCountUpdateTime, 0, true)                   \
    X(int32_t, ParachuteShowTime, 0, true)                         \
    X(int32_t, DayGetCount, 0, true)                               \
    X(int32_t, lastGet12WeaponsTime, 0, true)                      \
    X(Free12State, frew12State, Free12State::None, true)           \
    X(int32_t, FreeAddCount, 12, true)                             \
    X(ComDateTime, lastGetFreeGunTime, SaveDataCom::Epoch(), true) \
    X(double, LastCommentTime, 0.0, true)                          \
    X(bool, IsCoomentSuccess, false, true)                         \
    X(int32_t, CommentLevelIndex, 8, true)                         \
    X(int32_t, GuideStep, 1, true)

class SaveDataCom {
  public:
    static constexpr int MaxSpaceNumber = 12;
    static constexpr int MaxPlayerCon = 10;
    static constexpr int NeedPassLevelID = 5;
    static constexpr int MaxFreeAddCount = 12;
    static constexpr double StartingCoins = 20000;

    static ComDateTime Epoch();

    // The record, loaded on the first access. A damaged file is reported once and the last good copy, else
    // the default record, stands in; the damaged file is only replaced by the next save.
    static SaveDataCom& Instance();
    static bool isInitComplete();
    // Ensures the folder; a missing file is written with the default record.
    static void SaveDataInit();
    static std::string DirectoryPath();
    static std::string FilePath();
    // Writes the record when it is loaded; write failures reach the caller. Inside a Batch the write waits
    // for the batch's end.
    void Save();
    // Holds the record's saves while it lives and writes once at its end when any was asked for, so that a
    // payment and what it pays for reach the file in one write. Batches nest; the outermost one writes.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // A new record with the defaults. On a fresh install (no player configuration on storage) the starting
    // coins go to the player configuration; an existing balance is never reset.
    static SaveDataCom GetDefaultSaveData();
    // Forget the loaded record (tests, host restarts).
    static void ResetForTest();

#define SAVEDATACOM_ACCESSORS(type, name, def, saves) \
    const type& name() const {                        \
        return name##_;                               \
    }                                                 \
    void Set##name(type value) {                      \
        name##_ = std::move(value);                   \
        if (saves) Save();                            \
    }
    SAVEDATACOM_BEFORE_COINS(SAVEDATACOM_ACCESSORS)
    SAVEDATACOM_AFTER_COINS(SAVEDATACOM_ACCESSORS)
#undef SAVEDATACOM_ACCESSORS

    // The Morlen player configuration's coins.
    double CoinsNum() const;
    // Sets the configuration's coins and saves the Morlen file.
    void SetCoinsNum(double value);

    IntList BattleResultRewards;
    IntList TurntableRewards;

    void AddRewardByMode(RewardMode mode, int32_t rewardId);
    bool HasRewardByMode(RewardMode mode) const;
    int32_t GetRewardByMode(RewardMode mode);
    static int32_t GetRewardWeapon(IntList& list);
    void RemoveRewardByModel(RewardMode mode);
    const IntList& ParachuteRewards() const {
        return ParachuteRewards_;
    }

    // The file's JSON text (no indentation, members in declaration order) and back. FromJson raises on JSON
    // that is not the record; the coin member is ignored.
    std::string ToJson() const;
    static SaveDataCom FromJson(const std::string& text);

  private:
    IntList* ListOf(RewardMode mode);
    const IntList* ListOf(RewardMode mode) const;

#define SAVEDATACOM_FIELD(type, name, def, saves) type name##_ = def;
    SAVEDATACOM_BEFORE_COINS(SAVEDATACOM_FIELD)
    SAVEDATACOM_AFTER_COINS(SAVEDATACOM_FIELD)
#undef SAVEDATACOM_FIELD
    // Kept across restarts, beside the other two lists.
    IntList ParachuteRewards_;
};
