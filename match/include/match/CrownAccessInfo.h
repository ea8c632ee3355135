// The in-match crown indicator of a crown level: a heart on rifle levels, lost when the protected target
// dies; an energy bar on shotgun levels, filled by collected energy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"

class ShootView;
class PlayerInfo;

class CrownAccessInfo : public engine::Component {
  public:
    int energyCount = 0, crownPower = 0;
    engine::Ref<engine::GameObject> go_heart, go_heart_red, go_heart_gray, go_energy, energyParent;
    engine::Ref<engine::Animation> ani;
    bool isDie = false;
    tarnix::data::WeaponType weapon = tarnix::data::Riflt;

    // Sets the indicator up for the level; returns the level's fitted weapon.
    tarnix::data::WeaponType Init(const tarnix::data::Level& level);
    // The indicator under the match view: shown and set up on a crown level, hidden on any other. Null when
    // the view has none or the level no crown.
    static CrownAccessInfo* ShowFor(engine::Component& view, const Zt::Protobuf::ProChallengeData& challenge);
    // After a shot: the match's indicator, when one shows, hears of it.
    static void ShotFinished(const PlayerInfo& player, bool isBelleDie);
    // After every shot: a rifle level's heart breaks once when the protected target died.
    void OnShootFinished(const PlayerInfo* player, tarnix::data::WeaponType type, bool isBelleDie);
    // A floating energy word reached the bar: the icon flies onto the next cell, which fills.
    void PlayFlyAnimation(ShootView* view, const PlayerInfo* player, engine::GameObject* icon);
    void OnDestroy() override;

  private:
    void FillCell(int index);
    std::vector<engine::Tween> tweens_;
};
