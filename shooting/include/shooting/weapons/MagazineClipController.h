/*
 * Keeps the bullet counts of a challenge and the widgets that show them, with separate objects and
 * texts for rifle and shotgun. OnInit takes the challenge and the first weapon, and the other
 * public methods take the later changes of count, weapon and clip.
 */
#pragma once

#include <string>

#include "config/records/ProChallengeData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shooting/ShootingTypes.h"

// A forward declaration is enough here, since PlayerInfo is used only by reference.
class PlayerInfo;

// The magazine counters of a challenge.

class MagazineClipController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> rifleBullets, shotGunBullets;
    engine::Ref<engine::Text> text_Rifle, text_shotGun;
    int toatlBullets = 0;
    // Held by value, so the constraint can still be read after the reference given to OnInit has
    // gone.
    Zt::Protobuf::ProChallengeData challenge_Cfg;
    WeaponType currType = tarnix::data::Riflt;
    int clipCapcity = 0, remainingBullets = 0, curr_Weapon = 0, preWeapon = 0;
    engine::Ref<engine::GameObject> shotgunUnlimited, rifleUnlimited;
    int bulletsInClip = 0;
    engine::Ref<engine::Image> bulletsRifle;
    engine::Ref<engine::Sprite> bullets, arrows;

    void OnInit(const Zt::Protobuf::ProChallengeData& challenge, WeaponType type, int weaponInUse,
                int clipCapacity);
    void ShowCurrBullets(int count, int inClip);
    void OnChangeWeapon(int weaponId, int clipCapacity, const PlayerInfo& player);
    void OnFillBullets(int inClip, int grantedArrows, const PlayerInfo& player);
    int OnRewardBulltes(int count, const PlayerInfo& currentPlayer);

  private:
    // True for the Time constraint alone; the answer follows whatever challenge_Cfg holds at the
    // moment of the call.
    bool TimeLimited() const {
        return challenge_Cfg.ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
    }
    void SetRifleIcon(int weaponId);
    void ShotgunText(const std::string& t);
    void RifleText(const std::string& t);
};
