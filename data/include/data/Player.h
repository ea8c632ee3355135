// The player of the shooting modes: joins the PlayerInfo record (kept in "player.bin", with its last good
// copy beside it) and the Morlen player configuration. Loaded at first use; every change is written back at
// once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "PlayerInfo.pb.h"
#include "data/DesignData.h"
#include "data/PlayerConfig.h"
#include "frame/Singleton.h"
#include "frame/util/BackedFile.h"

namespace tarnix {

class Player {
  public:
    // In the device's persistent root folder (PersistRoot).
    static constexpr const char* FileName = "player.bin";

    // The one player, loaded (LoadInfo) at its first use.
    static Player& instance();
    // Forget the player (the engine's reset; tests that restart).
    static void ResetForTest();
    static constexpr engine::ResetStage resetStage = engine::ResetStage::Data;

    // Player configuration.
    morlen::WeaponStateKP GetWeaponState() const;
    void SetWeaponState(morlen::WeaponStateKP state);
    int32_t GetWeaponInUseKP() const;
    void SetWeaponInUse(int32_t weaponId);
    int32_t GetMaxOrderId() const;
    bool IsWeaponInUse(int32_t weaponId) const;
    // From the stored weapon states, per weapon id.
    bool IsWeaponOwn(int32_t weaponId) const;
    int32_t GetWeaponProperty(data::PropertyOrder order) const;
    void SetWeaponProperty(data::PropertyOrder order, int32_t value);
    int32_t UpgradeingWeapon() const;
    bool IsUpgradeWeapon(int32_t weaponId) const;
    void SetCurUpgradeWeapon(int32_t orderId);
    void InitWeaponProperData(int32_t orderId);
    double coins() const;
    void SetCoins(double value);

    // The PlayerInfo record.
    int32_t hp() const { return _info.hp(); }
    void SetHp(int32_t value);
    int32_t dollars() const { return _info.dollars(); }
    void SetDollars(int32_t value);
    // A balance after a change, held to what a balance stores: a gain past the largest one saturates there
    // (and a loss past the smallest there) rather than wrapping round.
    static int32_t Saturated(int64_t balance);
    int32_t diamonds() const { return _info.diamonds(); }
    void SetDiamonds(int32_t value);
    int32_t rewardAdViews() const { return _info.rewardadviews(); }
    void SetRewardAdViews(int32_t value);
    int32_t Keys() const { return _info.keys(); }
    void SetKeys(int32_t value);
    int32_t WatchedAdCount() const { return _info.watchedadcount(); }
    void SetBpAdCount(int32_t value);
    float shotgunRangeRatio() const { return _info.shotgunrangeratio(); }
    void SetShotgunRangeRatio(float ratio);
    // The live map; after changing entries call SaveInfo so the change is kept.
    google::protobuf::Map<int32_t, data::WeaponState>& weapons() { return *_info.mutable_weapons(); }
    int32_t GetLevelRewardGainCount(int32_t levelId) const;
    void SetLevelRewardGainCount(int32_t levelId, int32_t count);
    int32_t GetFragmentCounts(int32_t weaponId) const;
    void SetFragmentCounts(int32_t weaponId, int32_t count);
    bool IsGetKey(int32_t level) const;
    int32_t GetLevelKey(int32_t level) const;
    void SetLevelKey(int32_t level, int32_t targetId);
    int32_t GetDayAdsWeapon(const std::string& dateText) const;
    bool IsRandomComplete(const std::string& dateText) const;
    void SetDayAdWeapon(const std::string& dateText, int32_t weaponId);
    void ClearInfo();
    const data::PlayerInfo& info() const { return _info; }

    // Design data.
    const data::GamePredata& predata() const;
    std::vector<int32_t> GetWeaponList() const;
    int32_t GetWeaponByOrderId(int32_t orderId) const;
    std::vector<int32_t> GetMaxPropertyIDs(int32_t weaponId) const;
    int32_t FindMaxGrade(int32_t baseProperId) const;
    const data::Weapon* GetCommonWeaponByOriginalId(int32_t originalId) const;
    int32_t SetDefaultWeaponDirectly(data::WeaponType weaponType);
    // Records the weapon as owned in the stored weapon states, saves, and reports the acquisition.
    void SetWeaponOwn(int32_t weaponId);
    // The same without saving or reporting, for a payment that saves once (false: no such design weapon).
    bool MarkWeaponOwn(int32_t weaponId);
    // The weapon in use for the type, from the record's weaponsInUse map; -1 when the type has none.
    int32_t GetWeaponInUse(data::WeaponType type) const;
    // A locked weapon becomes one for sale; an owned one stays owned.
    void SetWeaponInStock(int32_t weaponId);
    bool IsWeaponInactive(int32_t weaponId) const;
    // The record itself, for a payment that changes several values and saves once (SaveInfo).
    data::PlayerInfo& mutableInfo() { return _info; }

    // Start-up and files.
    void InItData();
    // Stores the player configuration and writes "player.bin".
    void SaveInfo();
    void LoadInfo();
    const std::string& persistFile() const { return _persistFile; }

    const std::vector<data::PropertyOrder> list{data::First, data::Second, data::Third, data::Fourth};

  private:
    friend class ::Singleton<Player>;
    Player();
    std::shared_ptr<DesignData> design() const;
    void SetCurrency(int32_t oldValue, int32_t newValue, const std::string& type, const std::string& reason);
    void SavePersist();

    std::string _persistFile;
    data::PlayerInfo _info;
    frame::util::BackedFile file_;
    // LoadInfo ran for this object (at the first use).
    bool loaded_ = false;
    // The design data behind the last predata() reference.
    mutable std::shared_ptr<DesignData> held_;
};

}  // namespace tarnix
