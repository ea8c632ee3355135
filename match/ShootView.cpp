/*
 * Runs the visible side of a range match: it loads targets, wind, shooter and widgets, turns
 * touches into shots and shows score, clock, waves and settlement. Live or replayed touches pass
 * through AimBegin, AimMove and AimRelease, which take state_ from Ready to Drawing and, by fire,
 * to Flying; OnShotLanded makes it Landed and the mediator's NewRoundStart makes it Ready again.
 * State::Over shuts out aiming. In levels of several rounds, readyForRoundStart marks a round
 * whose targets wait for the player's aim. DragProcessor::IsActivated is a shared gate, so code
 * that closes it during a refill must arrange its reopening.
 */
#include "match/ShootView.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "battle/FightFloatingWordContrl.h"
#include "battle/ObstacleInfo.h"
#include "config/DataServiceCfgs.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "economy/RewardInfoContrl.h"
#include "economy/RewardRandomInfo.h"
#include "economy/WeaponSystermEnter.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "frame/Game.h"
#include "frame/ObjectPool.h"
#include "frame/core/HostFacade.h"
#include "frame/input/DragProcessor.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/SoundManager.h"
#include "match/AwardInfo.h"
#include "match/CountDownStart.h"
#include "match/CountdownSettlement.h"
#include "match/CrownAccessInfo.h"
#include "match/CrownSettlementPanel.h"
#include "match/GameWinSettle.h"
#include "match/MedalThresholds.h"
#include "match/ShootMediator.h"
#include "match/ShootSight.h"
#include "match/SimulateTouchInput.h"
#include "match/TargetStateContrlUI.h"
#include "match/UIShootResult.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"
#include "screens/ChallengeItem.h"
#include "screens/ChallengeManager.h"
#include "screens/ChallengeView.h"
#include "screens/ChangeUIColor.h"
#include "screens/ChartsPanel.h"
#include "screens/EnterViewPanel.h"
#include "screens/FrameAnim.h"
#include "screens/FullScreenAdapter.h"
#include "screens/LevelKeyInfo.h"
#include "screens/LevelProgressInfo.h"
#include "screens/SequentialFrameAnimation.h"
#include "screens/TouchTipsManager.h"
#include "screens/UIManager.h"
#include "services/RangersAppLog.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/UIWind_Indicator.h"
#include "shooting/WindManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArrowCountInfo.h"
#include "shooting/weapons/MagazineClipController.h"
#include "targets/FieldManager.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetAudioPool.h"
#include "targets/TargetController.h"
#include "targets/TargetEffectObject.h"
#include "targets/TargetFx.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetShadow.h"
#include "targets/TargetSources.h"

namespace {

std::string Point(engine::Vector3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string Screen(engine::Vector2 v) {
    return fmt::format("({:.0f}, {:.0f})", v.x, v.y);
}

const char* KindOf(const TargetObject& t) {
    // The mark flag is tested before the controller. A target without a controller counts as type
    // None and is told apart by isRealTarget alone.
    if (t.isDistanceMark) return "mark";
    auto* ctrl = t.targetCtrl();
    switch (ctrl ? ctrl->TcType : ObstacleType::None) {
        case ObstacleType::None:
            return t.isRealTarget ? "target" : "scenery";
        case ObstacleType::Bee:
            return "bee";
        case ObstacleType::OilDrum:
            return "oildrum";
        default:
            return "obstacle";
    }
}

Zt::Protobuf::ProVec2 Flat(engine::Vector2 v) {
    Zt::Protobuf::ProVec2 p;
    p.x = v.x;
    p.y = v.y;
    return p;
}

const char* WeaponName(tarnix::data::WeaponType t) {
    switch (t) {
        case tarnix::data::Bow:
            return "bow";
        case tarnix::data::Riflt:
            return "rifle";
        case tarnix::data::Shotgun:
            return "shotgun";
        case tarnix::data::Crossbow:
            return "crossbow";
        case tarnix::data::Machinegun:
            return "machine gun";
        default:
            return "weapon";
    }
}

// What the ring widget shows now: its miss, its score or its combo.
std::string RingShown(const UIShootResult* ring) {
    if (!ring) return "nothing (no widget)";
    // A hidden label may still hold its old text, so only a label active in the scene counts as
    // shown.
    auto shownText = [](const engine::Text* t) {
        return t && t->gameObject().activeInHierarchy() ? t->text() : std::string();
    };
    // The order matters: the combo is reported first, then a miss, and the plain score only if
    // neither is visible.
    if (ring->combo && ring->combo->activeSelf())
        return fmt::format("\"{}\" \"{}\"", shownText(ring->comboCount), shownText(ring->comboScore));
    if (const auto miss = shownText(ring->txt_Miss_Result); !miss.empty()) return "\"" + miss + "\"";
    return "\"" + shownText(ring->txt_Result_Common) + "\"";
}

std::string MagazineShown(const MagazineClipController& m) {
    // The widget has one label for the shotgun and one for the other weapons; only the one that
    // fits the current type is read.
    const bool shotgun = m.currType == tarnix::data::Shotgun;
    const engine::Text* t = shotgun ? m.text_shotGun.get() : m.text_Rifle.get();
    return "\"" + (t ? t->text() : std::string()) + "\"";
}

}  // namespace

ShootView::ShootView() = default;
ShootView::~ShootView() = default;

// The finger is recorded here unless the shooter records it itself.
Zt::Record::WatchMatchExporter* ShootView::recorder() const {
    PlayerInfo* p = player();
    if (!mMediator || !mMediator->wmExporter || !p || p->mode != GameMode::Play) return nullptr;
    // If both recorded the finger, each touch would stand twice in the record and a replay would
    // draw twice.
    if (shooter_ && shooter_->recorder) return nullptr;
    return mMediator->wmExporter;
}

Zt::Record::WatchMatchExporter* ShootView::matchRecorder() const {
    // Unlike recorder(), this ignores who records the touches. It serves what only the view knows,
    // such as the pause button and the screen track.
    PlayerInfo* p = player();
    return mMediator && p && p->mode == GameMode::Play ? mMediator->wmExporter : nullptr;
}

void ShootView::ShowObstacleCue(const std::string& name, TargetObject* target, std::function<void()> then) {
    tarnix::TargetController* ctrl = target ? target->targetCtrl() : nullptr;
    // Without its card (or its controller) the cue is left out: the shooter must not wait for it.
    if (!obstacleInfo || !ctrl) {
        // The continuation must run on every path, because the caller hangs the rest of its
        // sequence on it.
        if (then) then();
        return;
    }
    engine::Debug::Log("match: the obstacle cue for " + name);
    obstacleInfo->gameObject().SetActive(true);
    obstacleInfo->ShowObstacleCue(name, ctrl, std::move(then));
}

void ShootView::OnPause(bool paused) {
    // Compared with paused_, so only the change into a pause is recorded; a repeated call with the
    // same value leaves no second entry.
    if (paused && !paused_)
        if (auto* rec = matchRecorder()) rec->BtnRecord(Zt::Protobuf::ProBtnEnum::BTN_PAUSE);
    if (paused != paused_ && mMediator &&
        mMediator->challenge().ConstraintType == Enum_ConstraintType::Time) {
        // The start count-down holds with the clock.
        for (auto* t : {&m_ani, &m_ctrlDelayCall}) {
            // A handle is empty if its animation was never started, for instance when the pause
            // comes before the count-down.
            if (!*t) continue;
            if (paused)
                t->Pause();
            else
                t->Play();
        }
        if (countDownstart) countDownstart->PauseAni(paused);
        engine::Debug::Log(fmt::format("match: {}, the clock at {}", paused ? "paused" : "resumed",
                                       countDown.text.empty() ? "--:--" : countDown.text));
    }
    // The shooter holds too: a draw under way is called off, an aim given up, without a shot.
    if (paused && state_ == State::Drawing && shooter_) {
        // An aim is given up through the shooter's own cancel. A mere draw is ended at the last
        // known touch, since the pause brings no finger position with it.
        if (shooter_->Status() == Shooter::Shoot_Status::Aiming)
            shooter_->UICancelAiming();
        else
            shooter_->OnInputEnd({lastTouch_.x, lastTouch_.y, 0});
        state_ = State::Ready;
        engine::Debug::Log("match: the draw is called off by the pause");
    }
    // Stored last, because the tests above compare the new value with the old one.
    paused_ = paused;
}

void ShootView::OnDropKey(int targetId, engine::Vector3 at) {
    // The key is noted in the player's info, from where MatchEnd copies it into the result. That
    // happens even if the widget for the falling key is missing.
    if (PlayerInfo* p = player()) {
        p->keyTargetId = targetId;
        p->dropKey = true;
    }
    engine::Debug::Log(fmt::format("match: target {} dropped its key at ({:.1f}, {:.1f}, {:.1f})", targetId,
                                   at.x, at.y, at.z));
    auto* keys = GetComponentInChildren<screens::LevelKeyInfo>();
    if (!keys) return;
    if (!keys->mCamera) keys->mCamera = engine::Ref<engine::Camera>(eye_);
    keys->OnFallKey(at);
}

PlayerInfo* ShootView::player() const {
    // Null until there is a mediator with a player, so callers test the pointer each time instead
    // of keeping it.
    return mMediator && mMediator->CurPlayer() ? mMediator->CurPlayer().get() : nullptr;
}

// Builds the whole match in one call. The order counts: targets and field come before the shooter,
// the shooter's eye before the widgets that need a camera, and finished() before the code that
// reads MaxRound.
void ShootView::StartLoad(std::function<void()> finished) {
    PlayerInfo* p = player();
    if (!mMediator || !p) {
        // Even with nothing to load, the caller is told that loading is over, so it isn't left
        // waiting.
        if (finished) finished();
        return;
    }
    const int field = p->choosenFieldID;
    // The targets of this match, their own manager for as long as the view lives, under a root at the
    // scene's origin: the target records place the targets on the field.
    targetGroup_ = engine::GameObject::Create("TargetGroup");
    TargetSources s = TargetSources::Defaults();
    // Gives the round of each target id in the level; a level without an entry, or missing
    // predata, yields an empty map.
    s.roundMap = [](int level) {
        std::map<int, int> out;
        if (auto pre = tarnix::DataService::instance()->gamePredata())
            if (auto it = pre->levels().find(level); it != pre->levels().end())
                for (const auto& [id, round] : it->second.roundtargetids()) out[id] = round;
        return out;
    };
    // The callback holds a reference handle to the group and not the view, so it returns null once
    // the group is destroyed.
    engine::Ref<engine::GameObject> group = targetGroup_;
    s.targetRoot = [group]() -> engine::Transform* { return group ? &group->transform() : nullptr; };
    // The round is read at each call because it changes during the match, while the field id and
    // the time flag are fixed values for its whole length.
    s.curRound = [this] { return player() ? player()->curRound : 0; };
    s.choosenFieldID = [field] { return field; };
    s.timeChallenge = mMediator->challenge().ConstraintType == Enum_ConstraintType::Time;
    // A target that removes itself can clear a round without a shot; the mediator then decides
    // whether the match moves on.
    s.onTargetAutoDestory = [this](TargetObject*) {
        if (mMediator) mMediator->OnTargetAutoDestory();
    };
    targets_ = std::make_unique<TargetManager>(s);
    // The mediator reaches the targets only through this shared instance. OnDestroy takes it back
    // before targets_ goes away.
    TargetManager::SetInstance(targets_.get());
    // A field table that cannot be read leaves the match without targets rather than ending the game.
    std::shared_ptr<const Zt::Protobuf::ProFieldDataCfg> record;
    try {
        if (auto* rec = tarnix::DataServiceCfgs::fieldDataCfgs().Find(field); rec && *rec) record = *rec;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("match: the field table cannot be read: {}", e.what()));
    }
    // The match's field manager: the field's plugin gives the targets' shadows its light and colour.
    field_ = targetGroup_->AddComponent<FieldManager>();
    // Called with a null record too, so the field manager exists for the shooter even if the table
    // had no entry.
    field_->Load(record.get(), nullptr, static_cast<int>(GameType::TargetPractice));
    if (record)
        targets_->load(record->RoundFactorGroupID, record->Mark.value_or(""), field_->mField, 0);
    else
        engine::Debug::LogError(fmt::format("match: field {} has no field record", field));

