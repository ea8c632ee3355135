/*
 * Runs a battle from loading to its end, joining the shooter, the rooms, the waves of monsters,
 * the pause and the display. StartLoad builds the target manager and sets up the shooter; then
 * each room is walked into, fought through wave by wave and left by its door. Messages and
 * callbacks set flags, and Update acts on them for the reload, the next wave and the way out.
 * Touches reach the shooter through AimBegin, AimMove and AimRelease, and its fire hooks come back
 * to FireBullet. SetStopShoot and DragProcessor::IsActivated close shooting and touch between
 * these steps.
 */
#include "battle/PracticeShootView.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <set>

#include "battle/AwardRoomManager.h"
#include "battle/BaseRoomInfo.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRoomInfo.h"
#include "battle/BattleRoomManager.h"
#include "battle/BeAttackController.h"
#include "battle/FenceObstacleContrl.h"
#include "battle/HpManager.h"
#include "battle/ItemBuffController.h"
#include "battle/ItemBuffTips.h"
#include "battle/ItemTips.h"
#include "battle/ItemTipsController.h"
#include "battle/LifebarManager.h"
#include "battle/MeshItem.h"
#include "battle/MissCollider.h"
#include "battle/MonsterHits.h"
#include "battle/ObstacleInfo.h"
#include "battle/PlayerHpBarCtrl.h"
#include "battle/ReliveAdController.h"
#include "battle/ResurrectionPanel.h"
#include "battle/RoomMonsters.h"
#include "battle/StrengthGainPanel.h"
#include "battle/UIRoomManager.h"
#include "config/DataServiceCfgs.h"
#include "data/SaveDataCom.h"
#include "economy/AdController.h"
#include "economy/KPAdManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ObjectPool.h"
#include "frame/input/DragProcessor.h"
#include "frame/input/InputHelper.h"
#include "frame/scene/HostUtils.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "match/HeadShotCtrl.h"
#include "match/PausePanelManager.h"
#include "match/Shoot.h"
#include "match/ShootMediator.h"
#include "match/ShootSight.h"
#include "screens/EventListener.h"
#include "screens/FlyIconAnim.h"
#include "screens/MorlenUIEventListener.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/ContrastTest.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/arrows/ArrowEffectManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/camera/CameraShakeEffect.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArmController.h"
#include "shooting/weapons/ArmView.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"
#include "targets/FieldManager.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace {
using tarnix::data::ItemParamType;
using tarnix::data::ItemType;

std::string Screen(engine::Vector2 v) {
    return fmt::format("({:.0f}, {:.0f})", v.x, v.y);
}

}  // namespace

PracticeShootView::PracticeShootView() = default;
// Defined here, where the full types behind ownTargets_, cast_ and sight_ are included, which
// destroying them needs.
PracticeShootView::~PracticeShootView() = default;

// A function set in world comes before the live object, here and in the getters below. The result
// may be null before a mediator is set, so callers test it.
PlayerInfo* PracticeShootView::Player() const {
    if (world.player) return world.player();
    return mMediator ? mMediator->CurPlayer().get() : nullptr;
}

TargetManager* PracticeShootView::Targets() const {
    return world.targets ? world.targets() : TargetManager::Instance();
}

// Null when there is no target manager or the room has no fence. Callers treat both alike.
FenceObstacleContrl* PracticeShootView::Fence() const {
    TargetManager* t = Targets();
    return t ? t->fenceObstacleContrl.get() : nullptr;
}

ArmController* PracticeShootView::Arm() const {
    if (world.arm) return world.arm();
    Shooter* s = Shooter::Bound();
    return s ? s->armCtrl.get() : nullptr;
}

// The row belongs to the run or to the world hook; the caller gets a plain pointer and owns
// nothing.
const tarnix::data::StageData* PracticeShootView::Stage() const {
    if (world.stage) return world.stage();
    const auto* view = BattleRoomManager::Instance().stage();
    return view ? view->row : nullptr;
}

// A stage without a row counts as an ordinary one.
bool PracticeShootView::UnlimitedFirepower() const {
    const auto* stage = Stage();
    return stage && stage->stagetype() == tarnix::data::UnlimitedFirepower;
}

// The flag is kept in the view and passed to the bound shooter. IsStopShoot reads the shooter's
// flag when there is one, so the view's copy counts only while no shooter is bound.
void PracticeShootView::SetStopShoot(bool on) {
    stopShoot = on;
    if (Shooter* s = Shooter::Bound()) s->isStopShoot = on;
}

bool PracticeShootView::BulletFlying() const {
    if (world.bulletFlying) return world.bulletFlying();
    Shooter* s = Shooter::Bound();
    return s && s->bulletFlying;
}

bool PracticeShootView::IsStopShoot() const {
    Shooter* s = Shooter::Bound();
    return s ? s->isStopShoot : stopShoot;
}

void PracticeShootView::Log(const std::string& line) const {
    if (world.log)
        world.log(line);
    else
        engine::Debug::Log(line);
}

void PracticeShootView::Awake() {
    if (btn_changeMagazine) btn_changeMagazine->gameObject().setName(btnName);
}

// Either of the two tests turns the fire button on. Besides showing the button, this decides how
// the arm comes up in the first room and what it does after a refill.
bool PracticeShootView::FireButtonShoot() {
    return tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot();
}

void PracticeShootView::Start() {
    if (btn_Pause) channels += btn_Pause->onClick.AddListener([this] { OnClickPause(); });
    if (btn_changeMagazine)
        channels += btn_changeMagazine->onClick.AddListener([this] { OnChangeMagazine(); });
    if (btn_fire) {
        const bool shown = FireButtonShoot();
        btn_fire->gameObject().SetActive(shown);
        if (shown) Log("battle: the fire button shows");
        if (shown) {
            auto* relay = morlen::UIEventListener::Get(btn_fire->gameObject());
            // shooter_ is looked up at the moment of the press, since it is not set until
            // StartLoad has run.
            channels += relay->OnPressDown.Add([this](engine::GameObject&) {
                if (!shooter_) return;
                shooter_->PressFireBtn(true);
                Log("battle: the fire button is held");
            });
            channels += relay->OnPressUp.Add([this](engine::GameObject&) {
                if (!shooter_) return;
                shooter_->PressFireBtn(false);
                Log("battle: the fire button is let go");
            });
        }
    }
    // The stage's time between waves, in seconds. UpdateWaves releases no wave by itself while
    // this is zero or less.
    if (const auto* stage = Stage()) mChangeRoundTime = stage->wavesteptime();
    if (uiRoomMgr) uiRoomMgr->horizontalShootButtons = tarnix::ContrastTest::hengTouchBtnShoot();
    if (levelText) levelText->setText("Level " + std::to_string(Player() ? Player()->choosenFieldID : 0));
    // Rooms come and go as scenes during one match, and a permanent channel keeps its listeners
    // through that. All eight names listened to below are in this list; a new channel that must
    // last the match belongs here too.
    for (const char* ch : {"HIT_PLAYER", "CHECK_MATCHEND", "End_AwardRoom", "CHECK_FIRE_ANIM",
                           "ADD_PLAYER_BUFF", "ON_READY_TO_AIM", "ON_END_TOUCH_TO_IDLE", "ON_SWITCH_SCOPE"})
        engine::Messenger::MarkAsPermanent(ch);
    channels += (engine::Messenger::Listen("HIT_PLAYER", [this](int d, bool z) { OnPlayerBeAttack(d, z); }));
    channels += (engine::Messenger::Listen("CHECK_MATCHEND", [this] { OnCheckMatchend(); }));
    channels += (engine::Messenger::Listen("End_AwardRoom", [this] { AwardRoomMatchend(); }));
    channels += (engine::Messenger::Listen("CHECK_FIRE_ANIM", [this] { OnCheckFireAnimUpdate(); }));
    channels += (engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { OnAddPlayerBuff(id); }));
    // A scoped gun's arm: ready to aim after its ready step, or back to idle when the finger left it.
    channels += (engine::Messenger::Listen("ON_READY_TO_AIM", [this] { OnReadyToAim(); }));
    channels += (engine::Messenger::Listen("ON_END_TOUCH_TO_IDLE", [this] { OnEndTouchToIdle(); }));
    // The shooter's own listener goes with a scene change that keeps the shooter; the view's stays the match.
    channels += (engine::Messenger::Listen("ON_SWITCH_SCOPE", [this](bool open) {
        if (shooter_) shooter_->OnSwitchScope(open);
    }));
    // pausePanelMgr is read when the fade runs, not now, because OnClickPause may find it only at
    // the first pause. Without one the fade returns 0.
    pause_.fadeIn = [this] { return pausePanelMgr ? pausePanelMgr->OnPause() : 0.0f; };
    pause_.fadeOut = [this] { return pausePanelMgr ? pausePanelMgr->OnResume() : 0.0f; };
    pause_.setInput = [](bool on) { Zt::Util::DragProcessor::IsActivated = on; };
    pause_.setStopShoot = [this](bool on) {
        SetStopShoot(on);
        if (!on) {
            Log("battle: the fight goes on");
            LogEnemies("resumed");
        }
    };
    pause_.frozen = [this] {
        Log("battle: the game stands still");
        LogEnemies("paused");
    };
    // Despite its name, mIsMatching set to true means that the room's last wave is cleared and
    // UpdateLeaveRoom may end the room. It is false during the fight.
    mIsMatching = false;
    ShowCurHp();
    ShowCurBullets();
}

