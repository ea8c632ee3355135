// The in-match win settlement of a target-range level (its stars, score and the level's coins counted into
// the pending coins, a lottery buff's multiplier, an interstitial) and the flight of the award brought to a
// level, which feeds the view's seconds or bullets or widens the shotgun's spread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/SoundItemRecords.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/BaseShootView.h"
#include "screens/Panels.h"

// The end of an in-match settlement: an interstitial when one is loaded (its close hides `button` and runs
// `callback`; the button comes back 2 s later), else `callback` at once. Returns the button's return call.
engine::RoutineHandle SettleWithInterstitial(engine::Ref<engine::Button> button,
                                             std::function<void()> callback);

// What the in-match settlements (the win and the crown result) share besides their ending.
namespace settlement {
// A settlement panel made from its file; null when the file has no `Panel`, and then `callback` runs at once
// so that the view's settlement goes on.
template <class Panel>
Panel* Open(const std::string& path, const std::function<void()>& callback) {
    engine::GameObject* go = screens::OpenPanel(path);
    auto* panel = go ? go->GetComponentInChildren<Panel>(true) : nullptr;
    if (!panel && callback) callback();
    return panel;
}
// The level the player proxy names; 0 without the proxy.
int PlayedLevel();
void Sound(const std::string& name);
// The lottery badge's picture for a coin factor: "buff_1" for 2, "buff_2" for 3, "buff_4" for 4; the
// backpack build's art ends in "_new".
std::string BuffSprite(int factor, bool backpack);
// Shows the lottery badge with `sprite` (at its own size, when that picture loads) and plays its clip at
// `speed`; the clip's length, 0 without it.
float ShowDoubleTips(engine::GameObject* badge, const std::string& sprite,
                     const std::string& clip = "DoubleTips", float speed = 0.8f);
}  // namespace settlement

// A cubic Bezier path through four anchors, in the tweening library's order: start, end control, start
// control, end.
struct SettlePath {
    engine::Vector3 start, endControl, startControl, end;
    engine::Vector3 At(float u) const;
};

// Flies the medal icons and the bullet icons of the win settlement along their paths.
class SettleAniCtrl : public engine::Component {
  public:
    // The anchors the paths go through; at least 13.
    static constexpr int anchorCount = 13;
    std::vector<engine::Ref<engine::Transform>> pos;
    engine::Ref<engine::GameObject> go_Copper, go_Sliver, go_Gold, bullet;
    float aniTime = 0.3f;
    SettlePath ltPathCopper, ltPathSliver, mainPathStar, mainPathBullet;
    bool pathsReady = false;
    // Bullets flown so far, for the transcript and tests.
    int bulletsFlown = 0;

    void Start() override;
    void OnDestroy() override;
    // Takes the anchors' positions now (done at the first frame, or by the first flight).
    bool MakePaths();
    // The medals of the record's phase fly in; the star then flies on and `count` bullets follow, and `done`
    // runs after the last. The callback argument is not used.
    void PlayStarAni(const Zt::Data::PlayerShootParam& record, int count, std::function<void()> callback,
                     std::function<void()> done);
    void BulletAni(int count, std::function<void()> callback);

  private:
    void Fly(engine::GameObject* icon, const SettlePath& path, float seconds, bool turn,
             std::function<void()> arrived);
    std::vector<engine::Tween> tweens_;
};

class GameWinSettle : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string Path = "UnPack/SettlePanelOfWinNew";

    GameWinSettle();
    // The view's win settlement: made from its file, given the view and started with the record.
    static GameWinSettle* Open(ShootView* view, const Zt::Data::PlayerShootParam& record,
                               std::function<void()> callback);

    engine::Ref<engine::GameObject> star_1, star_2, star_3, doubleTips;
    // The small star decorations are its children, lit in order.
    engine::Ref<engine::GameObject> list;
    engine::Ref<engine::Text> currScore, acquireDollars, score;
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Button> mButton;
    engine::Ref<ShootView> view;
    // The star burst, the celebration effect made at the start, and the medal flights.
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<SettleAniCtrl> flights;
    bool isPlay1 = false, isPlay2 = false, isPlay3 = false;
    // Star bursts played, for the transcript and tests.
    int bursts = 0;
    Zt::Data::PlayerShootParam param_;
    // The coins counted into the pending coins, and the factor of a lottery buff.
    int counted = 0, factor = 1;

    // The level's coins by medal; the level is the one the player proxy names.
    static int SettleCoin(const Zt::Data::PlayerShootParam& p);
    static int SettleCoin(const tarnix::data::Level& level, Zt::Data::ShootPhase phase);

    void Awake() override;
    void OnDestroy() override;
    void SettleAniPlay(const Zt::Data::PlayerShootParam& record, std::function<void()> callback);
    void SetActiveStar(int count);
    // The lottery buff's multiplier; returns the seconds its badge plays.
    float OnDouble();
    void OnSettle(std::function<void()> callback);
    // The animation event that counts the level's coins.
    void PlayFigureAni();
    // The star events: the first sets which bursts may play by the medal, each plays its star's burst.
    void SettleAniEventCopper();
    void SettleAniEventSilver();
    void SettleAniEventGlod();
    void PlayAni(bool flag, engine::GameObject* star);
    void OnSettleStart();
    void OnScoreShow();
    void PlaySound(int sound);

  private:
    void CountTo(int from, int to, float seconds);
    int ChallengeId() const;
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
    engine::RoutineHandle buttonBack_;
    bool coinsCounted_ = false;
};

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