    // A range match plays in calm air: its wind is rolled from an empty round factor.
    auto& wind = WindManager::Instance();
    wind.Clear();
    wind.Init(50);
    wind.CalcWind(Zt::Protobuf::ProRoundFactorGCfg{});
    wind.currPlayRate = p->WindPowerRate();
    // The calm is still shown: on the wind widget, and on the field's sky and props.
    if (auto* windUI = GetComponentInChildren<UIWind_Indicator>(true)) {
        windUI->OnInit();
        windUI->showWindUI(wind.getActivatedWind());
        if (windUI->bIndicatorFinished)
            engine::Debug::Log("match: calm air, the wind indicator stays hidden");
    }
    field_->windTakeEffect(wind.getActivatedWind());

    // The shooter of the field's match root and its eye, bound to the match: it loads its rig, turns the
    // finger into its draw, aim and release, and fires through the view's sight.
    if (mTransShooter) {
        // An existing shooter component is reused and one is added only if the root has none; the
        // eye camera below follows the same rule.
        shooter_ = mTransShooter->GetComponent<Shooter>();
        if (!shooter_) shooter_ = mTransShooter->gameObject().AddComponent<Shooter>();
        engine::Transform* eyeNode = mTransShooter->Find("AimController/EyeCamera");
        // Without the rig's eye node the camera goes on the shooter's own object, so eye_ is set
        // whenever a shooter is.
        engine::GameObject& eyeObject = eyeNode ? eyeNode->gameObject() : mTransShooter->gameObject();
        eye_ = eyeObject.GetComponent<engine::Camera>();
        if (!eye_) eye_ = eyeObject.AddComponent<engine::Camera>();
        shooter_->eyeCamera = eye_;
        // The range has no attend animation of its own: the field manager hands its bit over at once. The
        // shooter says when it stands ready; the match begins once the load is over too.
        engine::Ref<ShootView> self(this);
        shooter_->SetPlayer(GameType::TargetPractice, mMediator->CurPlayer(), field_, this, [self] {
            // Shooter and load can finish in either order. If the shooter is ready first, loaded_
            // is still false and only the flag is kept; the check near the end of StartLoad then
            // begins the match. If the load is first, this callback begins it.
            if (!self) return;
            self->shooterReady_ = true;
            if (self->loaded_) self->OnShootReady();
        });
        // Has to follow the choice of eye_, which the sight is bound to.
        BindShooter();
        // The eye and the follow camera take their place on the loaded field.
        std::string fieldName;
        if (engine::GameObject* loaded = StaticObjectManager::goField.get()) fieldName = loaded->name();
        // Instances carry a suffix in their names: "FieldA(Clone)" is cut to "FieldA", the name
        // under which the positions are looked up.
        if (auto at = fieldName.find("(Clone)"); at != std::string::npos) fieldName.erase(at);
        shooter_->SetPos(fieldName, record.get());
        // The shot's camera ends each shot: the mediator scores it once the camera is done with it.
        if (shooter_->followCam)
            shooter_->followCam->CameraTrackFinished = [this] {
                // trackCameraEvent is read when the shot ends, so it may be set later than this
                // line. The callback holds a plain this, which is why OnDestroy clears it.
                if (trackCameraEvent) trackCameraEvent();
            };
    }
    // The clean-up before the way back to the main scene.
    mMediator->doQuitWork = [this] { return ForceQuitWork(); };
    // The level card that started the match has done its part; it would lie over the match.
    if (auto* card = engine::FindObjectOfType<screens::EnterViewPanel>()) card->CloseSelf();
    // The mediator's OnSceneLoadFinished runs inside this call and sets curRound, MaxRound and the
    // seed. Everything below that asks for rounds depends on it.
    if (finished) finished();
    engine::Debug::Log(fmt::format("match: {} {}, {} shots, wind {}", WeaponName(p->weaponType()),
                                   p->weapon().id(), p->initedArrowCnt, Point(wind.realWind())));
    if (mMediator->MaxRound > 0 || s.timeChallenge) {
        // In levels with rounds or a clock, scenery and obstacles are activated at once, while the
        // real targets wait for RoundStart.
        for (auto& t : targets_->GetRoundTargets(p->curRound))
            if (!t->isRealTarget) t->Activate();
    }
    auto medals = MedalThresholds::Parse(mMediator->challenge().Condition);
    // The root's widgets: the ring, the start count-down, the target HUD, the magazine and the touch tips.
    ringUI = GetComponentInChildren<UIShootResult>(true);
    countDownstart = GetComponentInChildren<CountDownStart>(true);
    targetStateContrlUI = GetComponentInChildren<TargetStateContrlUI>(true);
    clipController = GetComponentInChildren<MagazineClipController>(true);
    tipsMgr = GetComponentInChildren<screens::TouchTipsManager>(true);
    // The controls that leave at the match's end and the widgets hidden then.
    auto rectOf = [this](const char* path) -> engine::RectTransform* {
        auto* t = transform().Find(path);
        return t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    rectTop = rectOf("TopBar");
    btn_weapon = rectOf("PauseCanvas/WeaponSys/BtnWeapon");
    if (auto* t = transform().Find("Box")) boxTrans = t;
    if (auto* t = transform().Find("Buff")) gobuff = &t->gameObject();
    if (auto* t = transform().Find("PauseCanvas/BtnHand")) goHand = &t->gameObject();
    SetWeaponSysEnable(mMediator->challenge().ID);
    if (targetStateContrlUI && !targetStateContrlUI->uiCamera) targetStateContrlUI->uiCamera = eye_;
    // The fight words place themselves by the eye's view when the canvas names no camera.
    floatingWordContrl = GetComponentInChildren<FightFloatingWordContrl>(true);
    if (floatingWordContrl) {
        floatingWordContrl->view = this;
        // Only a missing camera is filled in, so one that the prefab names is kept.
        if (!floatingWordContrl->uiCamera) floatingWordContrl->uiCamera = eye_;
    }
    if (clipController) {
        // The rifle is the fallback when the predata or the level's entry is missing.
        auto fitted = tarnix::data::Riflt;
        if (auto design = tarnix::DataService::instance()->gamePredata())
            if (auto it = design->levels().find(mMediator->challenge().ID); it != design->levels().end())
                fitted = it->second.fittedweapon();
        clipController->OnInit(mMediator->challenge(), fitted, p->weapon().id(), p->currClipCapcity);
    }
    rewardCtrl = GetComponentInChildren<economy::RewardInfoContrl>(true);
    if (rewardCtrl) {
        // All fields are set before Init below, which may rely on them.
        rewardCtrl->view = engine::Ref<ShootView>(this);
        rewardCtrl->pauseCtrl = pauseCtrl;
        rewardCtrl->shooter = engine::Ref<Shooter>(shooter_);
        if (!rewardCtrl->uiCamera) rewardCtrl->uiCamera = engine::Ref<engine::Camera>(eye_);
        rewardCtrl->Init(mMediator->challenge().ID, s.timeChallenge, mMediator->MaxRound);
    }
    RegisterUI();
    // The range's module is reached; a replay reports nothing of the player's.
    if (p->mode == GameMode::Play) RangersAppLog::LogModuleConversion(5, "battle");
    // A timed level shows the clock from the full time on; the others show the score bar, scaled
    // by the medal limits.
    if (s.timeChallenge) {
        countDown.onWarning = [this] { PlayWaringVoice(); };
        SetCountDown(0);
    } else {
        scoreView.Init(medals.gold, medals.copper, medals.silver, medals.gold);
    }
    // The award taken on the level card flies in as the player's match begins.
    if (auto* award = GetComponentInChildren<AwardInfo>(); award && p->mode == GameMode::Play) {
        award->shootView = this;
        const int id = mMediator->challenge().ID;
        auto design = tarnix::DataService::instance()->gamePredata();
        auto fitted = tarnix::data::Riflt;
        // Without design data the iterator is only a default one. The test of design comes first
        // in the condition, so that iterator is never compared.
        if (auto it = design ? design->levels().find(id) : decltype(design->levels().end()){};
            design && it != design->levels().end())
            fitted = it->second.fittedweapon();
        award->CheckCurrAward(mMediator->challenge(), fitted);
    }
    CrownAccessInfo::ShowFor(*this, mMediator->challenge());
    // Set before the check below, so that a shooter that becomes ready from now on begins the
    // match from its own callback.
    loaded_ = true;
    // Without a shooter nothing will say it is ready.
    if (shooterReady_ || !shooter_) OnShootReady();
    // A watched match is played by its record's finger, from now on the record's clock.
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    if (p->mode == GameMode::Watch && importer.match) {
        // Real touches are ignored from here on; the replay calls the same aim methods directly,
        // so recorded and live shots take one path.
        readTouches = false;
        replay_ = std::make_unique<SimulateTouchInput>();
        replay_->RegisterAim(
            importer.match,
            [this](Zt::Protobuf::ProVec2 v) {
                AimBegin({v.x, v.y});
            },
            [this](Zt::Protobuf::ProVec2 v) {
                // The replay only needs to know whether the release fired, so a cancelled draw is
                // reported as None as well.
                return AimRelease({v.x, v.y}) == AimEnd::Loosing ? SimulateTouchInput::MoveEndStatus::Loosing
                                                                 : SimulateTouchInput::MoveEndStatus::None;
            },
            [this](Zt::Protobuf::ProVec2 v, Zt::Protobuf::ProVec2) {
                AimMove({v.x, v.y});
            });
        // The replay uses this answer to learn that the view has finished its match.
        replay_->doQuitWork = [this] { return state_ == State::Over; };
        replay_->StartSimulate(engine::Time::time());
        engine::Debug::Log("match: replaying the record");
    }
}

std::optional<engine::Vector2> ShootView::screenPoint(const TargetObject& t, engine::Vector3* world) const {
    if (!t.gameObject) return std::nullopt;
    // The world position is filled in even if no camera exists, so the log can give it when the
    // screen point is missing.
    if (world) *world = t.gameObject->transform().position();
    if (!eye_) return std::nullopt;
    // Where to aim: the model's centre when the target marks one.
    engine::Transform* centre = t.gameObject->transform().Find("modelCenter");
    const auto aim = centre ? centre->position() : t.gameObject->transform().position();
    const auto sp = eye_->WorldToScreenPoint(aim);
    return engine::Vector2{sp.x, sp.y};
}

void ShootView::logRound() {
    PlayerInfo* p = player();
    if (!p || !targets_) return;
    const auto& list = targets_->GetRoundTargets(p->curRound);
    // Remembers which round was written out, so that RoundStart doesn't list an armed round a
    // second time.
    listedRound_ = p->curRound;
    engine::Debug::Log(
        fmt::format("match: round {} of {}: {} targets", p->curRound, mMediator->MaxRound, list.size()));
    for (const auto& t : list) {
        if (!t->gameObject) continue;
        engine::Vector3 pos;
        const auto sp = screenPoint(*t, &pos);
        const std::string screen = sp ? fmt::format(" screen ({:.0f}, {:.0f})", sp->x, sp->y) : "";
        engine::Debug::Log(fmt::format("match: round {}: {} ({}) at {}{}", p->curRound, t->gameObject->name(),
                                       KindOf(*t), Point(pos), screen));
    }
}

// Takes the first suitable target in the round's order, not the nearest. The output is written
// only when the result is true.
bool ShootView::TargetPoint(engine::Vector2& at, bool standingOnly) const {
    PlayerInfo* p = player();
    if (!p || !targets_) return false;
    for (const auto& t : targets_->GetRoundTargets(p->curRound)) {
        if (!t->isRealTarget || !t->gameObject) continue;
        // A figure whose fall loses the level is never the one to aim at.
        if (ShootMediator::EndsTheLevel(*t)) continue;
        // Targets of an armed round are not up yet; with standingOnly false they still give a
        // point to aim at.
        if (standingOnly && (!t->IsActivated() || !t->gameObject->activeInHierarchy())) continue;
        if (auto sp = screenPoint(*t)) {
            at = *sp;
            return true;
        }
    }
    return false;
}

void ShootView::OnShootReady() {
    // The shooter's callback and the end of StartLoad can both arrive here; begun_ lets the match
    // begin once.
    if (begun_ || !mMediator) return;
    begun_ = true;
    PlayerInfo* p = player();
    const int level = mMediator->challenge().ID;
    const auto prize = economy::RewardRandomInfo::CheckReward(level);
    float wait = 0;
    if (prize != economy::LotteryResults::RewardNone) {
        // A replay shows the prize's wait but spends nothing of the player's.
        if (rewardCtrl && p && p->mode == GameMode::Play) rewardCtrl->OnObtainsTheReward();
        if (prize == economy::LotteryResults::RewardWeapon) wait = 2;
        engine::Debug::Log(fmt::format("match: the level's lottery prize ({}) is handed over{}",
                                       prize == economy::LotteryResults::RewardWeapon ? "a weapon" : "a buff",
                                       wait > 0 ? ", the start waits 2 s" : ""));
    }
    // Three kinds of start: a timed level runs its count-down first, a level of several rounds
    // arms round 0, and a single round brings its targets up at once.
    if (mMediator->challenge().ConstraintType == Enum_ConstraintType::Time) {
        StartCountDown(wait);
    } else if (mMediator->MaxRound != 0) {
        // The first round comes up when the player first takes aim.
        readyForRoundStart = true;
        state_ = State::Ready;
        engine::Debug::Log("match: round 0 is armed: its targets come up as the player aims");
        logRound();
    } else {
        RoundStart();
        state_ = State::Ready;
    }
    // maxRoundIndex above 0 means at least two waves; a single round gets no wave tip.
    if (p && p->maxRoundIndex > 0) ShowWaveTips(0);
}

void ShootView::RoundStart() {
    PlayerInfo* p = player();
    if (!p || !targets_) return;
    // Called for every new shot of a round as well as for the round itself, so it has to bear
    // repetition.
    targets_->showRoundTarget(p->curRound);
    // The targets' entrance, before the level's first shot.
    if (p->curArrow == 0)
        for (const auto& t : targets_->GetRoundTargets(p->curRound))
            if (auto* animator = t->animator()) animator->SetBool("PlayAdmission", true);
    // An armed round's targets were listed as it was armed.
    if (listedRound_ == p->curRound)
        engine::Debug::Log(fmt::format("match: round {}'s targets come up", p->curRound));
    else
        logRound();
}

void ShootView::ShowWaveTips(int round) {
    // Between waves the weapon can be changed.
    SetWeaponButtonInteractable(true);
    auto* tip = transform().Find("WaveTips");
    if (!tip) return;
    // Rounds count from 0 and the display from 1: round 0 shows "1", and with MaxRound 2 the log
    // reads "wave 1 of 3".
    if (auto* text = tip->gameObject().GetComponentInChildren<engine::Text>())
        text->setText(std::to_string(round + 1));
    if (auto* ani = tip->gameObject().GetComponent<engine::Animation>()) {
        ani->Play("WavePackingAni");
        if (auto* state = ani->GetState("WavePackingAni")) state->setSpeed(0.5f);
    }
    if (targetStateContrlUI) {
        targetStateContrlUI->ShowOrHideTapTips(true);
        // For round 0 the count isn't set here; TakeArmedRound gives the HUD its wave when the aim
        // is taken.
        if (round != 0 && targets_) targetStateContrlUI->SetTargetCount(*targets_, round);
    }
    engine::Debug::Log(
        fmt::format("match: wave {} of {}", round + 1, mMediator ? mMediator->MaxRound + 1 : 1));
}

void ShootView::StartCountDown(float wait) {
    // Without the widget the length stays 0, and only the wait passed in delays the start.
    float length = 0;
    if (countDownstart) {
        m_ani = countDownstart->PlayCountDownAni(wait);
        length = countDownstart->GetAniLength();
    }
    engine::Debug::Log(fmt::format("match: the start count-down, {:.0f} s", wait + length));
    engine::Ref<ShootView> self(this);
    // With a wait of 2 s and an animation of 3 s, clock and targets start after 5 s. The handle is
    // kept so that a pause can hold it and ForceQuitWork can kill it.
    m_ctrlDelayCall = engine::Tweens::DelayedCall(wait + length, [self] {
        // The match may have been left during the count-down; starting the clock then would revive
        // a finished view.
        if (!self || self->state_ == State::Over) return;
        self->clockStarted_ = true;
        // Update adds up the time only while this is set, so the count-down costs the player none
        // of the granted seconds.
        self->timerEnable = true;
        engine::Debug::Log("match: the clock starts");
        self->RoundStart();
        self->state_ = State::Ready;
    });
}

void ShootView::PlayWaringVoice() {
    static constexpr int Warnings = 4;
    auto* sound = Zt::Sound::SoundManager::Instance();
    const int mask = static_cast<int>(Zt::Sound::MuteType::SoundEff);
    // Five calls are queued: i from 0 to 3 sounds a warning at 0, 1, 2 and 3 s, and i 4 plays the
    // game-over sound at 4 s.
    for (int i = 0; i <= Warnings; ++i) {
        warnings_.push_back(engine::Tweens::DelayedCall(static_cast<float>(i), [sound, mask, i] {
            if (i < Warnings) {
                engine::Debug::Log(fmt::format("match: warning {} of {}", i + 1, Warnings));
                sound->Play("SE_WARNING", mask, false, 1);
            } else {
                engine::Debug::Log("match: the game-over sound");
                sound->Play("SE_GAMEOVER", mask, false, 1);
            }
        }));
        // The handles are kept for ForceQuitWork and OnDestroy, which silence any sounds still to
        // come.
        warnings_.back().SetTarget(this);
    }
}

void ShootView::SetWeaponSysEnable(int level) {
    auto* sys = GetComponentInChildren<WeaponSystermEnter>(true);
    if (!sys) return;
    // Hidden first and shown again by the last line if the level offers it, so the early steps
    // never leave it visible by chance.
    sys->gameObject().SetActive(false);
    if (auto design = tarnix::DataService::instance()->gamePredata())
        if (auto it = design->levels().find(level); it != design->levels().end()) {
            // currType is the level's fitted weapon, and not what the player holds. The rules for
            // the weapon button below go by it.
            currType = it->second.fittedweapon();
            if (currType == tarnix::data::Shotgun) tarnix::Player::instance().SetShotgunRangeRatio(1);
        }
    if (!sys->view) sys->view = engine::Ref<ShootView>(this);
    weaponBtn_ = engine::Ref<engine::Button>(sys->GetComponent<engine::Button>());
    // A watched record plays the weapon it was shot with; its viewer changes nothing of the player's weapons.
    PlayerInfo* p = player();
    sys->gameObject().SetActive(p && p->mode == GameMode::Play && WeaponSystermEnter::Offered(level));
}

void ShootView::RegisterUI() {
    // Every event wired here belongs to the shooter or acts on it, so without one there is nothing
    // to connect.
    if (!shooter_) return;
    // The shooter may keep these callbacks longer than the view lives, so each one tests the
    // handle before it uses the view.
    engine::Ref<ShootView> self(this);
    if (tipsMgr) {
        engine::Ref<screens::TouchTipsManager> tips(tipsMgr);
        shooter_->OnTouchStart = [tips](engine::Vector3 at) {
            if (tips) tips->tryShowTips({at.x, at.y});
        };
        // The tips' way out is the game's quit question.
        tips->doQuitWork = [] { ZtCore::HostFacade::Instance().SendNotification("quit"); };
    }
    shooter_->OnAimStatusChanged = [self](Shooter::Aiming_Status s) {
        if (self) self->OnShooterAimStatusChanged(s);
    };
    // One status change feeds two controls: the weapon button of rifle levels and the cancel
    // button.
    shooter_->OnStatusChanged = [self](Shooter::Shoot_Status s) {
        if (!self) return;
        self->ShopDisableRiflt(s);
        self->CancelBtnContrl(s);
    };
    shooter_->OnShotgunIdle = [self] {
        if (self) self->OnShotGunIdle();
    };
    shooter_->OnShotgunAim = [self] {
        if (self) self->OnShotGunAim();
    };
    shooter_->OnAssistant = [self](float alpha) {
        if (self) self->showAssistantView(alpha);
    };
    shooter_->OnAssistantPos = [self](engine::Transform* scope) {
        if (self) self->setAssistantViewPos(scope);
    };
    if (auto* cancel = transform().Find("PauseCanvas/BtnCancel")) {
        goCancel = engine::Ref<engine::GameObject>(&cancel->gameObject());
        if (auto* btn = goCancel->GetComponent<engine::Button>())
            listeners_ += btn->onClick.AddListener([self] {
                if (self && self->shooter_) self->shooter_->UICancelAiming();
            });
    }
    if (auto* aid = transform().Find("Assistant")) {
        assistant_ = aid->gameObject().GetComponent<engine::Image>();
        // The image moves along with the scope during an aim; the stored place lets OnHandClick
        // put it back.
        assistantHome_ = aid->localPosition();
        if (auto* border = aid->Find("Border"))
            assistantBorder_ = border->gameObject().GetComponent<engine::Image>();
    }
    if (goHand)
        if (auto* btn = goHand->GetComponent<engine::Button>())
            listeners_ += btn->onClick.AddListener([self] {
                if (self) self->OnHandClick();
            });
}

void ShootView::OnShooterAimStatusChanged(Shooter::Aiming_Status status) {
    // This part runs at every aim, armed round or not; only what follows it is limited to armed
    // rounds.
    if (status == Shooter::Aiming_Status::Aim_Start) {
        if (ArmController* a = arm()) a->OnAim(nullptr);
        // Runs the same handler that RegisterUI installed, which turns the weapon button off in
        // shotgun levels.
        if (shooter_ && shooter_->OnShotgunAim) shooter_->OnShotgunAim();
        if (targetStateContrlUI) targetStateContrlUI->ShowOrHideTapTips(false);
    }
    // Once TakeArmedRound has cleared the flag, later aims in the same round stop here and don't
    // start it again.
    if (!mMediator || mMediator->MaxRound <= 0 || !readyForRoundStart) return;
    // An armed round: the HUD gets ready as the aim begins, and the round's targets come as it is taken.
    if (status == Shooter::Aiming_Status::Aim_Start) {
        if (targetStateContrlUI) targetStateContrlUI->OnReady();
    } else if (status == Shooter::Aiming_Status::Aim_End) {
        TakeArmedRound();
    }
}

void ShootView::ShopDisableRiflt(Shooter::Shoot_Status status) {
    // Applies to single-round rifle levels. In levels of several rounds the wave tip and
    // TakeArmedRound switch the button, and shotgun levels have their own handler.
    if (!weaponBtn_ || !mMediator || mMediator->MaxRound != 0 || currType != tarnix::data::Riflt) return;
    // The comparison relies on the order of the enum: statuses before Idle or after Loosing leave
    // the button as it is.
    if (status < Shooter::Shoot_Status::Idle || status > Shooter::Shoot_Status::Loosing) return;
    // The weapon can be changed only while the rifle rests.
    weaponBtn_->setInteractable(status == Shooter::Shoot_Status::Idle);
}

void ShootView::SetWeaponButtonInteractable(bool on) {
    // An unchanged state returns early, which keeps repeated calls out of the log.
    if (!weaponBtn_ || weaponBtn_->interactable() == on) return;
    weaponBtn_->setInteractable(on);
    engine::Debug::Log(std::string("match: the weapon button ") +
                       (on ? "takes presses" : "takes no presses"));
}

void ShootView::OnShotGunIdle() {
    SetShotgunWeaponButton(true);
}

void ShootView::OnShotGunAim() {
    SetShotgunWeaponButton(false);
}

void ShootView::SetShotgunWeaponButton(bool interactable) {
    // The filter on currType lets callers of any weapon use OnShotGunIdle after a refill: outside
    // shotgun levels it does nothing.
    if (!weaponBtn_ || currType != tarnix::data::Shotgun || weaponBtn_->interactable() == interactable)
        return;
    weaponBtn_->setInteractable(interactable);
    // The state is set even on a hidden button; only the log line is left out, since the player
    // couldn't see the change.
    if (weaponBtn_->gameObject().activeInHierarchy())
        engine::Debug::Log(std::string("match: the shotgun ") + (interactable ? "rests" : "aims") +
                           ", the weapon button " + (interactable ? "takes a tap" : "is off"));
}

void ShootView::CancelBtnContrl(Shooter::Shoot_Status status) {
    // Only an aim can be cancelled by the button. Statuses not named here leave it as it stands.
    if (status == Shooter::Shoot_Status::Aiming)
        AimCancel(true);
    else if (status == Shooter::Shoot_Status::Idle || status == Shooter::Shoot_Status::Drawing ||
             status == Shooter::Shoot_Status::Loosing)
        AimCancel(false);
}

void ShootView::AimCancel(bool enable) {
    // Called at each status change, so the work is done only if the visibility really differs.
    if (!goCancel || goCancel->activeSelf() == enable) return;
    goCancel->SetActive(enable);
    engine::Debug::Log(fmt::format("match: the cancel button {}", enable ? "shown" : "hidden"));
}

void ShootView::showAssistantView(float alpha) {
    if (!assistant_) return;
    // An alpha of 0 or less hides the image altogether, and one above 1 is held at 1: 1.4 is drawn
    // as 1.
    assistant_->gameObject().SetActive(alpha > 0);
    engine::Color c{1, 1, 1, alpha > 0 ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f};
    assistant_->setColor(c);
    if (assistantBorder_) {
        assistantBorder_->gameObject().SetActive(alpha > 0);
        assistantBorder_->setColor(c);
    }
}

void ShootView::setAssistantViewPos(engine::Transform* scope) {
    if (!assistant_ || !scope || !eye_) return;
    PlayerInfo* p = player();
    const bool right = p && p->curHand == Hand::RightHand;
    // The offset turns with the scope, so it stays to its side however the weapon is tilted; for
    // the right hand it is mirrored.
    engine::Vector3 offset = scope->rotation() * engine::Vector3{-0.2f, 0, 0};
    if (right) offset = offset * -1.0f;
    const auto sp = eye_->WorldToScreenPoint(scope->position() + offset);
    auto* rect = assistant_->gameObject().GetComponent<engine::RectTransform>();
    // Shifts the image by half its width, cut to whole pixels first. With a width of 300 and a
    // scope at x 500 the right hand puts it at 350 and the left at 650; without a rect nothing is
    // shifted.
    const float half = rect ? static_cast<float>(static_cast<int>(rect->sizeDelta().x)) / 2 : 0;
    assistant_->transform().setPosition({sp.x + (right ? -half : half), sp.y, 0});
}

void ShootView::OnTargetDie(TargetObject* target) {
    if (targetStateContrlUI) targetStateContrlUI->OnTargetDie(target);
}

void ShootView::HideCancel() {
    AimCancel(false);
}

// The mediator calls this after each shot that doesn't end the match, after a target left by
// itself, and after a revive. It prepares the next arrow and makes the view Ready again.
void ShootView::NewRoundStart() {
    if (state_ == State::Over) return;
    PlayerInfo* p = player();
    if (!shooter_ || !p) {
        state_ = State::Ready;
        return;
    }
    const auto last = p->curShoot();
    // Runs for both branches below, before the rig is made ready. last may be null if no shot has
    // been fired yet.
    shooter_->PrepareNextArrow(last.get());
    if (last && p->curRound == roundOfLastShot_) {
        // The next shot of the same round.
        RoundStart();
        // Bullets are left in the clip, so a plain reload will do and the finger keeps its
        // control.
        if (p->bulletsInClip >= 1) {
            if (ArmController* a = arm()) a->OnReload();
            shooter_->PlayerOnReady(false, readyForRoundStart, false);
        } else {
            // The clip is empty: no drag until the arm has put the next bullets in.
            Zt::Util::DragProcessor::IsActivated = false;
            const bool machinegun = p->weaponType() == tarnix::data::Machinegun;
            if (machinegun) shooter_->isStopShoot = true;
            // The number is set before the arm's animation runs, so the clip already counts as
            // full for the code that reads it meanwhile.
            p->bulletsInClip = ClipTarget(*p);
            engine::Debug::Log(fmt::format("match: the clip is empty, the arm refills {}", p->bulletsInClip));
            shooter_->PlayerOnReady(false, readyForRoundStart, true);
            engine::Ref<ShootView> self(this);
            // The machine gun takes its fire up again from the fill's end instead.
            RefillClip(
                p->bulletsInClip, machinegun ? std::function<void()>() : [self] {
                    if (!self) return;
                    Zt::Util::DragProcessor::IsActivated = true;
                    self->OnShotGunIdle();
                });
        }
    } else {
        // A round that has just begun is armed: its targets come as the player next takes aim.
        if (mMediator && mMediator->MaxRound > 0) {
            readyForRoundStart = true;
            if (p->curRound != roundOfLastShot_) {
                engine::Debug::Log(fmt::format("match: round {} is armed", p->curRound));
                logRound();
            }
        }
        // The rig is put back; the round change's refill gives the finger back once the arm rests.
        shooter_->PlayerOnReady(false, readyForRoundStart, false);
        // An armed round keeps the gate shut, because OnRoundChanged has started a refill whose
        // end opens it. Opening it here would let a drag into the middle of that refill.
        if (!readyForRoundStart) Zt::Util::DragProcessor::IsActivated = true;
    }
    // Stored last, since the branch above compares it with the current round to tell a new round
    // from the next shot.
    roundOfLastShot_ = p->curRound;
    state_ = State::Ready;
}

void ShootView::OnFillBulletsEnd() {
    PlayerInfo* p = player();
    // The fill's end may arrive after the match is over, when it mustn't open the drag gate again.
    if (!p || state_ == State::Over) return;
    if (clipController) {
        clipController->OnFillBullets(p->bulletsInClip, p->initedArrowCnt, *p);
        engine::Debug::Log(
            fmt::format("match: the clip is full, magazine {}", MagazineShown(*clipController)));
    } else {
        engine::Debug::Log(fmt::format("match: the clip is full, {}", p->bulletsInClip));
    }
    // Other weapons stop here; their gate is opened by the idle callback that went with the
    // refill.
    if (p->weaponType() != tarnix::data::Machinegun || !shooter_) return;
    Zt::Util::DragProcessor::IsActivated = true;
    shooter_->isStopShoot = false;
    const auto& isPress = ShootingHooks::Get().isPress;
    // The hook may be unset, in which case the finger counts as lifted.
    if (isPress && isPress()) {
        // The finger never left: the gun aims and fires on at once.
        shooter_->SetStatusAim();
        return;
    }
    engine::Ref<ShootView> self(this);
    WhenArmIdle([self] {
        if (!self || !self->shooter_) return;
        Zt::Util::DragProcessor::IsActivated = true;
        self->shooter_->isStopShoot = false;
        self->OnShotGunIdle();
    });
}

// Works out how many bullets the clip should hold now: its capacity, limited by the shots the
// player has left.
int ShootView::ClipTarget(const PlayerInfo& p) {
    // A gun without a clip never runs dry.
    if (p.currClipCapcity < 1) return p.bulletsInClip;
    // With a capacity of 6 and 7 of 10 shots used, the clip gets 3. A grant below 1 sets no limit,
    // so the full 6 go in, and a count past the grant gives 0 instead of a negative number.
    const long left = p.initedArrowCnt >= 1 ? static_cast<long>(p.initedArrowCnt) - p.curArrow : INT_MAX;
    return static_cast<int>(std::max(0L, std::min(static_cast<long>(p.currClipCapcity), left)));
}

ArmController* ShootView::arm() const {
    return shooter_ ? shooter_->armCtrl.get() : nullptr;
}

// Both ways report in the same order: first OnFillBulletsEnd, for the magazine's display, then
// thenIdle, which hands control back.
void ShootView::RefillClip(int count, std::function<void()> thenIdle) {
    ArmController* a = arm();
    engine::Ref<ShootView> self(this);
    if (a && a->NewModel()) {
        // This arm announces the end of its fill by itself, so the callbacks follow its animation.
        a->OnWeaponFill(count, nullptr, [self] {
            if (self) self->OnFillBulletsEnd();
        });
        if (thenIdle) a->OnIdle(std::move(thenIdle));
        return;
    }
    // No state machine to wait for: the clip is full and the arm rests by the next frame.
    if (a) a->OnWeaponFill(count, nullptr, nullptr);
    // A delay of 0 still puts the callbacks off, so they don't run inside the caller, which may
    // not have finished its own changes.
    engine::Tweens::DelayedCall(0, [self, thenIdle] {
        if (!self || self->state_ == State::Over) return;
        self->OnFillBulletsEnd();
        if (thenIdle) thenIdle();
    }).SetTarget(this);
}

void ShootView::WhenArmIdle(std::function<void()> then) {
    // The same split as in RefillClip: an arm with a state machine reports its rest, any other
    // counts as resting shortly afterwards.
    if (ArmController* a = arm(); a && a->NewModel()) {
        a->OnIdle(std::move(then));
        return;
    }
    engine::Ref<ShootView> self(this);
    engine::Tweens::DelayedCall(0, [self, then] {
        if (self && self->state_ != State::Over) then();
    }).SetTarget(this);
}

void ShootView::OnHandClick() {
    if (assistantBorder_) assistantBorder_->transform().setLocalScale({1, 1, 1});
    // assistantHome_ is empty until RegisterUI has found the aid, so both are tested.
    if (assistant_ && assistantHome_) assistant_->transform().setLocalPosition(*assistantHome_);
    if (shooter_) shooter_->switchHand(Hand::RightHand);
    PlayerInfo* p = player();
    engine::Debug::Log(fmt::format("match: the hand button, the {} hand",
                                   p && p->curHand == Hand::LeftHand ? "left" : "right"));
}

void ShootView::OnNewRoundStart() {
    engine::Debug::LogError(",,,波次切换,,,");
    if (shooter_) {
        // Puts the shooter straight into its aim and ends its filling state, and then opens the
        // gate for drags.
        shooter_->SetStatusAim();
        shooter_->isFillingBullets = false;
    }
    Zt::Util::DragProcessor::IsActivated = true;
    OnWaveChange();
}

// Brings an armed round up after 3 s without waiting for the player's aim. The handle goes into
// steps_, so OnDestroy can cancel the call.
void ShootView::OnWaveChange() {
    if (!mMediator || mMediator->MaxRound <= 0 || !readyForRoundStart) return;
    engine::Ref<ShootView> self(this);
    steps_.push_back(tarnix::Game::DelayedCall(
        [self] {
            if (!self || self->state_ == State::Over) return;
            engine::Debug::LogError("=========波次开始=========");
            self->BeginArmedRound();
        },
        3));
}

void ShootView::BeginArmedRound() {
    if (targetStateContrlUI) targetStateContrlUI->OnReady();
    TakeArmedRound();
}

void ShootView::TakeArmedRound() {
    // The wave is on: the weapon stays as it is until the next wave's tip.
    SetWeaponButtonInteractable(false);
    // Cleared before the round starts, so another aim event can't take the same round twice.
    readyForRoundStart = false;
    RoundStart();
    PlayerInfo* p = player();
    // The HUD gets its wave after RoundStart has shown the targets that it is to count.
    if (p && p->maxRoundIndex > 0 && targetStateContrlUI && targets_)
        targetStateContrlUI->OnWaveInit(*targets_, p->curRound);
}

void ShootView::OnRewardTime(float seconds) {
    // Fractions of a second are dropped: 2.9 s grants 2.
    if (mMediator) mMediator->OnReceiveTime(static_cast<int>(seconds));
}

void ShootView::OnRewardBulltes(int bullets) {
    // The magazine takes the bullets; the shots granted are what it now holds in all.
    if (PlayerInfo* p = player(); p && mMediator) mMediator->OnReceiveAward(p->initedArrowCnt + bullets);
}

int ShootView::GetMaxRound(int challengeId) {
    (void)challengeId;
    // The id isn't needed, because the mediator knows only the match being played. Without a
    // mediator the answer is that of a single round.
    return mMediator ? mMediator->MaxRound : 0;
}

float ShootView::ShowMiss() {
    // The time returned goes back to the mediator as its delay; it is 0 without the widget.
    const float shown = ringUI ? ringUI->showMiss() : 0;
    engine::Debug::Log(fmt::format("match: the ring widget shows {} for {:.2f} s", RingShown(ringUI), shown));
    return shown;
}

float ShootView::ShowRingNum(int score, int targets, bool achievement) {
    PlayerInfo* p = player();
    // The widget takes the weapon type as a plain number, and 0 stands in for a missing player.
    const int weapon = p ? static_cast<int>(p->weaponType()) : 0;
    const float shown = ringUI ? ringUI->ShowRingNum(score, targets, achievement, weapon) : 0;
    engine::Debug::Log(fmt::format("match: ring {}{}{}: the ring widget shows {} for {:.2f} s", score,
                                   targets > 1 ? fmt::format(" on {} targets", targets) : std::string(),
                                   achievement ? ", achievement" : "", RingShown(ringUI), shown));
    return shown;
}

void ShootView::showCurrent(const PlayerInfo& p, bool obstacleDied) {
    std::string medals;
    // A timed level has no medals to show, so its log line gives the bare score.
    if (!timerEnable && !(mMediator && mMediator->challenge().ConstraintType == Enum_ConstraintType::Time)) {
        scoreView.showCurrentScore(p.curScore);
        // The medals may be lit together, so the best one is asked for first.
        medals = scoreView.goldLit     ? " (medal gold)"
                 : scoreView.silverLit ? " (medal silver)"
                 : scoreView.copperLit ? " (medal copper)"
                                       : " (medal none)";
        medals += fmt::format(", bar {:.2f}", scoreView.barTarget);
    }
    // The mediator calls this before the shot is charged, so one is added: on the first shot
    // curArrow is still 0 and the line reads 1. For the same reason the clip below is shown with
    // one bullet fewer.
    engine::Debug::Log(fmt::format("match: score {}{}, shots used {} of {}{}", p.curScore, medals,
                                   p.curArrow + 1, p.initedArrowCnt,
                                   obstacleDied ? ", an obstacle fell" : ""));
    if (clipController) {
        clipController->ShowCurrBullets(p.curArrow + 1, p.bulletsInClip - 1);
        engine::Debug::Log(fmt::format("match: magazine {}", MagazineShown(*clipController)));
    }
    CrownAccessInfo::ShotFinished(p, obstacleDied);
}

void ShootView::SetCountDown(float elapsed) {
    PlayerInfo* p = player();
    // A granted time of zero would also make the division below meaningless, so nothing is shown.
    if (!p || p->initedSecord <= 0) return;
    const float granted = static_cast<float>(p->initedSecord);
    // The elapsed time is cut to whole seconds before it is subtracted: 12.7 s of 60 leave 48,
    // while the bar's fraction uses the exact value, about 0.79.
    const int left = std::max(0, p->initedSecord - static_cast<int>(elapsed));
    const std::string before = countDown.text;
    countDown.OnCountDown(static_cast<float>(left), 1.0f - elapsed / granted);
    // Called every frame, but the text changes once a second, so only changes are logged.
    if (countDown.text != before) engine::Debug::Log("match: clock " + countDown.text);
}

void ShootView::OnRoundChanged(int round) {
    // Round 0 needs no change-over: OnShootReady has already armed or started it.
    if (round <= 0) return;
    // Keeps the finger out until resume opens the gate at the end of the refill.
    if (readyForRoundStart) Zt::Util::DragProcessor::IsActivated = false;
    // The rig is back in its rest pose for the new round, so the targets are shown where a drag finds them.
    if (shooter_) shooter_->ResetAvatarPose();
    PlayerInfo* p = player();
    int refill = 0;
    if (p) {
        // The arm loads only what is missing: with 2 bullets in a clip of 6 and enough shots left,
        // it refills 4.
        const int before = p->bulletsInClip;
        p->bulletsInClip = ClipTarget(*p);
        refill = std::max(0, p->bulletsInClip - before);
    }
    engine::Debug::Log(fmt::format("match: round {} begins, the arm refills {}", round, refill));
    engine::Ref<ShootView> self(this);
    // Runs when the arm is back at rest. It shows the wave tip, opens the gate and only then looks
    // at the finger, since a forced drag would be refused while the gate is shut.
    auto resume = [self, round] {
        if (!self) return;
        self->ShowWaveTips(round);
        Zt::Util::DragProcessor::IsActivated = true;
        // A finger already down takes up the drag of the new round.
        const auto& isPress = ShootingHooks::Get().isPress;
        if (isPress && isPress() && self->shooter_ && self->shooter_->input) {
            engine::Debug::Log("match: the finger already down takes up the new round's drag");
            self->shooter_->input->ForceDragging();
        }
        self->OnShotGunIdle();
    };
    if (p)
        RefillClip(refill, resume);
    else
        resume();
}

void ShootView::OnLevelEnd(int firedInRound) {
    // Set first, so that callbacks still under way find the match over and stop.
    state_ = State::Over;
    timerEnable = false;
    Zt::Util::DragProcessor::IsActivated = false;
    if (targetStateContrlUI) targetStateContrlUI->OnGameOver();
    // The arm puts the round's shots back in (nothing waits for it) and leaves.
    if (ArmController* a = arm()) {
        PlayerInfo* p = player();
        const int capacity = p ? p->currClipCapcity : 0;
        // No more than the clip holds and no more than was fired: a capacity of 6 and 2 shots load
        // 2.
        a->OnWeaponFill(std::min(capacity, firedInRound), nullptr, nullptr);
        a->OnExit();
    }
    // The watched match is over, whatever the record holds after it.
    if (replay_) replay_->Leave();
    engine::Debug::Log(fmt::format("match: level over, {} shots fired in the last round", firedInRound));
}

// The mediator calls this through doQuitWork before it loads the main scene. The answer is true at
// once, so QuitRoutine doesn't have to ask again.
bool ShootView::ForceQuitWork() {
    state_ = State::Over;
    timerEnable = false;
    m_ctrlDelayCall.Kill();
    // The warnings run for up to 4 s and would otherwise sound on after the way out.
    for (auto& w : warnings_) w.Kill();
    warnings_.clear();
    // Nothing of the match goes on into the main scene: the tips, the finger, the sounds, the arrows.
    if (tipsMgr) tipsMgr->interrupt();
    if (shooter_) {
        // The shooter's input and events are dropped here, so no touch starts a new draw during
        // the scene change.
        if (shooter_->input) shooter_->input->Clear();
        shooter_->OnAimStatusChanged = nullptr;
        shooter_->OnTouchStart = nullptr;
        // A shot released just before the way out flies no more: its arrow is freed below.
        shooter_->StopAllCoroutines();
    }
    Zt::Sound::SoundManager::Instance()->StopAll();
    if (auto* arrows = ArrowManager::instance()) arrows->SafeClearAll();
    return true;
}

ShootView::Settle ShootView::SettleFor(int challengeId, Zt::Protobuf::Enum_ConstraintType type,
                                       tarnix::data::WeaponType weapon, Zt::Data::ShootPhase phase, int combo,
                                       int crownPower, bool obstacleDied) {
    // The clock decides first: a timed level gets its count-down settlement whatever the phase or
    // the level's number.
    if (type == Enum_ConstraintType::Time) return Settle::Countdown;
    // The upper end is excluded: level 433 can still have a crown, 434 can't.
    const bool crownLevel = challengeId >= screens::UIManager::LevelFlag && challengeId < 434;
    // Each weapon has its own feat: enough combos with the shotgun, or no fallen obstacle with the
    // rifle. Level, phase and feat must all hold, otherwise the ordinary win settlement is used.
    const bool crownPlay = (weapon == tarnix::data::Shotgun && combo >= crownPower) ||
                           (weapon == tarnix::data::Riflt && !obstacleDied);
    return crownLevel && phase == Zt::Data::ShootPhase::Crown && crownPlay ? Settle::Crown : Settle::Win;
}

// Plays the end of a won level and returns at once. callBack leads the mediator back to the main
// scene, so a path that opens no settlement has to call it.
void ShootView::QuitBattleAni(const Zt::Data::PlayerShootParam& param, bool isBelleDie,
                              std::function<void()> callBack) {
    PlayerInfo* p = player();
    if (!mMediator || !p) {
        if (callBack) callBack();
        return;
    }
    // The controls leave: no aim, no clock, the buff and hand widgets, the HUD and the cancel button.
    state_ = State::Over;
    timerEnable = false;
    for (auto& go : {gobuff, goHand})
        if (go) go->SetActive(false);
    if (rewardCtrl) rewardCtrl->OnSettle();
    if (targetStateContrlUI) targetStateContrlUI->OnGameOver();
    AimCancel(false);
    if (weaponBtn_) weaponBtn_->setInteractable(false);
    int crownPower = 0;
    // The crown play is the level's: its fitted weapon, whatever the player brought.
    tarnix::data::WeaponType fitted = p->weaponType();
    if (auto pre = tarnix::DataService::instance()->gamePredata())
        if (auto it = pre->levels().find(mMediator->challenge().ID); it != pre->levels().end()) {
            crownPower = it->second.crownpower();
            fitted = it->second.fittedweapon();
        }
    const Settle kind = SettleFor(mMediator->challenge().ID, mMediator->challenge().ConstraintType, fitted,
                                  param.phase, p->combo, crownPower, isBelleDie);
    engine::Ref<ShootView> self(this);
    switch (kind) {
        case Settle::Countdown: {
            // The weapon button leaves over half a second, then the count-down settlement counts the money.
            auto settle = [self, param, callBack] {
                if (!self) return;
                self->MoveControl(self->btn_weapon.get(), WeaponButtonOutX, std::nullopt, 0.5f,
                                  [self, param, callBack] {
                                      if (!self) return;
                                      if (self->countDownstart) self->countDownstart->OnSettle();
                                      // The callback runs here only if the settlement couldn't be
                                      // opened; an open one isn't given it.
                                      if (!self->CountdownLevelSettle(param) && callBack) callBack();
                                  });
            };
            // The clock's "TIME'S UP" first, when the view has its count-down.
            if (countDownstart) {
                engine::Debug::Log("match: time's up");
                // The weapon button leaves only after this display, because settle is what it
                // calls at its end.
                countDownstart->OnTimeOut(settle);
            } else
                settle();
            break;
        }
        case Settle::Crown:
            SettleOfCrown(param, std::move(callBack));
            break;
        case Settle::Win:
            // Half a second, then the top bar and the weapon button leave over another half.
            steps_.push_back(tarnix::Game::DelayedCall(
                [self, param, callBack] {
                    if (!self) return;
                    self->OnSettle([self, param, callBack] {
                        if (self) self->SettleOfWin(param, callBack);
                    });
                },
                0.5f));
            break;
    }
}

void ShootView::SettleOfCrown(const Zt::Data::PlayerShootParam& param, std::function<void()> callBack) {
    engine::Debug::Log("match: the crown settlement");
    auto* c = mMediator ? CrownSettlementPanel::Open(this, param, mMediator->challenge(), std::move(callBack))
                        : nullptr;
    // The root object is kept, and not the panel itself, so the whole settlement can be handled as
    // one; it is null if nothing opened.
    settlement_ = c ? &c->transform().root().gameObject() : nullptr;
}

void ShootView::SettleOfWin(const Zt::Data::PlayerShootParam& param, std::function<void()> callBack) {
    engine::Debug::Log("match: the win settlement");
    auto* w = GameWinSettle::Open(this, param, std::move(callBack));
    settlement_ = w ? &w->transform().root().gameObject() : nullptr;
}

void ShootView::OnSettle(std::function<void()> then) {
    MoveControl(rectTop.get(), std::nullopt, TopBarOutY, 0.5f, {});
    // Both moves take the same half second, so the continuation hangs on the second one alone. If
    // the weapon button is missing, it runs at once.
    MoveControl(btn_weapon.get(), WeaponButtonOutX, std::nullopt, 0.5f, std::move(then));
}

void ShootView::MoveControl(engine::RectTransform* rect, std::optional<float> x, std::optional<float> y,
                            float seconds, std::function<void()> then) {
    if (!rect) {
        // A missing control counts as already gone, so the sequence goes on without it.
        if (then) then();
        return;
    }
    const auto from = rect->anchoredPosition();
    // An axis without a target keeps its value: from (20, -40) with only x given as 300, the
    // control goes to (300, -40).
    const engine::Vector2 to{x.value_or(from.x), y.value_or(from.y)};
    engine::Debug::Log(
        fmt::format("match: {} leaves to ({:.0f}, {:.0f})", rect->gameObject().name(), to.x, to.y));
    engine::Ref<engine::RectTransform> r(rect);
    // The control may be destroyed during the move, so both functions test the handle, and the
    // getter then falls back on the starting point.
    auto tween = engine::Tweens::To<engine::Vector2>([r, from] { return r ? r->anchoredPosition() : from; },
                                                     [r](engine::Vector2 v) {
                                                         if (r) r->setAnchoredPosition(v);
                                                     },
                                                     to, seconds, rect);
    if (then) tween.OnComplete(std::move(then));
}

bool ShootView::CountdownLevelSettle(const Zt::Data::PlayerShootParam& param) {
    engine::Debug::Log("match: the count-down settlement");
    auto* s = CountdownSettlement::Open(this, param);
    settlement_ = s ? &s->transform().root().gameObject() : nullptr;
    // False tells QuitBattleAni that no settlement took over and that it has to run the callback
    // itself.
    if (!s) return false;
    engine::Ref<CountdownSettlement> settle(s);
    engine::Ref<ShootView> self(this);
    // Settlement and view are tested apart: the count needs only the settlement, while moving the
    // bar and hiding the box need the view.
    auto count = [self, settle] {
        if (!settle) return;
        if (self) self->MoveControl(self->rectTop.get(), std::nullopt, TopBarOutY, 0.3f, {});
        settle->PalyEnterAni();
        if (self && self->boxTrans) self->boxTrans->gameObject().SetActive(false);
    };
    // The box of the collected currencies flies into the settlement's own box, then the count starts.
    if (!boxTrans || !s->parents || !s->rectTrans) {
        count();
        return true;
    }
    boxTrans->SetParent(s->parents.get(), true);
    engine::Tweens::Scale(*boxTrans, 1.0f, 0.3f);
    engine::Debug::Log("match: the box flies into the count-down settlement");
    // The count hangs on the move, which lasts as long as the scaling started just before.
    engine::Tweens::Move(*boxTrans, s->rectTrans->position(), 0.3f).OnComplete(count);
    return true;
}

void ShootView::BindShooter() {
    // The finger reaches the shooter through the view, which places the sight under it first.
    if (shooter_->input)
        shooter_->input->SetEvent(
            [this](engine::Vector3 p) {
                // During a replay live touches are dropped here, and the record's finger calls
                // AimBegin itself.
                if (readTouches) AimBegin({p.x, p.y});
            },
            [this](engine::Vector3 p) {
                if (readTouches) AimMove({p.x, p.y});
            },
            [this](engine::Vector3 p) {
                if (!readTouches) return MoveEndStatus::None;
                // Translates the view's own result into the input's, which has to know whether the
                // drag fired, was called off or did neither.
                switch (AimRelease({p.x, p.y})) {
                    case AimEnd::Loosing:
                        return MoveEndStatus::Loosing;
                    case AimEnd::Canceling:
                        return MoveEndStatus::Canceling;
                    default:
                        return MoveEndStatus::None;
                }
            });
    // The touch screen aims where the finger is: the shots leave from the sight, not a crosshair model.
    sight_ = std::make_unique<ShootSight>();
    sight_->Bind(*shooter_, eye_);
    // The shooter leaves the launch to the view, so fire can count the shot and change the state
    // first. The callback holds a plain this and is cleared in OnDestroy.
    shooter_->fireStarter = [this](Shooter&, engine::Vector3 start, tarnix::data::WeaponType type) {
        fire(start, type);
    };
}

void ShootView::PlaceSight(engine::Vector2 screen, bool fresh) {
    // fresh is true only when the finger goes down: the sight then copies the eye's pose, and
    // later moves are measured from that copy.
    if (sight_) sight_->Place(screen, fresh);
}

bool ShootView::readyToAim() const {
    // The view's own state is asked before the shooter's. Without a shooter the view's state alone
    // decides.
    if (state_ != State::Ready || paused_) return false;
    if (!shooter_) return true;
    return shooter_->VisionOk() && shooter_->Status() != Shooter::Shoot_Status::Disable &&
           Zt::Util::DragProcessor::IsActivated;
}

void ShootView::AimBegin(engine::Vector2 screen) {
    // A touch counts only in Ready, so a second finger during a draw or a flight changes nothing.
    if (state_ != State::Ready || paused_ || !shooter_) return;
    // A finger that lands on a panel over the match presses it; it does not aim.
    if (readTouches && overlayAt(screen)) return;
    // The sight must lie under the finger before the shooter gets the input, since its aim goes by
    // it.
    PlaceSight(screen, true);
    shooter_->OnInput({screen.x, screen.y, 0});
    // The shooter may refuse the touch. Only a status of Drawing or Aiming shows that it took it;
    // otherwise state_ stays Ready and nothing is recorded.
    const auto status = shooter_->Status();
    if (status != Shooter::Shoot_Status::Drawing && status != Shooter::Shoot_Status::Aiming) return;
    if (auto* rec = recorder()) rec->TouchBegin(Flat(screen), false);
    // The round's targets take hits from the draw on.
    if (PlayerInfo* p = player(); targets_ && p) targets_->roundCollision(p->curRound, true);
    state_ = State::Drawing;
    // Both points start out equal; dragFrom_ is kept for the shot's log line, while lastTouch_
    // follows the finger.
    dragFrom_ = lastTouch_ = screen;
}

void ShootView::AimMove(engine::Vector2 screen) {
    if (state_ != State::Drawing) return;
    // The record takes the new point together with the previous one, so lastTouch_ may be updated
    // only afterwards.
    if (auto* rec = recorder()) rec->TouchMove(Flat(screen), Flat(lastTouch_));
    // The screen track is the view's to record, whoever records the touch itself.
    if (auto* rec = matchRecorder()) rec->ScreenMove(Flat(screen));
    lastTouch_ = screen;
    PlaceSight(screen, false);
    if (shooter_) shooter_->OnInputIng({screen.x, screen.y, 0});
}

ShootView::AimEnd ShootView::AimRelease(engine::Vector2 screen) {
    if (state_ != State::Drawing) return AimEnd::None;
    // Recorded before the shooter reacts, so the release stands in the record ahead of the shot it
    // causes.
    if (auto* rec = recorder()) rec->TouchEnd(Flat(screen));
    lastTouch_ = screen;
    PlaceSight(screen, false);
    // If the release fires, the shooter calls fire during this call, and state_ may already be
    // Flying when it returns.
    const MoveEndStatus end = shooter_ ? shooter_->OnInputEnd({screen.x, screen.y, 0}) : MoveEndStatus::None;
    // A scoped weapon fires without saying so: the shot in flight tells.
    if (state_ == State::Flying) return AimEnd::Loosing;
    // No shot left the weapon, so the next touch can begin a new draw at once.
    state_ = State::Ready;
    if (end == MoveEndStatus::Canceling) engine::Debug::Log("match: the draw is called off");
    return end == MoveEndStatus::Canceling ? AimEnd::Canceling : AimEnd::None;
}

// The shooter calls this through fireStarter when it lets a shot go.
void ShootView::fire(engine::Vector3 start, tarnix::data::WeaponType type) {
    PlayerInfo* p = player();
    if (!shooter_ || !p || state_ == State::Over) return;
    ++shotNumber_;
    engine::Debug::Log(fmt::format("match: shot {}: drag {} to {}, release, {} {}, wind {}", shotNumber_,
                                   Screen(dragFrom_), Screen(lastTouch_), WeaponName(p->weaponType()),
                                   p->weapon().id(), Point(WindManager::Instance().realWind())));
    // The shot's hit tests see the targets where they stand now.
    engine::Physics::SyncTransforms();
    // Set before the launch, because AimRelease reads it further up the call chain to learn that a
    // shot was fired.
    state_ = State::Flying;
    // The shooter launches the shot: the arm, the crosshair's animation, the arrow's flight and the camera.
    engine::Ref<Shooter> shooter(shooter_);
    // The coroutine belongs to the shooter, so StopAllCoroutines in ForceQuitWork ends it too. The
    // handle guards the report at the end of the flight.
    shooter_->StartCoroutine(shooter_->Fire(start, type, [shooter](std::shared_ptr<ShootData> shot) {
        if (shooter) shooter->PostFire(std::move(shot));
    }));
}

void ShootView::OnShotHit(const ShootData&, const ShootResult& r, TargetObject& t, int) {
    // Ring indices start at 0 and the effect lists at 1, so ring 0 asks for list 1; a negative
    // index has no effect. The result serves only the log.
    auto* fx = r.hitScoreIndex >= 0 ? t.fxPool.getFxList(TargetEffStatus::Hit, r.hitScoreIndex + 1) : nullptr;
    if (fx && fx->activeSelf() && t.gameObject)
        engine::Debug::Log(
            fmt::format("match: {}: effect {} at {}", t.gameObject->name(), fx->name(), Point(r.hitRealPos)));
}

void ShootView::OnShotLanded(const std::shared_ptr<ShootData>& shot) {
    // Only a shot in flight can land, so a second report, or one after the match is over, is
    // ignored.
    if (state_ == State::Flying) landed(shot);
}

void ShootView::landed(const std::shared_ptr<ShootData>& shot) {
    state_ = State::Landed;
    // Lets the mediator's check for self-removed targets work again; while the flag is set it
    // waits for the shot.
    if (shooter_) shooter_->bulletFlying = false;
    // What the shot's flight has delivered, in order.
    std::string hits;
    if (shot) {
        for (const auto& r : shot->listResults) {
            if (!r) continue;
            // Looks in the shot's own round, since the current one may have moved on.
            TargetObject* t = targets_ ? targets_->FindObject(shot->round, r->id) : nullptr;
            hits += fmt::format(
                "{}{} at {} ring {} score {}{}", hits.empty() ? "" : "; ",
                t && t->gameObject ? t->gameObject->name() : "target " + std::to_string(r->id),
                Point(r->hitRealPos), r->hitScoreIndex, r->hitScore, t && t->IsDead ? ", down" : "");
        }
    }
    engine::Debug::Log(fmt::format("match: shot {} hit {}", shotNumber_, hits.empty() ? "nothing" : hits));
    // The shot's flight is over: without a shot camera to end it, the mediator scores it now.
    if (trackCameraEvent && !(shooter_ && shooter_->followCam)) trackCameraEvent();
    if (replay_) replay_->RoundEndAnim();
}

void ShootView::Start() {
    screens::UIManager::HandleTempCurrency();
}

void ShootView::Update() {
    // The score bar rises a step a frame.
    scoreView.StepBar();
    // While a shot flies the targets' poses are passed to the physics each frame. The return also
    // holds the clock and the replay until it has landed.
    if (state_ == State::Flying) {
        engine::Physics::SyncTransforms();
        return;
    }
    if (timerEnable && !paused_ && mMediator) {
        // Time adds up only in frames that count, so neither a pause nor a flight uses up the
        // player's seconds.
        elapsedTime += engine::Time::deltaTime();
        SetCountDown(elapsedTime);
        mMediator->OnElapsedTimeUpdate(elapsedTime);
    }
    // After the match is over the replay gets its updates only while it is still leaving.
    if (replay_ && (state_ != State::Over || replay_->leaving())) replay_->Update(engine::Time::time());
}

bool ShootView::overlayAt(engine::Vector2 screen) const {
    auto* own = GetComponent<engine::Canvas>();
    // Only a canvas with a strictly higher order can cover the match; without a canvas of its own
    // the view counts as order 0.
    const int order = own ? own->sortingOrder() : 0;
    for (auto* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (canvas != own && canvas->sortingOrder() > order && canvas->gameObject().activeInHierarchy() &&
            HostUtils::IsPointerOverUIObject(canvas, screen))
            return true;
    return false;
}

void ShootView::OnDestroy() {
    ObjectPool::GetInstance()->OnClear();
    StaticObjectManager::muzzleEffectDic.clear();
    StaticObjectManager::muzzleBulletEffectDic.clear();
    // The calls still pending are dropped first, so none of them comes due on a view that is being
    // taken apart.
    m_ani.Kill();
    m_ctrlDelayCall.Kill();
    for (auto& w : warnings_) w.Kill();
    for (auto& h : steps_) tarnix::Game::CancelCall(h);
    if (targetGroup_) engine::Destroy(targetGroup_.get());
    sight_.reset();
    // Another view may have registered its own manager by now; only this view's entry is taken
    // back.
    if (TargetManager::Instance() == targets_.get()) TargetManager::SetInstance(nullptr);
    // The same care as above: a shooter that is already bound to another view keeps its callbacks.
    if (shooter_ && shooter_->baseView == this) {
        shooter_->baseView = nullptr;
        shooter_->fireStarter = nullptr;
        shooter_->OnShotgunIdle = nullptr;
        shooter_->OnShotgunAim = nullptr;
        if (shooter_->followCam) shooter_->followCam->CameraTrackFinished = nullptr;
        if (shooter_->input) shooter_->input->Clear();
    }
}