void PracticeShootView::OnDestroy() {
    // The messages are cut off first, so none of them reaches the view while its parts are being
    // taken down.
    channels.DisconnectAll();
    ObjectPool::GetInstance()->OnClear();
    StaticObjectManager::muzzleEffectDic.clear();
    StaticObjectManager::muzzleBulletEffectDic.clear();
    if (cast_) cast_->Release();
    // The room's build goes with the match.
    if (ownTargets_) ownTargets_->DestroyAllBuild();
    // The shared instance is cleared only if it is still this match's manager. If another has been
    // put in its place, it stays.
    if (ownTargets_ && TargetManager::Instance() == ownTargets_.get()) TargetManager::SetInstance(nullptr);
    if (targetGroup_) engine::Destroy(targetGroup_.get());
    // The shooter can outlive the view and may already serve another one. Its hooks capture this
    // view, so they are cleared, but only while baseView still points here.
    if (shooter_ && shooter_->baseView == this) {
        shooter_->baseView = nullptr;
        shooter_->machinegunFire = nullptr;
        shooter_->fireStarter = nullptr;
        if (shooter_->followCam) shooter_->followCam->CameraTrackFinished = nullptr;
        if (shooter_->input) shooter_->input->Clear();
    }
    sight_.reset();
    if (readTouches) BattleHooks::Get().playerTargetPos = nullptr;
}

// Sets the match up in a fixed order: targets, shooter, the caller's finished, the first room,
// then the walk in. The run in BattleRoomManager must already have its current room loaded.
void PracticeShootView::StartLoad(std::function<void()> finished) {
    PlayerInfo* p = Player();
    BattleRoomManager& run = BattleRoomManager::Instance();
    // finished is called on this path too, so a caller waiting for the load goes on even though no
    // battle was set up.
    if (!mMediator || !p || !run.GetCurRoomData()) {
        Log("battle: no player or room to play");
        if (finished) finished();
        return;
    }
    targetGroup_ = engine::GameObject::Create("TargetGroup");
    // The match's field manager: each room's field plugin lights that room's targets.
    field_ = targetGroup_->AddComponent<FieldManager>();
    field_->Load(nullptr, nullptr, static_cast<int>(GameType::ActualCombat));
    TargetSources s = RoomMonsters::WithSkillBullets(TargetSources::Defaults());
    // The sources hold a Ref to the group, so a request made after the group is destroyed gets
    // null instead of a dead transform.
    engine::Ref<engine::GameObject> group = targetGroup_;
    s.targetRoot = [group]() -> engine::Transform* { return group ? &group->transform() : nullptr; };
    // The round is read afresh at each call because it changes during the match. The stage number
    // below is copied, as it stays the same for the whole match.
    s.curRound = [this] { return Player() ? Player()->curRound : 0; };
    const int stage = p->choosenFieldID;
    s.choosenFieldID = [stage] { return stage; };
    // The design is fetched at each call. The returned pointer leads into its table, so it must
    // not be kept for longer than the design lives.
    s.monster = [](int id) -> const tarnix::data::MonsterData* {
        auto design = BattleRoomManager::Instance().Design();
        if (!design) return nullptr;
        auto it = design->root().monsterdatas().find(id);
        return it == design->root().monsterdatas().end() ? nullptr : &it->second;
    };
    ownTargets_ = std::make_unique<TargetManager>(s);
    // Makes this match's manager the one that TargetManager::Instance gives out, while ownTargets_
    // goes on owning it. OnDestroy undoes this.
    TargetManager::SetInstance(ownTargets_.get());
    cast_ = std::make_unique<RoomMonsters>();
    cast_->line = [this](const std::string& l) { Log("battle: " + l); };
    cast_->where = [this](const TargetObject& t) { return ScreenOf(t); };
    // Called by OnRoundChanged once the wave's targets are reset and shown, so Activate finds them
    // in place.
    onWaveReleased = [this](int wave) {
        Log(fmt::format("battle: wave {} released", wave));
        if (cast_) cast_->Activate(wave);
        LogEnemies("wave");
    };
    // A handler that was set from outside before the load is kept.
    if (!onChangeRoom) onChangeRoom = [this] { OnChangeRoom(); };

    if (mTransShooter) {
        shooter_ = mTransShooter->GetComponent<Shooter>();
        if (!shooter_) shooter_ = mTransShooter->gameObject().AddComponent<Shooter>();
        // Without the EyeCamera node the shooter's own object carries the camera, which is added
        // if missing. Later code can then count on eye_ whenever there is a shooter.
        engine::Transform* eyeNode = mTransShooter->Find("AimController/EyeCamera");
        engine::GameObject& eyeObject = eyeNode ? eyeNode->gameObject() : mTransShooter->gameObject();
        eye_ = eyeObject.GetComponent<engine::Camera>();
        if (!eye_) eye_ = eyeObject.AddComponent<engine::Camera>();
        shooter_->eyeCamera = eye_;
        shooter_->mCurPlayer = mMediator->CurPlayer();
        shooter_->baseView = this;
        SetCrossHair();
        // The machine gun of the match: its damage, accuracy, clip and fire cycle. The battle has no attend
        // animation: its field manager hands the bit over at once.
        shooter_->SetPlayer(GameType::ActualCombat, mMediator->CurPlayer(), field_, this, nullptr);
        BindShooter();
        shooter_->OnAimStatusChanged = [this](Shooter::Aiming_Status status) {
            OnShooterAimStatusChanged(status);
        };
        PlaceCameras(stage);
        engine::Ref<engine::Camera> eye(eye_);
        // Gives the eye's present position at each call, or (0, 1, 0) once the camera is gone.
        BattleHooks::Get().playerTargetPos = [eye] {
            return eye ? eye->transform().position() : engine::Vector3{0, 1, 0};
        };
    }
    // A battle offers the attribute upgrade's ad again on its menu.
    screens::UIManager::upgradeAdEnable = true;
    mMediator->doQuitWork = [this] { return ForceQuitWork(); };
    // Opens the touch callbacks that BindShooter installs. ForceQuitWork closes them again.
    readTouches = true;
    {
        ArmController* arm = Arm();
        Log(fmt::format("battle: weapon {} type {}, damage {}, clip {} of {}", p->weapon().id(),
                        static_cast<int>(p->weaponType()), arm ? arm->currHitDamage : -1, p->bulletsInClip,
                        p->currClipCapcity));
    }
    // The mediator's start comes first: it resets the round count the room then sets.
    if (finished) finished();
    OnRoomReady();
    // The walk into the first room, behind the fade from black; the aim comes 0.6 s after it.
    Zt::Util::DragProcessor::IsActivated = false;
    // Touch and shooting stay closed for the whole walk. The delayed call in OnEnteredRoom opens
    // both.
    SetStopShoot(true);
    mChangingRoom = true;
    if (ArmController* arm = Arm()) {
        if (arm->armView) arm->armView->LayDownIdle();
        if (!UnlimitedFirepower()) arm->OnPlayerMove(1);
    }
    WalkSound(true);
    WalkIn();
}

// Sets up the room that is current in the run. StartLoad calls it for the first room and
// ChangeRoomNow for the later ones once their scene has loaded; roomIndex_ tells the two cases
// apart. It returns early without a player, a room or the match's own targets.
void PracticeShootView::OnRoomReady() {
    PlayerInfo* p = Player();
    BattleRoomManager& run = BattleRoomManager::Instance();
    const BattleRoomInfo* room = run.GetCurRoomData();
    if (!p || !room || !ownTargets_) return;
    // The room's waves from the first: the mediator's round count follows the room.
    p->curRound = 0;
    p->maxRoundIndex = run.GetMaxRound();
    if (mMediator) mMediator->MaxRound = p->maxRoundIndex;
    mRoundDeltaTime = 0;
    if (cast_) cast_->Release();
    // The field must be bound before the targets are loaded, because load is handed its plugin.
    LightByRoomField();
    // A full load is done once, for the first room and an empty list. After that the same manager
    // moves on to the new room's targets.
    if (roomIndex_ == 0 && ownTargets_->targets.empty())
        ownTargets_->load(0, "", field_ ? field_->mField : nullptr, 1);
    else
        ownTargets_->ChangeRoomLoad("");
    run.MatchPathForEnemy();
    // PrepareAll and SetUpBars both work on the monsters just loaded, so they stay behind the
    // load.
    if (cast_) cast_->PrepareAll(*ownTargets_);
    SetUpBars();
    const engine::Transform* paths = run.roomInfo ? run.roomInfo->pathNode : nullptr;
    Log(fmt::format("battle: room {} of {}: {} ({}), waves 0 to {}, paths {}", run.curRoomIndex() + 1,
                    run.roomList().size(), room->roomData.resname(), RoomKind(room->roomData.roomtype()),
                    p->maxRoundIndex, paths ? paths->gameObject().name() : std::string("none")));
    if (roomIndex_ == 0) {
        // The first room's wave comes with the match's set-up, before the walk in.
        ownTargets_->showRoundTarget(0);
        if (cast_) cast_->Activate(0);
        Log("battle: wave 0 released");
    } else if (cast_) {
        // A later room's monsters that start by themselves set out behind the fade; the rest of the wave
        // comes as the player is in.
        cast_->ActivateAuto(ownTargets_->sources.monster);
    }
    // A bullet the shot camera left where it fell went with the last room: the gun takes a fresh one.
    if (roomIndex_ > 0 && shooter_) {
        if (shooter_->arrowFx) shooter_->arrowFx->ClearAll();
        shooter_->getNewArrow();
    }
    if (uiRoomMgr) uiRoomMgr->OnRoomChanged();
    LogEnemies("room");
}

// Binds the field manager to the object now in goField and gives the targets its plugin. Without a
// plugin mFieldEnv becomes null, so the targets keep no link to an earlier room's field.
void PracticeShootView::LightByRoomField() {
    if (!field_ || !ownTargets_) return;
    field_->BindField(StaticObjectManager::goField.get());
    ownTargets_->mFieldEnv = field_->mField;
    IBaseField* plugin = field_->mField;
    if (!plugin) {
        Log("battle: the room's field has no plugin: its targets take no light");
        return;
    }
    const engine::Vector3 sun = plugin->sunDirection();
    const engine::Color shadow = plugin->shadowColor();
    Log(fmt::format(
        "battle: the room's field lights its targets from ({:g}, {:g}, {:g}), shadows ({:g}, {:g}, "
        "{:g}, {:g})",
        sun.x, sun.y, sun.z, shadow.r, shadow.g, shadow.b, shadow.a));
}

