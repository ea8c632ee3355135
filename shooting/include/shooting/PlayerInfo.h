// The shooting player's state during one match: equipment, weapon in use, HP, clip, shots and the item
// effects in force.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProItemEffect.h"
#include "match/Statistic.h"
#include "shooting/ShootData.h"
#include "shooting/ShootingTypes.h"

using Enum_EffectType = Zt::Protobuf::Enum_EffectType;
using Enum_ConstraintType = Zt::Protobuf::Enum_ConstraintType;

class PlayerInfo {
  public:
    // The largest int, so adding even one to it overflows; test for it before doing arithmetic.
    static constexpr int Unlimited = INT_MAX;

    int arm_id = 0, bow_id = 0, crosshair_id = 0;
    int maxRoundIndex = 0;
    int arrow_id = 0;
    int choosenFieldID = 0;
    int initedArrowCnt = 0;
    int initedSecord = 0;
    Hand curHand = Hand::RightHand;
    GameMode mode = GameMode::Play;
    GameType gameType = GameType::TargetPractice;
    // Created with the player, because curShoot and setCurShoot use it without a null test; it
    // must not be set to null.
    std::shared_ptr<Statistic> roundRecorder = std::make_shared<Statistic>();
    int curRound = 0;
    int curArrow = 0;
    int curScore = 0, combo = 0, headShot = 0, kill = 0;
    int keyTargetId = -1;
    bool dropKey = false;
    int MaxHp = 100, curHp = 100;
    bool isInfiniteCartridge = false;
    int bulletsInClip = 0;
    int currClipCapcity = 0;
    Enum_ConstraintType ConstraintType = Enum_ConstraintType::Count;
    float ArrowSpeedFactor = 0;

    static std::shared_ptr<PlayerInfo> CreateSimulate(int arm_id, int bow_id, int crosshair_id, int arrow_id,
                                                      int choosenFieldID, Hand hand, GameMode mode,
                                                      GameType paramsGameType,
                                                      const Zt::Protobuf::ProChallengeData& challenge,
                                                      GameType gameType);
    static int GetWeaponClip(int weaponID);

    // Returns a reference to the stored weapon, so a caller that keeps it sees later changes.
    const tarnix::data::Weapon& weapon() const { return _weapon; }
    void setWeapon(const tarnix::data::Weapon& w);
    WeaponType weaponType() const { return _weapon.weapontype(); }

    // The current shot lives in the recorder and has no field here, so replacing roundRecorder
    // also changes what this returns.
    std::shared_ptr<ShootData> curShoot() const { return roundRecorder->getCurRound(); }
    void setCurShoot(std::shared_ptr<ShootData> shot) { roundRecorder->addRound(std::move(shot)); }
    std::shared_ptr<ShootResult> getFinalShoot() const;

    // Damage may take HP below zero and still count: 5 HP minus 8 gives -3, which is dead.
    bool isDie() const { return curHp < 1; }
    void AddHpValue(int n);
    int AddHpPercent(float rate);

    void OnWeaponChanged();
    void ResetBulletsClip() { bulletsInClip = currClipCapcity; }
    // Sets the capacity as well as the count. With 3 of 6 left, a call with 8 gives 8 of 8, and
    // later resets refill to 8.
    void ModifyBulletsClip(int n) { bulletsInClip = currClipCapcity = n; }
    void AddBulletsClip(float percent);
    // Counts one shot fired and one bullet gone. The clip is not tested here, so a call at 0
    // leaves -1; callers check first.
    void CostBullet() {
        ++curArrow;
        --bulletsInClip;
    }

    int getItemEffectValue(Enum_EffectType type) const;
    float DrawBowSpeed() const;
    float ArrowSpeed() const;
    float WindPowerRate() const;
    void SimulateEquip();

  private:
    tarnix::data::Weapon _weapon;
    // One effect type can hold several records. Const methods have to look types up with find or
    // at, as operator[] would insert an empty entry and does not compile there.
    std::map<Enum_EffectType, std::vector<std::shared_ptr<Zt::Protobuf::ProItemEffect>>> applied;
};
