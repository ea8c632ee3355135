/*
 * Turns progress numbers into what a level list and its signs need: card looks, the opening page,
 * an edge marker's place, slide times and a counter text. The functions keep no state and hand
 * back plain values instead of touching UI objects. ChallengeCardStatus supplies the status that
 * ChallengeCardLook builds on, and SignSlideRemaining scales the full time from SignSlideTime.
 */
#include "match/LevelCards.h"

#include <fmt/format.h>

#include <cmath>

// The level after the highest passed one is the current one: with maxLevel 7, level 7 is Passed, 8
// is Current and 9 is Locked.
CardStatus ChallengeCardStatus(int id, int maxLevel) {
    if (id == maxLevel + 1) return CardStatus::Current;
    return id <= maxLevel ? CardStatus::Passed : CardStatus::Locked;
}

CardLook ChallengeCardLook(int id, Zt::Protobuf::Enum_ConstraintType type, int maxLevel, int medal,
                           int fittedWeapon) {
    CardLook look;
    CardStatus status = ChallengeCardStatus(id, maxLevel);
    // The crown wins over the other looks and returns early, so background, interactable and
    // levelType keep the defaults of CardLook.
    if (medal == 5) {
        look.layout = CardLook::Layout::Crown;
        look.crownBadge = fittedWeapon == 0 ? "riflt_crown" : "shotGun_crown";
        return look;
    }
    bool time = type == Zt::Protobuf::Enum_ConstraintType::Time;
    // True for exactly the Locked levels; it picks the black variant of the weapon icon.
    bool dark = id > maxLevel + 1;
    if (time) {
        look.layout = CardLook::Layout::Time;
        look.background = status == CardStatus::Current  ? "btn_curr_time"
                          : status == CardStatus::Passed ? "btn_Pass_time"
                                                         : "btn_later_time";
        // A passed time level is shown but not played again.
        look.interactable = status == CardStatus::Current;
        return look;
    }
    look.background = status == CardStatus::Current  ? "btn_curr"
                      : status == CardStatus::Passed ? "btn_Pass"
                                                     : "btn_later";
    look.interactable = status != CardStatus::Locked;
    if (medal == 4) look.medal = "gold";
    if (medal == 3) look.medal = "silver";
    if (medal == 2) look.medal = "copper";
    // Weapons other than 0 and 2 leave levelType at its default.
    if (fittedWeapon == 2) look.levelType = dark ? "weapon_sprayer_black" : "weapon_sprayer";
    if (fittedWeapon == 0) look.levelType = dark ? "weapon_common_black" : "weapon_common";
    return look;
}

// Integer division finds the page of the current level: maxLevel 13 with k 6 gives 14 / 6 = 2. The
// test on k keeps a zero from being divided by.
int FirstPageShown(int maxLevel, int k) {
    return k < 1 ? 0 : (maxLevel + 1) / k;
}

// Only vx decides whether the marker shows; inside 0 to 1, ends excluded, it stays at its
// defaults. Offsets count from the centre: vx 1.2, vy 0.75 on 800 by 600 gives x 400, y 150 and a
// rotation of 180.
EdgeMarker EdgeMarkerAt(float vx, float vy, float width, float height) {
    EdgeMarker m;
    if (vx > 0 && vx < 1) return m;
    m.visible = true;
    m.yRotation = vx <= 0 ? 0.0f : 180.0f;
    m.x = (vx <= 0 ? -width : width) / 2;
    m.y = (vy - 0.5f) * height;
    return m;
}

float SignSlideTime(float aniLength, float ctrlAniSpeed, float animSpeedRatio) {
    float speed = ctrlAniSpeed * animSpeedRatio;
    if (speed <= 0 || aniLength <= 0) return 0;
    float t = aniLength / speed;
    // A tiny speed can overflow the division and a NaN passes the tests above; both end up as 0
    // here.
    return std::isfinite(t) ? t : 0;
}

// Scales the full slide time by the part of the way still ahead: start 0, sign 4, end 10 leaves
// 0.6 of it. Equal ends return 0, which avoids dividing by zero.
float SignSlideRemaining(float start, float sign, float end, float aniLength, float ctrlAniSpeed,
                         float animSpeedRatio) {
    if (end == start) return 0;
    return (end - sign) / (end - start) * SignSlideTime(aniLength, ctrlAniSpeed, animSpeedRatio);
}

std::string TargetCountText(int left, int total) {
    return fmt::format("{}/{}", left, total);
}