void PracticeShootView::OnClickPause() {
    if (!SaveDataCom::Instance().HaveComputeEnterGame()) return;
    // The panel manager is searched for at the first pause if the scene has not supplied it, and
    // it gets its link back to this view at that moment.
    if (!pause_.isPause && !pausePanelMgr) {
        pausePanelMgr = engine::FindObjectOfType<PausePanelManager>(true);
        if (pausePanelMgr) pausePanelMgr->praShootView = this;
    }
    // Where the monsters stood through the pause: as the freeze found them.
    if (pause_.isPause) LogEnemies("unpaused");
    pause_.OnClickPause();
    // pause_ decides whether the click pauses or resumes; isPause is a copy taken afterwards,
    // which the aim and magazine checks read.
    isPause = pause_.isPause;
    Log(isPause ? "battle: paused" : "battle: the pause ends");
}

void PracticeShootView::SetPauseInteractable(bool on) {
    if (btn_Pause) btn_Pause->setInteractable(on);
}

// Ends the walk in. Leaving is allowed again at once and the pause button works, but the player
// can aim only after a further 0.6 s, when the arm has had time to come up.
void PracticeShootView::OnEnteredRoom() {
    WalkSound(false);
    mChangingRoom = false;
    readyToChangeRoom = false;
    SetPauseInteractable(true);
    if (ArmController* arm = Arm(); arm && arm->armView) {
        // The first room's arm comes up ready to fire only with the fire button; later rooms by the weapon.
        const bool layUp = roomIndex_ == 0 ? FireButtonShoot() : !ArmController::hasScope;
        if (layUp)
            arm->armView->LayUp();
        else
            arm->armView->LayUpIdle();
    }
    // For the first room the wave was shown and activated in OnRoomReady already. For a later room
    // its activation waits for the lines below, so its monsters do not start while the player is
    // walking in.
    if (TargetManager* t = Targets()) t->showRoundTarget(Player() ? Player()->curRound : 0);
    if (roomIndex_ > 0 && cast_) {
        cast_->Activate(Player() ? Player()->curRound : 0);
        Log("battle: wave 0 released");
    }
    EnterRoomAnimAndSound();
    engine::Ref<PracticeShootView> self(this);
    engine::Tweens::DelayedCall(0.6f, [self] {
        // If the view is gone, or the room is being left again within the 0.6 s, input stays
        // closed.
        if (!self || self->mChangingRoom) return;
        if (Shooter* s = Shooter::Bound()) s->checkCrossHair = true;
        Zt::Util::DragProcessor::IsActivated = true;
        self->SetStopShoot(false);
        self->Log("battle: in the room, aim");
        self->LogBuildTargets();
    }).SetTarget(this);
}

void PracticeShootView::EnterRoomAnimAndSound() {
    const auto* room = BattleRoomManager::Instance().GetCurRoomData();
    if (!room) return;
    if (room->roomData.roomtype() == tarnix::data::BossRoom) {
        if (bossComeAni) bossComeAni->Play("PracticeShootBossComingAni");
        Log("battle: the boss is coming");
        PlayViewSound(bossComeSound);
    } else if (room->roomData.roomtype() == tarnix::data::AwardRoom) {
        Log("battle: the award room");
        PlayViewSound(enterAwardRoomSound);
    }
}

// Starts the way out: the door opens, and after the delay it reports, the arm goes down and the
// player walks to the room's destination. The room is swapped in ChangeRoomNow, when that walk has
// ended.
void PracticeShootView::OnChangeRoom() {
    BattleRoomManager& run = BattleRoomManager::Instance();
    BaseRoomInfo* info = run.roomInfo;
    if (!info || !info->bossDoorNode) {
        // A room without its door cannot be left; the match stays in it.
        Log("battle: the room has no door to leave by");
        return;
    }
    mIsMatching = false;
    if (TargetManager* t = Targets()) t->PickUpItem();
    SetPauseInteractable(false);
    const float delay = info->bossDoorNode->OnOpenTheDoor(-1);
    // Destination and speed are taken out of the room's info now, so the delayed call does not
    // have to reach back into it.
    engine::Ref<engine::Transform> destination(info->playerDestination);
    const float speed = info->moveSpeed;
    Log(fmt::format("battle: room {} cleared, the door opens", run.curRoomIndex() + 1));
    engine::Ref<PracticeShootView> self(this);
    engine::Tweens::DelayedCall(delay, [self, destination, speed] {
        if (!self) return;
        if (ArmController* arm = self->Arm(); arm && arm->armView) arm->armView->LayDown();
        self->Log("battle: the walk to the next room");
        self->WalkSound(true);
        auto loaded = [self] {
            if (self) self->ChangeRoomNow();
        };
        // Without a Shoot to walk with, the screen just fades to black before the room is changed.
        if (self->mShoot)
            self->mShoot->WalkToTheEndOfRoom(destination.get(), speed, loaded);
        else
            self->TransitionFx(true, loaded);
    }).SetTarget(this);
}

// Swaps the room's scene while the way out is over and the next walk has not begun. The monsters
// and the light are let go first, because both are tied to the scene about to be unloaded.
void PracticeShootView::ChangeRoomNow() {
    BattleRoomManager& run = BattleRoomManager::Instance();
    WalkSound(false);
    if (cast_) cast_->Release();
    // The room's plugin goes with its scene: nothing may ask it for light after that.
    if (field_) field_->mField = nullptr;
    if (ownTargets_) ownTargets_->mFieldEnv = nullptr;
    // The scene's name is asked for before ChangeRoom moves the run on, so that it is still the
    // room being left.
    engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
    run.ChangeRoom();
    // Must rise before the load finishes: OnRoomReady and OnEnteredRoom read it to tell a later
    // room from the first.
    ++roomIndex_;
    engine::Ref<PracticeShootView> self(this);
    StartCoroutine(run.LoadBattleRoom(false, [self] {
        if (!self) return;
        self->OnRoomReady();
        self->WalkSound(true);
        self->WalkIn();
    }));
}

void PracticeShootView::SetMaskBlocks(bool on) {
    if (mask) mask->raycastTarget = on;
}

void PracticeShootView::SetMaskAlpha(float alpha) {
    if (!mask) return;
    mask->setColor({0, 0, 0, alpha});
}

// Fades out or in and then runs doJob. To black takes 1 s and leaves the mask blocking touches;
// back from black takes 2 s, moves the camera in at the same time and unblocks the mask at the
// end. If the view is destroyed meanwhile, doJob is not run.
void PracticeShootView::TransitionFx(bool isBlack, std::function<void()> doJob) {
    engine::Ref<PracticeShootView> self(this);
    auto job = [self, doJob = std::move(doJob)](bool unblock) {
        if (!self) return;
        if (unblock) self->SetMaskBlocks(false);
        if (doJob) doJob();
    };
    if (isBlack) {
        FadeMask(0, 1, 1, [job] { job(false); });
        return;
    }
    // This kind of stage has no walk in: the mask is unblocked and the job runs at once.
    if (UnlimitedFirepower()) {
        job(true);
        return;
    }
    if (mShoot) {
        engine::Transform& root = mShoot->transform();
        // The walk in covers the 40 units from z = -40 to z = 0 in the 2 s of the fade, at an even
        // 20 units a second.
        root.setLocalPosition({0, 3.5f, -40});
        root.setLocalRotation(engine::Quaternion::Euler(5, 0, 0));
        engine::Ref<Shoot> shoot(mShoot);
        engine::Tweens::LocalMove(root, {0, 3.5f, 0}, 2)
            .SetEase(engine::Ease::Linear)
            .SetTarget(&mShoot->gameObject())
            .OnComplete([shoot] {
                if (shoot) shoot->OnMoveOver();
            });
    }
    FadeMask(1, 0, 2, [job] { job(true); });
}

