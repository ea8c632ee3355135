/*
 * Tracks the ammunition of a challenge and writes it to two displays: the shotgun text reads
 * "clip/reserve", the rifle text is one number of bullets left. OnInit has to come first, since it
 * sets the total and clip size from which the shot, weapon change, refill and reward calls compute
 * their texts. Time-limited challenges show no reserve and switch on the unlimited markers
 * instead.
 */
#include "shooting/weapons/MagazineClipController.h"

#include <algorithm>

#include "engine/Debug.h"
#include "shooting/PlayerInfo.h"

namespace {

std::string Format2(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

void MagazineClipController::ShotgunText(const std::string& t) {
    if (text_shotGun) text_shotGun->setText(t);
}
void MagazineClipController::RifleText(const std::string& t) {
    if (text_Rifle) text_Rifle->setText(t);
}

void MagazineClipController::SetRifleIcon(int weaponId) {
    if (!bulletsRifle) return;
    // Ids 30 and 39 get the arrow sprite, other ids the bullet sprite. The resize comes after the
    // swap because the native size is that of the current sprite.
    bulletsRifle->setSprite(weaponId == 30 || weaponId == 39 ? arrows.get() : bullets.get());
    bulletsRifle->SetNativeSize();
}

void MagazineClipController::OnInit(const Zt::Protobuf::ProChallengeData& challenge, WeaponType type,
                                    int weaponInUse, int clipCapacity) {
    challenge_Cfg = challenge;
    currType = type;
    curr_Weapon = weaponInUse;
    clipCapcity = clipCapacity;
    // A time-limited challenge has no bullet limit, so INT_MAX takes the place of a configured
    // total.
    toatlBullets = TimeLimited() ? INT_MAX : challenge.ConstraintValue;
    remainingBullets = toatlBullets - clipCapcity;
    bulletsInClip = clipCapcity;
    if (type == tarnix::data::Shotgun) {
        if (shotGunBullets) shotGunBullets->SetActive(true);
    } else if (type == tarnix::data::Riflt) {
        if (rifleBullets) rifleBullets->SetActive(true);
    } else {
        engine::Debug::Log("can not found this type of weapon");
    }
    if (TimeLimited()) {
        ShotgunText(std::to_string(clipCapcity) + "/");
        RifleText("");
        if (shotgunUnlimited) shotgunUnlimited->SetActive(true);
        if (rifleUnlimited) rifleUnlimited->SetActive(true);
        return;
    }
    // With 5 bullets and a clip of 8 the reserve comes to -3 and is raised to 0, so the text reads
    // "5/0". With 20 bullets it reads "8/12".
    if (remainingBullets < 1) remainingBullets = 0;
    ShotgunText(Format2(std::min(clipCapcity, toatlBullets), remainingBullets));
    RifleText(std::to_string(toatlBullets));
    if (shotgunUnlimited) shotgunUnlimited->SetActive(false);
    if (rifleUnlimited) rifleUnlimited->SetActive(false);
    SetRifleIcon(curr_Weapon);
}

void MagazineClipController::ShowCurrBullets(int count, int inClip) {
    bulletsInClip = inClip;
    if (TimeLimited()) {
        ShotgunText(std::to_string(clipCapcity) + "/");
        RifleText("");
        return;
    }
    // The reserve is left alone by a shot. The rifle figure is total minus count: 20 bullets after
    // 3 shots show 17.
    ShotgunText(Format2(inClip, remainingBullets));
    RifleText(std::to_string(toatlBullets - count));
}

void MagazineClipController::OnChangeWeapon(int weaponId, int clipCapacity, const PlayerInfo& player) {
    preWeapon = curr_Weapon;
    curr_Weapon = weaponId;
    clipCapcity = clipCapacity;
    // Bullets left are the total minus curArrow. With 20 in total, curArrow 15 and a clip of 8, 5
    // are left and the text is "5/0"; with curArrow 6, 14 are left and it is "8/6".
    if (currType == tarnix::data::Shotgun) {
        if (TimeLimited()) {
            ShotgunText(std::to_string(clipCapcity) + "/");
        } else if (toatlBullets - player.curArrow < clipCapcity) {
            remainingBullets = 0;
            ShotgunText(Format2(toatlBullets - player.curArrow, 0));
        } else {
            remainingBullets = toatlBullets - player.curArrow - clipCapcity;
            ShotgunText(Format2(clipCapcity, remainingBullets));
        }
    } else if (currType == tarnix::data::Riflt) {
        SetRifleIcon(weaponId);
    }
}

void MagazineClipController::OnFillBullets(int inClip, int grantedArrows, const PlayerInfo& player) {
    bulletsInClip = inClip;
    // Recomputed from grantedArrows, not from toatlBullets: 20 granted, curArrow 6 and 8 in the
    // clip leave 6.
    remainingBullets = grantedArrows - player.curArrow - inClip;
    if (TimeLimited()) {
        ShotgunText(std::to_string(inClip) + "/");
        if (shotgunUnlimited) shotgunUnlimited->SetActive(true);
        return;
    }
    if (remainingBullets < 0) engine::Debug::Log("The current cartridge margin is negative");
    ShotgunText(Format2(inClip, remainingBullets));
}

// The reward goes to the reserve, not into the clip: "6/4" plus 3 becomes "6/7". The raised total
// is returned.
int MagazineClipController::OnRewardBulltes(int count, const PlayerInfo& currentPlayer) {
    toatlBullets += count;
    remainingBullets += count;
    ShotgunText(Format2(bulletsInClip, remainingBullets));
    RifleText(std::to_string(toatlBullets - currentPlayer.curArrow));
    return toatlBullets;
}
