// The flight of the award brought to a level, which feeds the view's seconds or bullets or widens the
// shotgun's spread.
#pragma once

#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ShootView;
class CrosshairObject;

// The award brought to a level, flying from its card to what it feeds.
class AwardInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goBall, mark;
    engine::Ref<engine::Text> awardInfo;
    engine::Ref<engine::Image> awardLogo;
    engine::Ref<ShootView> shootView;
    // Where each kind of award flies: the level timer, the bullet counter, the crosshair.
    engine::Ref<engine::GameObject> countDownPos, bulletPos, crosshairPos;
    // The logo of each kind of award, and the wider crosshair's ring and point.
    engine::Ref<engine::Sprite> awardBullet, awardRanage, awardTime, crosshairCircle, crosshairPoint;
    engine::Ref<CrosshairObject> crosshairObj;
    tarnix::data::WeaponType type = tarnix::data::Riflt;
    bool crossHairReplaced = false, arrived = false;
    // The award was shown in this match: a second call only clears the table.
    bool isEnter = false;

    // The flight times of a time, bullet and spread award.
    static float FlightTime(bool timedLevel, tarnix::data::WeaponType type);
    // Starts the flight of `value` toward `target` for the level `challenge`.
    void PlayAni(int value, float flightTime, engine::Vector3 target,
                 const Zt::Protobuf::ProChallengeData& challenge);
    // The level's award, if one was taken on its card: shown and sent on its flight, once a match.
    bool CheckCurrAward(const Zt::Protobuf::ProChallengeData& challenge, tarnix::data::WeaponType fitted);
    // The crosshair's renderers named for its ring take the ring, the others the point.
    void ReplaceCrossHair();
    void OnDestroy() override;

  private:
    void Arrive(int value, bool timedLevel);
    std::vector<engine::Tween> tweens_;
};