// Blocking and the starting alpha are set at once, before the tween's first step, so the mask does
// not show its old alpha for a frame. The mask still blocks when done runs; the caller unblocks it
// if it wants to.
void PracticeShootView::FadeMask(float from, float to, float seconds, std::function<void()> done) {
    SetMaskBlocks(true);
    SetMaskAlpha(from);
    engine::Ref<PracticeShootView> self(this);
    engine::Tweens::Float(from, to, seconds,
                          [self](float a) {
                              if (self) self->SetMaskAlpha(a);
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

void PracticeShootView::WalkIn() {
    engine::Ref<PracticeShootView> self(this);
    TransitionFx(false, [self] {
        if (self) self->OnEnteredRoom();
    });
}

// Ends the fight ahead of a scene change: touch handling is closed first, then the monsters, the
// sounds and the arrows are cleared. The answer is true in every case.
bool PracticeShootView::ForceQuitWork() {
    readTouches = false;
    aiming_ = false;
    if (cast_) cast_->Release();
    if (shooter_) {
        if (shooter_->input) shooter_->input->Clear();
        shooter_->OnAimStatusChanged = nullptr;
    }
    // Nothing of the fight sounds on into the next scene.
    Zt::Sound::SoundManager::Instance()->StopAll();
    if (auto* arrows = ArrowManager::instance()) arrows->SafeClearAll();
    return true;
}

void PracticeShootView::PlayViewSound(const std::string& name, float delay) {
    if (name.empty()) return;
    // The hook and the sound setting are read when the sound is due, so a delayed sound stays
    // silent if the player has switched sound off meanwhile.
    auto play = [name] {
        const auto& hook = BattleHooks::Get().playSound;
        if (hook && SoundController::IsSoundOn()) hook(name);
    };
    if (delay <= 0) return play();
    engine::Tweens::DelayedCall(delay, play).SetTarget(this);
}

void PracticeShootView::WalkSound(bool on) {
    if (playerWalkSound.empty()) return;
    if (on) {
        // With sound off nothing starts, so nothing is stopped later either.
        walking_ = SoundController::IsSoundOn();
        return PlayViewSound(playerWalkSound);
    }
    // walking_ remembers that the walk sound was really started, so a second call to stop it does
    // nothing.
    if (!walking_) return;
    walking_ = false;
    if (const auto& stop = BattleHooks::Get().stopSound) stop(playerWalkSound);
}

// Describes for the log where a target is on the screen, in whole pixels: its root first, then
// those of the six named parts that it has. Without an eye or a body the text is empty.
std::string PracticeShootView::ScreenOf(const TargetObject& target) const {
    if (!eye_ || !target.gameObject) return {};
    engine::Transform& body = target.gameObject->transform();
    std::string parts;
    for (const char* part : {"head", "body", "chest", "armL", "legR", "bomb"})
        if (engine::Transform* node = body.Find(part)) {
            auto sp = eye_->WorldToScreenPoint(node->position());
            parts += fmt::format(" {} ({:.0f}, {:.0f})", part, sp.x, sp.y);
        }
    auto sp = eye_->WorldToScreenPoint(body.position());
    return fmt::format("screen ({:.0f}, {:.0f}){}", sp.x, sp.y, parts);
}

// Finds a screen point to aim at in the current wave. The first living monster that has the named
// part wins. If none has it, the choice falls in turn to the first monster without the part,
// something thrown, another target run by a monster's controller, and last an immortal monster
// with no life left. monsterId and screen are written only when the answer is true.
bool PracticeShootView::EnemyPoint(const std::string& part, int& monsterId, engine::Vector2& screen) const {
    TargetManager* t = Targets();
    PlayerInfo* p = Player();
    if (!t || !p || !eye_) return false;
    // The wave ends with its last monster and the last of what the monsters threw or carry: those are aimed
    // at when no monster is left.
    // An award room's gift monster is none of those: it is aimed at last.
    const TargetObject* fallback = nullptr;
    const TargetObject* thrown = nullptr;
    const TargetObject* other = nullptr;
    const TargetObject* spent = nullptr;
    for (const auto& target : t->GetRoundTargets(p->curRound)) {
        const bool standing =
            target && !target->IsDead && target->gameObject && target->gameObject->activeInHierarchy();
        if (standing && target->isMonsterBullet() && !thrown) thrown = target.get();
        if (standing && !other && !target->isMonster() && !target->isMonsterBullet() &&
            target->targetCtrl() && target->targetCtrl()->TcType == ObstacleType::KPMonster)
            other = target.get();
        if (!target || target->IsDead || !target->isMonster() || !target->gameObject ||
            !target->gameObject->activeInHierarchy())
            continue;
        // An immortal monster shot down to nothing stands on, but more shots do it no harm.
        if (target->m_isImmortal && target->Life() < 1) {
            if (!spent) spent = target.get();
            continue;
        }
        if (engine::Transform* node = target->gameObject->transform().Find(part)) {
            // A monster whose part has its collider switched off is passed over altogether; it
            // does not become the fallback either.
            if (auto* c = node->gameObject().GetComponent<engine::Collider>(); c && !c->enabled()) continue;
            auto sp = eye_->WorldToScreenPoint(node->position());
            monsterId = target->m_targetData.ID;
            screen = {sp.x, sp.y};
            return true;
        }
        if (!fallback) fallback = target.get();
    }
    if (!fallback) fallback = thrown;
    if (!fallback) fallback = other;
    if (!fallback) fallback = spent;
    if (!fallback) return false;
    engine::Transform& body = fallback->gameObject->transform();
    // The fallback is aimed at by its body node, or by its root if it has none, whatever part was
    // asked for.
    engine::Transform* centre = body.Find("body");
    auto sp = eye_->WorldToScreenPoint(centre ? centre->position() : body.position());
    monsterId = fallback->m_targetData.ID;
    screen = {sp.x, sp.y};
    return true;
}

void PracticeShootView::LogBuildTargets() {
    TargetManager* t = Targets();
    engine::GameObject* build = t ? t->roomBuildList.get() : nullptr;
    if (!build) return;
    // Targets that belong to the room's build are told from the others by their parent, the room's
    // build list.
    for (const auto& target : t->targets)
        if (target->gameObject && !target->IsDead &&
            target->gameObject->transform().parent() == &build->transform())
            Log(fmt::format("battle: room build: target {} at {}", target->m_targetData.ID,
                            ScreenOf(*target)));
}

void PracticeShootView::LogEnemies(const char* why) {
    TargetManager* t = Targets();
    PlayerInfo* p = Player();
    if (!t || !p || !eye_) return;
    // A monster can be listed more than once in a wave; the set makes sure that it is logged once.
    std::set<const TargetObject*> told;
    for (const auto& target : t->GetRoundTargets(p->curRound)) {
        if (!target || target->IsDead || !target->isMonster() || !target->gameObject ||
            !target->gameObject->activeInHierarchy() || !told.insert(target.get()).second)
            continue;
        Log(fmt::format("battle: {}: monster {} hp {} at {}", why, MonsterHits::Name(*target),
                        std::max(0, target->Life()), ScreenOf(*target)));
    }
}

bool PracticeShootView::ReadyToAim() const {
    PlayerInfo* p = Player();
    // The gun's fire gate and a bullet still in flight do not keep the finger off: held on its next
    // target, it fires as soon as the gun can.
    return readTouches && p && p->curHp > 0 && !isPause && !aiming_ && !mChangingRoom && !mIsMatching &&
           shooter_ && shooter_->VisionOk() && shooter_->Status() != Shooter::Shoot_Status::Disable &&
           Zt::Util::DragProcessor::IsActivated;
}

bool PracticeShootView::OverButton(engine::Vector2 screen) {
    for (const auto& hit : engine::EventSystem::current().RaycastAll(screen)) {
        if (!hit.gameObject) continue;
        // The ray may hit a label or picture inside a button, so the search goes up through the
        // parents. A button that is disabled or not interactable does not count, and the finger
        // aims through it.
        auto* button = hit.gameObject->GetComponentInParent<engine::Selectable>();
        if (button && button->interactable() && button->isActiveAndEnabled()) return true;
    }
    return false;
}

void PracticeShootView::PlaceCameras(int stage) {
    // The stage's field record places the eye and the shot camera; the rooms have no field scene, so the
    // field's name (after an "@" in its scene's name) is mostly none.
    std::shared_ptr<const Zt::Protobuf::ProFieldDataCfg> record;
    std::string fieldName;
    // The tables only refine the camera's place. If they cannot be read the error is logged, and
    // SetPos below still runs with an empty name and perhaps no record.
    try {
        if (auto* rec = tarnix::DataServiceCfgs::fieldDataCfgs().Find(stage); rec && *rec) record = *rec;
        if (record)
            if (auto* shape = tarnix::DataServiceCfgs::fieldShapeCfgs().Find(record->FieldShapeID);
                shape && *shape) {
                std::string scene = "BG/" + (*shape)->ResourceName.value_or("");
                // The whole path is put into lower case before the name is cut out: a resource
                // called City@Dusk becomes bg/city@dusk and yields dusk. The cast to unsigned char
                // is needed because tolower is undefined for negative values.
                std::transform(scene.begin(), scene.end(), scene.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                fieldName = HostUtils::findAssetName(scene, '@').value_or("");
            }
    } catch (const std::exception& e) {
        Log(fmt::format("battle: the field table cannot be read: {}", e.what()));
    }
    shooter_->SetPos(fieldName, record.get());
    if (eye_) {
        const engine::Vector3 at = eye_->transform().position();
        Log(fmt::format("battle: the eye stands at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
    }
}

// The hooks set here capture this view. That is why OnDestroy clears them from a shooter that may
// live on.
void PracticeShootView::BindShooter() {
    // The finger reaches the shooter through the view, which places the sight under it first; the gun
    // fires while it is held.
    if (shooter_->input)
        shooter_->input->SetEvent(
            [this](engine::Vector3 p) {
                // readTouches turns the callbacks off without removing them, so a touch that
                // arrives after the match was quit does nothing.
                if (readTouches) AimBegin({p.x, p.y});
            },
            [this](engine::Vector3 p) {
                if (readTouches) AimMove({p.x, p.y});
            },
            [this](engine::Vector3 p) {
                return readTouches ? AimRelease({p.x, p.y}) : MoveEndStatus::None;
            });
    sight_ = std::make_unique<ShootSight>();
    sight_->Bind(*shooter_, eye_);
    // The shot camera ends each shot: the mediator hears of it and the next bullet may fly.
    if (shooter_->followCam) shooter_->followCam->CameraTrackFinished = [this] { OnShotCameraDone(); };
    shooter_->machinegunFire = [this](Shooter&, bool aimed, const Shooter::ShootResult_Raycast& sr) {
        FireBullet(aimed, sr);
    };
    // Any other arm looses one bullet on the release, through the point the finger let go on.
    shooter_->fireStarter = [this](Shooter&, engine::Vector3, tarnix::data::WeaponType) {
        FireBullet(false, Shooter::ShootResult_Raycast{});
    };
}

void PracticeShootView::AimBegin(engine::Vector2 screen) {
    PlayerInfo* p = Player();
    if (!p || !shooter_ || p->curHp <= 0 || isPause) return;
    // A finger landing on a button presses the button, it does not aim.
    if (OverButton(screen)) return;
    // Opens AimMove and AimRelease. A touch that was turned away above, because it began on a
    // button or during a pause, has its later moves and its release ignored as well.
    aiming_ = true;
    dragFrom_ = lastTouch_ = screen;
    // Each new touch may report an empty clip once; while the finger is held the message is not
    // repeated.
    emptySaid_ = false;
    // The wave's monsters take hits from the aim on.
    if (TargetManager* t = Targets()) t->roundCollision(p->curRound, true);
    if (sight_) sight_->Place(screen, true);
    shooter_->OnInput({screen.x, screen.y, 0});
}

void PracticeShootView::AimMove(engine::Vector2 screen) {
    if (!aiming_ || !shooter_) return;
    lastTouch_ = screen;
    if (sight_) sight_->Place(screen, false);
    shooter_->OnInputIng({screen.x, screen.y, 0});
}

MoveEndStatus PracticeShootView::AimRelease(engine::Vector2 screen) {
    if (!aiming_) return MoveEndStatus::None;
    // Cleared before the shooter is looked at, so a shooter that has gone cannot leave the view
    // stuck in aiming.
    aiming_ = false;
    if (!shooter_) return MoveEndStatus::None;
    if (sight_) sight_->Place(screen, false);
    return shooter_->OnInputEnd({screen.x, screen.y, 0});
}

// Turns one request from the shooter's hooks into at most one bullet. An aimed shot passes on the
// ray result it was given; a free shot leaves the target to the shooter's other Fire_Machinegun
// overload.
void PracticeShootView::FireBullet(bool aimed, const Shooter::ShootResult_Raycast& sr) {
    PlayerInfo* p = Player();
    // One bullet in flight at a time: the next waits for its hits and for the shot camera's end.
    if (!shooter_ || !p || flying_ || shooter_->bulletFlying || IsStopShoot() || p->curHp <= 0) return;
    if (!p->isInfiniteCartridge && p->bulletsInClip < 1) {
        if (!emptySaid_) Log("battle: the clip is empty");
        emptySaid_ = true;
        return;
    }
    ++shotNumber_;
    Log(fmt::format("battle: shot {}: drag {} to {}, {}", shotNumber_, Screen(dragFrom_), Screen(lastTouch_),
                    aimed ? "aimed" : "free"));
    // Brings the physics scene up to date with transforms moved in this frame, so the shot is
    // tested against the monsters where they are now.
    engine::Physics::SyncTransforms();
    // Set before the coroutine starts: a shot that lands straight away must find flying_ true, or
    // OnShotLanded would ignore it.
    flying_ = true;
    hits_.clear();
    // The bullet starts at the sight that was placed under the finger, or at the shooter itself
    // when there is no sight.
    const engine::Vector3 start = sight_ ? sight_->position() : shooter_->transform().position();
    engine::Ref<Shooter> shooter(shooter_);
    auto post = [shooter](std::shared_ptr<ShootData> shot) {
        if (shooter) shooter->PostFire(std::move(shot));
    };
    if (aimed)
        shooter_->StartCoroutine(shooter_->Fire_Machinegun(false, sr, start, p->weaponType(), post));
    else
        shooter_->StartCoroutine(shooter_->Fire_Machinegun(false, start, p->weaponType(), post));
}

void PracticeShootView::OnShotHitting(const ShootData&, const ShootResult& r, TargetObject& t, int) {
    auto* part = r.hitCollider ? &r.hitCollider->gameObject() : nullptr;
    auto* limb = part ? part->GetComponent<engine::Rigidbody>() : nullptr;
    // Taken before the damage is done. OnShotHit compares with it to tell whether this hit killed,
    // did nothing or broke a limb free; a limb counts as free when its rigidbody is not kinematic.
    before_ = {t.IsDead, t.Life(), limb && !limb->isKinematic()};
}

// Adds one piece of text for each monster hit. Pieces are joined with "; " and written out in
// Landed, so a bullet that goes through two monsters makes one log line.
void PracticeShootView::OnShotHit(const ShootData& shot, const ShootResult& r, TargetObject& t, int) {
    if (!t.gameObject) return;
    auto* part = r.hitCollider ? &r.hitCollider->gameObject() : nullptr;
    auto* limb = part ? part->GetComponent<engine::Rigidbody>() : nullptr;
    auto* boom = t.gameObject->GetComponent<BeAttackController>();
    // A monster that cannot be hurt yet (a boss on its way in) takes the hit but loses nothing.
    const bool unharmed = !r.isDodge && !t.IsDead && t.Life() == before_.life;
    hits_ += fmt::format("{}monster {} in the {} for {}{}{}, hp {} to {}{}{}{}", hits_.empty() ? "" : "; ",
                         MonsterHits::Name(t), part ? part->name() : "body",
                         r.isDodge || unharmed ? 0 : r.hitDamage,
                         r.isDodge  ? " (dodged)"
                         : unharmed ? " (unharmed)"
                                    : "",
                         shot.isCrit && !r.isDodge ? " (critical)" : "", std::max(0, before_.life),
                         std::max(0, t.Life()), !before_.dead && t.IsDead ? ", killed" : "",
                         limb && !before_.limbFree && !limb->isKinematic() ? ", the limb comes off" : "",
                         boom && boom->hasBeenBoomKilled ? ", its bomb goes off" : "");
}

void PracticeShootView::OnShotLanded(const std::shared_ptr<ShootData>&) {
    // A landing with no shot under way, or a second one for the same shot, is ignored.
    if (flying_) Landed();
}

void PracticeShootView::Landed() {
    flying_ = false;
    PlayerInfo* p = Player();
    Log(fmt::format("battle: shot {} hits {}, clip {}", shotNumber_, hits_.empty() ? "nothing" : hits_,
                    p ? p->bulletsInClip : 0));
    hits_.clear();
    // Without a shot camera the landing ends the shot.
    if (shooter_ && !shooter_->followCam) {
        shooter_->bulletFlying = false;
        ReadyForNextBullet();
    }
    // A gun without a fire clip of its own ends its fire cycle with the shot: an empty clip reloads.
    if (p && !mCheckFireAnim && p->bulletsInClip < 1) {
        Log("battle: reload");
        ShootFinished();
    }
    if (cast_) cast_->Tell();
}

void PracticeShootView::ReadyForNextBullet() {
    // An arm that looses on the release takes its next bullet and goes back to ready.
    if (!shooter_ || shooter_->weaponType() == tarnix::data::Machinegun) return;
    // Machine guns return above, as their fire cycle goes through Update and ShootFinished
    // instead.
    shooter_->PrepareNextArrow(nullptr);
    shooter_->PlayerOnReady(false, false, false);
}

void PracticeShootView::OnShotCameraDone() {
    if (shooter_ && shooter_->weaponType() != tarnix::data::Machinegun)
        Log(fmt::format("battle: shot {} seen to its end{}", shotNumber_,
                        shooter_->lastFollow ? " through the shot camera" : ", the eye kept"));
    // The arm's reset puts the shot camera back: not before the camera is done with the shot.
    ReadyForNextBullet();
    // A trackCameraEvent that is set takes over the end of the shot, and bulletFlying is left to
    // it. Otherwise the flag is cleared here and the next bullet may fly.
    if (trackCameraEvent)
        trackCameraEvent();
    else if (shooter_)
        shooter_->bulletFlying = false;
}

int PracticeShootView::GetMaxRound(int) {
    return BattleRoomManager::Instance().GetMaxRound();
}

void PracticeShootView::OnShooterAimStatusChanged(Shooter::Aiming_Status status) {
    if (status == Shooter::Aiming_Status::Aim_Start) {
        if (ArmController* arm = Arm()) arm->OnAim(nullptr);
        if (shooter_ && shooter_->OnShotgunAim) shooter_->OnShotgunAim();
    }
    // readyForRoundStart works once: the first end of an aim shows the round's targets and clears
    // it, and later aims change nothing until it is set again.
    if (mMediator && mMediator->MaxRound > 0 && status == Shooter::Aiming_Status::Aim_End &&
        readyForRoundStart) {
        readyForRoundStart = false;
        RoundStart();
    }
}

void PracticeShootView::RoundStart() {
    if (TargetManager* t = Targets(); t && Player()) t->showRoundTarget(Player()->curRound);
}

// The order matters. A fire clip that ends here starts the reload, and the reload timer then
// counts this same frame. The wave timer and the way out come last and stop when the player is
// dead, while the reload goes on.
void PracticeShootView::Update() {
    float dt = engine::Time::deltaTime();
    if (cast_ && cast_->Tell()) LogEnemies("aim");
    if (mCheckFireAnim) {
        mFireAnimDeltaTime += dt;
        // The fire clip's time is counted here since OnCheckFireAnimUpdate set the flag. Touch is
        // closed as it ends and opens again with the end of the reload or of the refill.
        if (mFireAnimDeltaTime > mFireAnimLength) {
            mFireAnimDeltaTime = 0;
            mCheckFireAnim = false;
            Zt::Util::DragProcessor::IsActivated = false;
            ShootFinished();
        }
    }
    OnEnterReload(dt);
    PlayerInfo* p = Player();
    if (!p || p->curHp <= 0) return;
    UpdateWaves(dt);
    UpdateLeaveRoom();
}

// HP.

void PracticeShootView::SetUpBars() {
    auto* bars = GetComponent<LifebarManager>();
    if (!bars || !ownTargets_) return;
    if (!bars->line) bars->line = [this](const std::string& l) { Log("battle: " + l); };
    // All waves get their bars now, also those not yet released. A target with a FatherObj hangs
    // on another one and gets no bar of its own.
    for (auto& [wave, list] : ownTargets_->roundTargets)
        for (auto& t : list)
            if (t && !t->FatherObj) bars->SetUpTarget(*t);
}

void PracticeShootView::ShowCurHp() {
    PlayerInfo* p = Player();
    // curHp can fall below zero, so the bar gets it cut off at 0.
    if (playHp && p) playHp->SetPlayerHp(static_cast<float>(std::max(p->curHp, 0)));
}

void PracticeShootView::OnPlayerBeAttack(int damage, bool isZombie) {
    PlayerInfo* p = Player();
    // Hits on a player who is already dead are dropped, so one death cannot be handled twice.
    if (!p || p->curHp < 1) return;
    // The hp may end below zero: 10 hp and 30 damage leave -20, which the bar and the log show as
    // 0. Tests for death therefore ask for less than 1, not for exactly 0.
    p->curHp -= damage;
    ShowCurHp();
    Log(fmt::format("battle: the player is hit for {}{}, hp {}", damage, isZombie ? " by a zombie" : "",
                    std::max(p->curHp, 0)));
    if (p->curHp < 1) {
        // Without a hook the offer needs four things: no revive used yet, the ad manager's
        // consent, a started ad service and an ad that is already loaded.
        bool offer = world.canOfferRevive ? world.canOfferRevive() : [] {
            auto* ads = morlen::KPAdManager::Instance();
            return !ads->useReliveAD && ads->CanPlayReliveAD() && tarnix::AdManager::IsInitialized() &&
                   tarnix::AdManager::Instance()->HasLoadedRewardedAd();
        }();
        if (offer) {
            auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/RelivePanel");
            engine::GameObject* panel = bp ? engine::Instantiate(bp, &transform()) : nullptr;
            auto* relive = panel ? panel->GetComponentInChildren<ReliveAdController>(true) : nullptr;
            if (relive) {
                // The battle is frozen only when the panel and its controller both exist. If
                // either is missing, a half-made panel is destroyed and the player dies at once.
                panel->transform().setLocalPosition({0, 0, 0});
                relivePanel = panel;
                relive->Show(this);
                Log("battle: the revive offer");
                Zt::Util::DragProcessor::IsActivated = false;
                SetStopShoot(true);
                // A time scale of 0 stops the fight behind the offer. PlayerRelive sets it back to
                // 1.
                engine::Time::setTimeScale(0);
                return;
            }
            if (panel) engine::Destroy(panel);
        }
        PlayerRealDead();
        return;
    }
    if (UnlimitedFirepower()) {
        // The room's fence takes the hit in place of the player's flash.
        if (FenceObstacleContrl* fence = Fence()) fence->OnAttacked();
        return;
    }
    // A flash that is still playing is not started again, so quick hits do not cut it short. The
    // paw print shows only for a zombie's hit.
    if (attackedAni && !attackedAni->IsPlaying("PracticeShootBossShineAni")) {
        if (pawPrint) pawPrint->SetActive(isZombie);
        attackedAni->Play("PracticeShootBossShineAni");
        if (auto* state = attackedAni->GetState("PracticeShootBossShineAni")) state->setSpeed(1.2f);
    }
    PlayViewSound(playerHitSound, 0.1f);
    // The hit shakes the player's eye.
    if (eye_)
        if (auto* shake = eye_->GetComponent<CameraShakeEffect>()) shake->Begin();
}

void PracticeShootView::PlayerRealDead() {
    ++deaths;
    Log("battle: the player dies");
    if (FenceObstacleContrl* fence = Fence()) {
        fence->OnDie();
        Log("battle: the room's fence falls");
    }
    relivePanel = nullptr;
    // A matchEnd set in world replaces the mediator's. UpdateLeaveRoom makes the same choice when
    // the match is won.
    if (world.matchEnd)
        world.matchEnd();
    else if (mMediator)
        mMediator->MatchEnd();
    PlayViewSound(playerDeadSound, 0.1f);
}

// Takes back what the offer closed, touch, shooting and time, and fills the hp up to MaxHp.
void PracticeShootView::PlayerRelive() {
    // Marking the revive as used comes first; the offer's own test reads useReliveAD, so the next
    // death finds no offer while it is set.
    if (world.useRevive)
        world.useRevive();
    else
        morlen::KPAdManager::Instance()->useReliveAD = true;
    relivePanel = nullptr;
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
    engine::Time::setTimeScale(1);
    if (PlayerInfo* p = Player()) p->curHp = p->MaxHp;
    ShowCurHp();
    Log(fmt::format("battle: the player revives, hp {}", Player() ? Player()->curHp : 0));
}

// Waves.

bool PracticeShootView::CheckSceneMonsterCount() {
    TargetManager* t = Targets();
    const auto* stage = Stage();
    PlayerInfo* p = Player();
    if (!t || !stage || !p) return false;
    // There is room for a wave while fewer monsters are left than the stage allows at a time: with
    // a limit of 5, 4 left lets the next wave in and 5 do not.
    return t->GetRemainEnemys(p->curRound) < stage->sametimemaxmonstercount();
}

// Releases waves by time. The clock runs only while a later wave is left, and even when the time
// is up, a bullet in flight or stopped shooting holds the wave back. A step time of zero or less
// turns this off.
void PracticeShootView::UpdateWaves(float dt) {
    PlayerInfo* p = Player();
    int maxRound = mMediator ? mMediator->MaxRound : (p ? p->maxRoundIndex : 0);
    if (!p || mChangeRoundTime <= 0 || p->curRound >= maxRound) return;
    mRoundDeltaTime += dt;
    bool flying = BulletFlying();
    if (mRoundDeltaTime > mChangeRoundTime && !flying && !IsStopShoot()) {
        if (CheckSceneMonsterCount())
            OnRoundChanged();
        else
            mChangeRoundTime = checkMonsterCountInterval;
    }
}

// Moves to the next wave. The clock restarts, the targets of the new round are reset and shown,
// and onWaveReleased comes last because it sets those targets in motion.
void PracticeShootView::OnRoundChanged() {
    PlayerInfo* p = Player();
    if (!p) return;
    mRoundDeltaTime = 0;
    p->curRound += 1;
    if (TargetManager* t = Targets()) {
        t->ResetRoundTargets(p->curRound);
        t->showRoundTarget(p->curRound);
    }
    if (onWaveReleased) onWaveReleased(p->curRound);
}

// Runs when something reports that the wave may be over, and does nothing until the monsters and
// their bullets are all gone.
void PracticeShootView::OnCheckMatchend() {
    PlayerInfo* p = Player();
    TargetManager* t = Targets();
    if (!p || !t || !t->CheckAllMonsterAndBullets(p->curRound)) return;
    if (readTouches) Log(fmt::format("battle: wave {} of {} cleared", p->curRound, p->maxRoundIndex));
    if (p->curRound < p->maxRoundIndex) {
        // The next wave does not wait for its time: with a step of 10 s and 4 s gone, the clock
        // jumps to 10, and the next frame takes it past 10 so that UpdateWaves releases the wave.
        mRoundDeltaTime = mChangeRoundTime;
        return;
    }
    const auto* room = BattleRoomManager::Instance().GetCurRoomData();
    // The last wave does not end an award room. That one waits for the End_AwardRoom message.
    if (!room || room->roomData.roomtype() != tarnix::data::AwardRoom) mIsMatching = true;
}

// Waits until the last bullet has landed and shooting is open, then either ends the match after
// the last room or starts the way out of this one.
void PracticeShootView::UpdateLeaveRoom() {
    bool flying = BulletFlying();
    if (!mIsMatching || flying || IsStopShoot()) return;
    if (BattleRoomManager::Instance().isFinishAllRoom()) {
        mIsMatching = false;
        SetStopShoot(true);
        if (world.matchEnd)
            world.matchEnd();
        else if (mMediator)
            mMediator->MatchEnd();
        PlayViewSound(playerWinSound, 0.1f);
        return;
    }
    mChangingRoom = true;
    SetStopShoot(true);
    // A gun that needs bullets refills before it leaves. mIsMatching then stays set while the
    // stopped shooting holds this method back; once the refill has released the shooter, the next
    // pass finds the clip full and a gun without a scope goes on to the door.
    if (ManualChangeClip()) {
        mIsMatching = false;
        if (TargetManager* t = Targets()) t->PickUpItem();
        if (onChangeRoom) onChangeRoom();
    }
}

// Weapon cycle.

void PracticeShootView::InitFireAnimLength() {
    fireAnimLengthInited = true;
    ArmController* arm = Arm();
    mFireAnimLength = 0;
    if (arm && arm->armView) {
        // The length is read with the clip at normal speed and then divided by the arm's own
        // speed: a clip of 0.5 s at fireSpeed 2 is waited for 0.25 s. Without an arm the length
        // stays 0, and Update ends the cycle on its first step.
        arm->armView->SetFireSpeed(1);
        mFireAnimLength = arm->armView->GetAnimLen("Fire");
    }
    if (mFireAnimLength == 0) Log("get fire animation error");
    if (arm && arm->fireSpeed > 0) mFireAnimLength /= arm->fireSpeed;
}

// A rate of 2 halves the times between shots. A rate of zero or less is stored in shootSpeedRate
// but changes nothing else, which also keeps the divisions below defined.
void PracticeShootView::OnModifyShootSpeed(float rate) {
    shootSpeedRate = rate;
    if (rate <= 0) return;
    if (ArmController* arm = Arm()) {
        // Each call divides what earlier calls left: a delay of 0.4 s becomes 0.2 and then 0.1
        // after two calls with rate 2.
        arm->shootingDelay /= rate;
        arm->recoilOffsetTime /= rate;
        if (arm->armView) arm->armView->SetFireSpeed(rate);
        if (shooter_ && shooter_->aimCtrl)
            shooter_->aimCtrl->InitOffsetData(arm->recoilOffset, arm->recoilOffsetTime);
    }
    mFireAnimLength /= rate;
}

void PracticeShootView::ShowCurrentBullets(int bulletsInClip) {
    // The label does not use this number. ShowCurBullets reads the player's own clip.
    shownBullets = bulletsInClip;
    ShowCurBullets();
}

void PracticeShootView::OnHeadShot() {
    // The root's counter counts and shows it; without one the count goes on alone.
    auto* counter = GetComponentInChildren<HeadShotCtrl>(true);
    if (PlayerInfo* p = Player()) {
        if (counter)
            counter->OnHeadShot(*p);
        else
            ++p->headShot;
    }
    Log("battle: head shot");
}

// How many bullets a full clip may hold now: the capacity, or what is left of the stock if that is
// less. With 50 bullets in stock, 45 used and a capacity of 12 the answer is 5; with all 50 used
// it is 0. A stock below 1 means there is no limit, so the capacity decides.
int PracticeShootView::ClipTarget(const PlayerInfo& p) {
    long left = p.initedArrowCnt >= 1 ? static_cast<long>(p.initedArrowCnt) - p.curArrow : INT_MAX;
    return static_cast<int>(std::max(0L, std::min(static_cast<long>(p.currClipCapcity), left)));
}

void PracticeShootView::OnCheckFireAnimUpdate() {
    mCheckFireAnim = true;
    // Shooting stays closed while Update times the fire clip. The reload or the refill that
    // follows opens it again.
    SetStopShoot(true);
}

// Ends a fire cycle in one of two ways. An empty clip of a gun with limited bullets goes to
// RefillClip; otherwise the arm makes its short reload between shots and OnEnterReload waits for
// it.
void PracticeShootView::ShootFinished() {
    PlayerInfo* p = Player();
    if (!p) return;
    ArmController* arm = Arm();
    if (p->bulletsInClip < 1) {
        // With an infinite cartridge the number is put back without a refill, and the gun goes on
        // to the normal reload.
        p->bulletsInClip = ClipTarget(*p);
        if (!p->isInfiniteCartridge) {
            RefillClip(p->bulletsInClip);
            return;
        }
    }
    if (arm) arm->OnReload();
    IsReloading = true;
}

void PracticeShootView::OnEnterReload(float dt) {
    if (!IsReloading) return;
    ArmController* arm = Arm();
    // A reload ends when its time has passed and the arm's view also reports it, so a slow
    // animation can make it last longer than reloadTime. An arm that may skip the reload, or no
    // arm at all, ends it at once.
    if (arm && !arm->CanIgnorerReload) {
        reloadTimer += dt;
        if (reloadTimer >= arm->reloadTime && (!arm->armView || arm->armView->isReload())) {
            IsReloading = false;
            reloadTimer = 0;
            OnReloadToAim();
        }
        return;
    }
    IsReloading = false;
    OnReloadToAim();
}

void PracticeShootView::OnReadyToAim() {
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
    if (shooter_) shooter_->SetStatusAimMachinegun();
}

void PracticeShootView::OnEndTouchToIdle() {
    // On the way out of a cleared room the arm stays as the walk leaves it.
    if (!readyToChangeRoom && shooter_) shooter_->OnEndTouchToIdle();
}

void PracticeShootView::OnReloadToAim() {
    Zt::Util::DragProcessor::IsActivated = true;
    SetStopShoot(false);
}

// Tops up the clip. True means there was nothing to fill and the caller may go on; false means a
// refill has begun and will report through OnFillBulletsEnd. UpdateLeaveRoom depends on this
// answer.
bool PracticeShootView::ManualChangeClip() {
    PlayerInfo* p = Player();
    if (p && !p->isInfiniteCartridge) {
        int target = ClipTarget(*p);
        int missing = target - p->bulletsInClip;
        if (missing > 0) {
            // On the way out of a room UpdateLeaveRoom has stopped the shooting already.
            if (!mChangingRoom) {
                Zt::Util::DragProcessor::IsActivated = false;
                SetStopShoot(true);
            }
            // The player's count is right from here on, while the label follows when the refill
            // ends. With 5 in the clip and a target of 12, the arm is asked to fill 7.
            p->bulletsInClip = target;
            RefillClip(missing);
            return false;
        }
    }
    return true;
}

void PracticeShootView::RefillClip(int count) {
    ArmController* arm = Arm();
    // This arm reports the start and the end of its fill through the two callbacks, and shooting
    // stays closed until the second one arrives.
    if (arm && arm->NewModel()) {
        arm->OnWeaponFill(
            count, [this](int cost) { OnFillBullets(cost); }, [this] { OnFillBulletsEnd(); });
        return;
    }
    // A gun without the arm's state machine plays no fill whose end could be waited for: the clip is full
    // now.
    if (arm) arm->OnWeaponFill(count, nullptr, nullptr);
    OnFillBulletsEnd();
}

void PracticeShootView::OnFillBullets(int costBullets) {
    Shooter* s = Shooter::Bound();
    if (s) {
        // Opens the filling state: the flag is set and the crosshair hidden. OnFillBulletsEnd
        // reverses both, so the two methods must stay a pair.
        s->isFillingBullets = true;
        if (s->crossHairMonitor) s->crossHairMonitor->setCrossHairState(CrossHairStateType::Hide);
    }
    if (clipAnimation) {
        engine::Transform& clip = clipAnimation->transform();
        if (clip.childCount() > 0) clip.GetChild(0)->gameObject().SetActive(true);
        clipAnimation->Play("ReloadBulletAni");
    }
    if (readTouches) Log(fmt::format("battle: the refill of {} begins", costBullets));
}

// Ends a refill and opens touch and shooting again, in a way that depends on where the player is:
// leaving the room, holding a scoped gun, with a finger still down or a fire button in use, or at
// rest. The label, the clip's animation and the crosshair are put right afterwards in every case.
void PracticeShootView::OnFillBulletsEnd() {
    if (readTouches && Player()) Log(fmt::format("battle: the clip is full, {}", Player()->bulletsInClip));
    Shooter* s = Shooter::Bound();
    const Bow_Anim after = FireButtonShoot() ? Bow_Anim::end : Bow_Anim::pull;
    // False does not switch the crosshair check off; it just leaves checkCrossHair as it is.
    auto release = [this, s](bool crossHair) {
        if (s && crossHair) s->checkCrossHair = true;
        Zt::Util::DragProcessor::IsActivated = true;
        SetStopShoot(false);
    };
    if (mChangingRoom) {
        if (s) s->PlayBowAnimation(after);
        // A scoped gun leaves through its own step once its magazine check has been made; any other gun is
        // released and the next frame leaves the room.
        if (ArmController::hasScope) {
            OnChangeRoomHasScope();
        } else {
            if (s) s->SetStatusAimMachinegun();
            release(true);
        }
    } else if (ArmController::hasScope) {
        release(true);
    } else if (Zt::Util::InputHelper::IsPress() || FireButtonShoot()) {
        // The player is still aiming, or fires by button, so the gun goes straight back to its aim
        // without resting first.
        if (s) s->SetStatusAimMachinegun();
        release(false);
        if (s) s->PlayBowAnimation(after);
    } else {
        release(true);
        // The arm rests after the refill; the scope camera is set for the gun again as it does.
        if (ArmController* arm = Arm()) {
            // The arm may come to rest after the shooter has gone, so the callback holds a Ref and
            // tests it.
            engine::Ref<Shooter> shooter(s);
            arm->OnIdle([shooter] {
                if (!shooter) return;
                if (shooter->mCurPlayer) shooter->InitScopeCam(shooter->mCurPlayer->weapon().id());
                if (shooter->OnShotgunIdle) shooter->OnShotgunIdle();
            });
        }
    }
    if (clipAnimation) {
        clipAnimation->Stop("ReloadBulletAni");
        // The new count is shown only now, so the number changes as the refill animation stops.
        ShowCurBullets();
        engine::Transform& clip = clipAnimation->transform();
        if (clip.childCount() > 0) clip.GetChild(0)->gameObject().SetActive(false);
    } else {
        ShowCurBullets();
    }
    if (s) {
        if (s->crossHairMonitor) s->crossHairMonitor->setCrossHairState(CrossHairStateType::Show);
        s->isFillingBullets = false;
    }
}

void PracticeShootView::OnChangeRoomHasScope() {
    if (ArmController::hasScope && readyToChangeRoom && onChangeRoom) onChangeRoom();
}

void PracticeShootView::SetCrossHair() {
    // A weapon that fires several bullets at once uses the shotgun's crosshair. If the chosen one
    // is missing nothing is changed; otherwise the other is hidden, so the two are not seen
    // together.
    const bool multiple = Shooter::curWeapon().ismultiplebullets();
    CrosshairsMonitor* chosen = multiple ? crosshairShotGun.get() : crosshair.get();
    CrosshairsMonitor* other = multiple ? crosshair.get() : crosshairShotGun.get();
    if (!chosen || !shooter_) return;
    chosen->gameObject().SetActive(true);
    if (other) other->gameObject().SetActive(false);
    shooter_->crossHairMonitor = chosen;
    shooter_->SetTransScope(&chosen->transform(), rayPoint);
    Log(fmt::format("battle: the crosshair {}", chosen->gameObject().name()));
}

void PracticeShootView::OnChangeMagazine() {
    PlayerInfo* p = Player();
    // Stopped shooting also covers a refill under way, so pressing the button again does not start
    // a second one.
    if (!p || p->curHp <= 0 || isPause || IsStopShoot()) return;
    ArmController* arm = Arm();
    // An arm whose view does not take a manual refill ignores the button.
    if (arm && arm->armView && !arm->armView->isManualFill()) return;
    ManualChangeClip();
}

void PracticeShootView::ShowCurBullets() {
    PlayerInfo* p = Player();
    if (!p || !remainBullets) return;
    // An endless gun shows its capacity, not a count, and a full clip picture.
    if (p->isInfiniteCartridge) {
        if (magazineClipImg) magazineClipImg->setFillAmount(1);
        remainBullets->setText(std::to_string(p->currClipCapcity));
    } else {
        remainBullets->setText(std::to_string(std::max(p->bulletsInClip, 0)));
    }
}

// Item buffs.

void PracticeShootView::OnAddPlayerBuff(int itemID) {
    // An item works in two steps: first by its type, which may put a part, a magazine or a glove
    // on the arm, then by its parameter in AddPlayerProperties. An id of zero or less, or one
    // without a row, is logged and changes nothing.
    const tarnix::data::ItemData* item = nullptr;
    // A copy of the run's row: the design data may go with the run.
    tarnix::data::ItemData row;
    if (itemID > 0 && world.item) {
        item = world.item(itemID);
    } else if (itemID > 0) {
        if (auto design = BattleRoomManager::Instance().Design()) {
            const auto& rows = design->root().itemdatas();
            if (auto it = rows.find(itemID); it != rows.end()) {
                row = it->second;
                item = &row;
            }
        }
    }
    if (!item) {
        Log("PracticeShootView OnAddPlayerBuff itemID is not exist:" + std::to_string(itemID));
        return;
    }
    Log(fmt::format("battle: buff {} ({})", itemID, item->itemname()));
    PlayerInfo* p = Player();
    ArmController* arm = Arm();
    // A part or magazine is shown only on the guns that the item lists. On another gun the model
    // is left out, but the item's values still apply below.
    auto holds = [&](int weaponId) {
        return std::find(item->gunids().begin(), item->gunids().end(), weaponId) != item->gunids().end();
    };
    switch (item->itemtype()) {
        case ItemType::PartOfGun:
            if (arm && p && holds(p->weapon().id()))
                arm->AttachToGun(item->modelblueprint(), item->modelattach());
            break;
        case ItemType::GunMagzine:
            if (arm && p && holds(p->weapon().id()))
                arm->DisplayGunMagzine(item->modelblueprint(), item->modelattach());
            break;
        case ItemType::Glove:
            if (!item->glovetexname().empty() && arm) StartCoroutine(LoadGloveTex(item->glovetexname()));
            break;
        default:
            break;
    }
    BuffReceiver to(*this);
    tarnix::ItemRows::ApplyType(*item, to);
    if (item->itemtype() == ItemType::NoWeaponFill) ShowCurBullets();
    AddPlayerProperties(*item);
}

// The name is taken by value because the coroutine goes on after the caller's item row is gone.
engine::Routine PracticeShootView::LoadGloveTex(std::string texName) {
    auto request = engine::Resources::LoadAsync("ScenesTextures/" + texName);
    while (!request->isDone()) co_yield nullptr;
    // The arm is asked for after the wait, as it may have changed while the texture was loading.
    ArmController* arm = Arm();
    // A texture that did not load, or an arm gone meanwhile, leaves the glove as it was.
    if (!request->asset() || !arm || !arm->glove) co_return;
    engine::Material* mat = arm->glove->material();
    if (!mat) co_return;
    auto* texture = dynamic_cast<engine::Texture*>(request->asset());
    mat->setMainTexture(texture);
    Log(fmt::format("battle: the glove wears {}", texture ? texture->name() : std::string("no texture")));
}

void PracticeShootView::PlayBuffEffects(const tarnix::data::ItemData& item) {
    auto play = [this](const std::string& effect, engine::Transform* at, const char* where) {
        // An attach point that the gun or the screen does not have means that no effect plays.
        if (!at) return;
        auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + effect);
        if (morlen::Utils::PlayEffect(bp, at, 0)) Log(fmt::format("battle: {} plays {}", where, effect));
    };
    ArmController* arm = Arm();
    if (!item.guneffect().empty() && arm && arm->partsOfGunAttach)
        play(item.guneffect(), arm->partsOfGunAttach->Find(item.guneffectattach()), "the gun");
    if (!item.uieffect().empty())
        play(item.uieffect(), transform().Find(item.uieffectattach()), "the screen");
}

void PracticeShootView::ShowHeartTip(int amount) {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    // The tip rises beside the player's HP bar, in the screen's own frame.
    engine::Vector3 at;
    // Adds up the local positions from the bar to just below this view. A bar at (10, 5) inside a
    // panel at (100, 200) gives (110, 205).
    for (engine::Transform* t = playHp ? &playHp->transform() : nullptr; t && t != &transform();
         t = t->parent())
        at = at + t->localPosition();
    if (ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Heart, amount, at.x, at.y, at.z, canvas))
        Log(fmt::format("battle: the heart tip shows +{}", amount));
}

bool PracticeShootView::InAwardRoom() {
    const auto* room = BattleRoomManager::Instance().GetCurRoomData();
    return room && room->roomData.roomtype() == tarnix::data::AwardRoom;
}

// Tells the player what was picked up: the award room's list when the item belongs there, and in a
// fight room the banner and the effects.
void PracticeShootView::ShowBuffTaken(const tarnix::data::ItemData& item) {
    const tarnix::ItemShows shows = tarnix::ItemRows::Shows(item, InAwardRoom());
    if (auto* award = gameObject().GetComponentInChildren<AwardRoomManager>(true);
        award && shows.offerToTopList) {
        // ShowBuff may leave the list as it was, so the size before and after decides whether the
        // line is logged.
        const std::size_t listed = award->itemIDList.size();
        award->ShowBuff(item);
        if (award->itemIDList.size() > listed)
            Log(fmt::format("battle: the buff list shows {}", item.itemname()));
    }
    // In a fight room with its banner, the item's effects play even where the banner keeps still (gold, HP).
    if (InAwardRoom()) return;
    auto* banner = gameObject().GetComponentInChildren<ItemBuffTips>(true);
    if (!banner) return;
    if (shows.showBuffTip) {
        banner->ShowTips(item);
        Log(fmt::format("battle: the banner tells {}", item.itemname()));
    }
    PlayBuffEffects(item);
}

// The item's values land on the arm's damage steps and the match player's record.
void PracticeShootView::BuffReceiver::AttackValue(int amount, bool replace) {
    // replace chooses the arm's Replace call over its Add call, here and in the four methods that
    // follow. Without an arm the value is dropped.
    if (ArmController* arm = view.Arm()) replace ? arm->ReplaceAttackVal(amount) : arm->AddAttackVal(amount);
}

void PracticeShootView::BuffReceiver::AttackPercent(float percent, bool replace) {
    if (ArmController* arm = view.Arm())
        replace ? arm->ReplaceAttackPercent(percent) : arm->AddAttackPercent(percent);
}

void PracticeShootView::BuffReceiver::Crit(float percent, bool replace) {
    if (ArmController* arm = view.Arm())
        replace ? arm->ReplaceCurrentCrit(percent) : arm->AddCurrentCrit(percent);
}

void PracticeShootView::BuffReceiver::Accuracy(float amount, bool replace) {
    if (ArmController* arm = view.Arm())
        replace ? arm->ReplaceCurrentAccuracy(amount) : arm->AddCurrentAccuracy(amount);
}

void PracticeShootView::BuffReceiver::ReloadSpeed(float amount, bool replace) {
    if (ArmController* arm = view.Arm())
        replace ? arm->ReplaceReloadSpeed(amount) : arm->AddReloadSpeed(amount);
}

void PracticeShootView::BuffReceiver::AddHp(int amount) {
    if (PlayerInfo* p = view.Player()) p->AddHpValue(amount);
}

// Gives back the hp gained, and 0 when there is no player to heal.
int PracticeShootView::BuffReceiver::AddHpPercent(float percent) {
    PlayerInfo* p = view.Player();
    return p ? p->AddHpPercent(percent) : 0;
}

void PracticeShootView::BuffReceiver::AddCoins(int amount) {
    if (view.world.addCoins) view.world.addCoins(amount);
}

void PracticeShootView::BuffReceiver::GrowClip(float percent) {
    if (PlayerInfo* p = view.Player()) p->AddBulletsClip(percent);
}

void PracticeShootView::BuffReceiver::FillEndless() {
    if (PlayerInfo* p = view.Player()) {
        // The flag lifts the empty clip test in FireBullet and keeps ManualChangeClip from
        // refilling. The clip is filled once here, so the count starts at the capacity.
        p->isInfiniteCartridge = true;
        p->bulletsInClip = p->currClipCapcity;
    }
}

// Shows the item, applies its values through a BuffReceiver and then brings the display up to
// date. Only a heal goes on to the hp bar and perhaps to the heart tip.
void PracticeShootView::AddPlayerProperties(const tarnix::data::ItemData& item) {
    ShowBuffTaken(item);
    ArmController* arm = Arm();
    // The arm's damage a shot, as the buffs leave it.
    struct DamageLine {
        const PracticeShootView& view;
        ArmController* arm;
        int before;
        // Runs at whichever return ends the method, so the early ones log a change too. The object
        // must be made before ApplyParam, or before would already hold the new damage.
        ~DamageLine() {
            if (arm && arm->currHitDamage != before)
                view.Log(fmt::format("battle: damage now {} a shot", arm->currHitDamage));
        }
    } damageLine{*this, arm, arm ? arm->currHitDamage : 0};
    BuffReceiver to(*this);
    const tarnix::ItemApplication got = tarnix::ItemRows::ApplyParam(item, to);
    // This kind of item alters the clip, so the bullet label is written again.
    if (item.paramtype() == ItemParamType::AddBullet) ShowCurBullets();
    if (!got.heals || !Player()) return;
    ShowCurHp();
    // A picked-up heart, or any heal in the award room, shows its tip.
    if (item.displaymodelblueprint().empty() && !InAwardRoom()) return;
    lastHeartTip = got.hpGained;
    ShowHeartTip(got.hpGained);
}

// Holds what the scene supplies: references to its objects and the names of sounds. State of the
// running match, such as roomIndex_, flying_ or aiming_, is not registered.
ENGINE_COMPONENT_TYPES(PracticeShootView) {
    engine::ComponentTypes::Define<PracticeShootView>("PracticeShootView")
        .Base<BaseShootView>()
        .Field("playHp", &PracticeShootView::playHp)
        .Field("levelText", &PracticeShootView::levelText)
        .Field("remainBullets", &PracticeShootView::remainBullets)
        .Field("magazineClipImg", &PracticeShootView::magazineClipImg)
        .Field("attackedAni", &PracticeShootView::attackedAni)
        .Field("pawPrint", &PracticeShootView::pawPrint)
        .Field("bossComeAni", &PracticeShootView::bossComeAni)
        .Field("btn_changeMagazine", &PracticeShootView::btn_changeMagazine)
        .Field("btn_Pause", &PracticeShootView::btn_Pause)
        .Field("clipAnimation", &PracticeShootView::clipAnimation)
        .Field("crosshair", &PracticeShootView::crosshair)
        .Field("crosshairShotGun", &PracticeShootView::crosshairShotGun)
        .Field("rayPoint", &PracticeShootView::rayPoint)
        .Field("btn_fire", &PracticeShootView::btn_fire)
        .Field("pausePanelMgr", &PracticeShootView::pausePanelMgr)
        .Field("mask", &PracticeShootView::mask)
        .Field("uiRoomMgr", &PracticeShootView::uiRoomMgr)
        .Field("playerHitSound", &PracticeShootView::playerHitSound)
        .Field("playerDeadSound", &PracticeShootView::playerDeadSound)
        .Field("playerWinSound", &PracticeShootView::playerWinSound)
        .Field("enterAwardRoomSound", &PracticeShootView::enterAwardRoomSound)
        .Field("bossComeSound", &PracticeShootView::bossComeSound)
        .Field("playerWalkSound", &PracticeShootView::playerWalkSound);
}
