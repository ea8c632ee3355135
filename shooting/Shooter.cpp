/*
 * Runs the shooter of a match: it loads arm, bow, crosshair and arrow, turns touches into draw,
 * aim and release, and starts the fire routines. SetPlayer starts the loads, which may finish in
 * different orders; each sets its bit through Set_Load_Status, and touches wait for VisionOk. Most
 * weapons go from Drawing to Aiming through delayed calls that an early release must stop, while
 * the machine gun skips drawing and fires in bursts. PlayerOnReady prepares the next shot. The
 * weapon record is held in a static cache common to all shooters.
 */
#include "shooting/Shooter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/LayerMask.h"
#include "frame/input/DragProcessor.h"
#include "frame/render/ShadowProjector.h"
#include "frame/scene/HostUtils.h"
#include "frame/util/MagicNum.h"
#include "game/GameRandom.h"
#include "match/BaseShootView.h"
#include "match/TouchMove_Exporter.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"
#include "services/ContrastTest.h"
#include "services/DetectHardware.h"
#include "shooting/ShootingHooks.h"
#include "shooting/WindManager.h"
#include "shooting/arrows/ArrowEffectManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArcheryAdapter.h"
#include "shooting/weapons/ArrowCountInfo.h"
#include "shooting/weapons/Bow.h"
#include "shooting/weapons/BowLoader.h"
#include "shooting/weapons/BulletController.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"
#include "shooting/weapons/MagazineClipController.h"
#include "targets/FieldManager.h"
#include "targets/TargetManager.h"

using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;
using Zt::Sound::SoundEnum;
using Zt::Util::DragProcessor;

namespace {

// One cache for the whole process rather than one per shooter, which is why OnDestroy has to clear
// it.
std::optional<tarnix::data::Weapon>& weaponCache() {
    static std::optional<tarnix::data::Weapon> cache;
    return cache;
}

bool IsMachinegun(WeaponType t) {
    return t == tarnix::data::Machinegun;
}
bool IsShotgun(WeaponType t) {
    return t == tarnix::data::Shotgun;
}

// The weapon model's component: its crosshair node and the arrow it holds.
Bow* BowOf(const engine::Ref<engine::GameObject>& bow) {
    return bow ? bow->GetComponent<Bow>() : nullptr;
}

// Without a hook for the interface the answer is false, so no touch counts as being on a button.
bool TouchNamed(const std::string& name) {
    const auto& query = ShootingHooks::Get().ui.touchNamed;
    return query && query(name);
}
bool TouchTagged(const std::string& tag) {
    const auto& query = ShootingHooks::Get().ui.touchTagged;
    return query && query(tag);
}

}  // namespace

// The table has no entry for stand and end, which are also passed to PlayBowAnimation, so a lookup
// has to allow for a missing key.
const std::map<Bow_Anim, BOW_ANI_META>& Shooter::BOW_ANI() {
    static const std::map<Bow_Anim, BOW_ANI_META> map{
        {Bow_Anim::idle, {"idle", 1}},
        {Bow_Anim::pull, {"pull", 1}},
        {Bow_Anim::shoot, {"shoot", 1}},
        {Bow_Anim::shake, {"shake", 1}},
        {Bow_Anim::intro, {"intro", 1}},
        {Bow_Anim::hit, {"hit", 1}},
        {Bow_Anim::fastShoot, {"fasetshoot", 1}},
    };
    return map;
}

// Creation and state.

Shooter::Shooter() = default;
Shooter::~Shooter() = default;

void Shooter::Awake() {
    DragProcessor::IsActivated = true;
    // Watch mode stays on until a player in Play mode is bound.
    DragProcessor::IsWatchMode = true;
    _status = Shoot_Status::Disable;
    _aimStatus = Aiming_Status::None;
    loadStatus_ = 0;
    trackDic.clear();
    engine::Messenger::MarkAsPermanent("SCOPE_ANI_FIRE");
    engine::Messenger::MarkAsPermanent("SCOPE_ANI_RELOAD");
    BindScopeChannels();
    BindCrosshairAnimation();
    arrowFx = std::make_shared<ArrowEffectManager>();
    // The shot routines of each weapon kind; a test or the match may put its own.
    fireStarter = [](Shooter& s, Vector3 start, WeaponType type) {
        s.StartCoroutine(
            s.Fire(start, type, [&s](std::shared_ptr<ShootData> shot) { s.PostFire(std::move(shot)); }));
    };
    // With aimed set, the ray result is already known and goes to the routine that takes it;
    // otherwise sr is ignored.
    machinegunFire = [](Shooter& s, bool aimed, const ShootResult_Raycast& sr) {
        auto* mgr = s.targetMgr();
        bool interactive = mgr && mgr->isInteractive(s.Round());
        Vector3 start = s.m_transScopePos ? s.m_transScopePos->position() : s.transform().position();
        auto post = [&s](std::shared_ptr<ShootData> shot) { s.PostFire(std::move(shot)); };
        if (aimed)
            s.StartCoroutine(s.Fire_Machinegun(interactive, sr, start, s.weaponType(), post));
        else
            s.StartCoroutine(s.Fire_Machinegun(interactive, start, s.weaponType(), post));
    };
    // The match root's aim pivot carries the aim controller; the shooter's own node is the body it turns.
    if (!aimCtrl) aimCtrl = gameObject().GetComponentInChildren<AimController>(true);
    // A parent that is already set is kept. ResetAvatarPose later compares it with this node to
    // decide whether the hand's pose must be restored.
    if (aimCtrl && !aimCtrl->m_parentTrans) aimCtrl->m_parentTrans = &transform();
    input = gameObject().GetComponent<Zt::Util::InputManager>();
    if (!input) input = gameObject().AddComponent<Zt::Util::InputManager>();
    // With fire buttons the finger only steers, so no move handler is given and the shots come
    // from Update.
    if (tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot())
        input->SetEvent([this](Vector3 p) { OnInput1(p); }, nullptr,
                        [this](Vector3 p) { return OnInputEnd1(p); });
    else
        input->SetEvent([this](Vector3 p) { OnInput(p); }, [this](Vector3 p) { OnInputIng(p); },
                        [this](Vector3 p) { return OnInputEnd(p); });
}

void Shooter::OnDestroy() {
    // The static cache outlives this object; left filled, it would give the next shooter this
    // one's weapon.
    ClearCurWeapon();
    DropOwnBow();
    // The pool belongs to the match of this shooter.
    ArrowManager::clearInstance();
    if (arrowFx) arrowFx->ClearAll();
    // The list does not say which of the two channels an id belongs to, so each id is removed from
    // both.
    for (int id : scopeListeners_) {
        engine::Messenger::RemoveListener("SCOPE_ANI_FIRE", id);
        engine::Messenger::RemoveListener("SCOPE_ANI_RELOAD", id);
    }
    scopeListeners_.clear();
    UnbindScopeChannels();
}

namespace {
// Words for the log line of setStatus; a value outside the list gives a question mark.
const char* StatusWord(Shooter::Shoot_Status s) {
    switch (s) {
        case Shooter::Shoot_Status::Disable:
            return "disabled";
        case Shooter::Shoot_Status::Idle:
            return "idle";
        case Shooter::Shoot_Status::Drawing:
            return "drawing";
        case Shooter::Shoot_Status::Aiming:
            return "aiming";
        case Shooter::Shoot_Status::Loosing:
            return "loosing";
    }
    return "?";
}
}  // namespace

// Setting the same value again still resets the aim status and calls the callback; just the log
// line is left out.
void Shooter::setStatus(Shoot_Status value) {
    // The transcript follows the touch states of the match's shooter.
    if (value != _status && bound_.get() == this)
        engine::Debug::Log(std::string("shooter: ") + StatusWord(value));
    _status = value;
    // Aiming starts at Aim_Start and other states clear the aim status. A caller that wants
    // Aim_End must therefore call setAimStatus after setStatus, not before.
    setAimStatus(value == Shoot_Status::Aiming ? Aiming_Status::Aim_Start : Aiming_Status::None);
    if (OnStatusChanged) OnStatusChanged(value);
}

void Shooter::setAimStatus(Aiming_Status value) {
    _aimStatus = value;
    if (OnAimStatusChanged) OnAimStatusChanged(value);
}

// Filled on first use from the weapon in use, or beforehand by SetPlayer. An id without a row in
// the game data gives a record that holds just the id. The reference points into the cache and
// must not be kept across ClearCurWeapon.
const tarnix::data::Weapon& Shooter::curWeapon() {
    auto& cache = weaponCache();
    if (!cache) {
        tarnix::data::Weapon w;
        const auto& weaponInUse = ShootingHooks::Get().weaponInUse;
        int id = weaponInUse ? weaponInUse() : 0;
        w.set_id(id);
        if (auto d = tarnix::DataService::instance()->gamePredata()) {
            auto it = d->weapons().find(id);
            if (it != d->weapons().end()) w = it->second;
        }
        cache = w;
    }
    return *cache;
}

void Shooter::ClearCurWeapon() {
    weaponCache().reset();
}

TargetManager* Shooter::targetMgr() {
    // A null instance is not remembered as an answer: the next call asks again.
    if (!_targetMgr) _targetMgr = TargetManager::Instance();
    return _targetMgr;
}

// Playback speed of the pull animation: a base speed of 1 and a DrawBowSpeed of 1.6 give 1.6.
float Shooter::PullSpeed() const {
    float rate = mCurPlayer ? mCurPlayer->DrawBowSpeed() : 1.0f;
    return mDefaultDrawSpeed * rate;
}

int Shooter::Round() const {
    return mCurPlayer ? mCurPlayer->curRound : 0;
}

// Binding and loading.

void Shooter::SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, FieldManager* fieldManager,
                        BaseShootView* view, std::function<void()> done) {
    baseView = view;
    mFm = fieldManager;
    bound_ = this;
    if (!followCam) followCam = FindFollowCamera();
    mCurPlayer = std::move(player);
    gameType_ = gameType;
    // The player's own record replaces the cached one before the loads below, which read
    // curWeapon. This is how the weapon chosen in CreateSimulate takes effect.
    if (mCurPlayer) weaponCache() = mCurPlayer->weapon();
    mEquipLoader = std::make_unique<Zt::Loader::EquipBlueprintLoader>();
    if (mCurPlayer && mCurPlayer->mode == GameMode::Play) DragProcessor::IsWatchMode = false;

    Hand hand = mCurPlayer ? mCurPlayer->curHand : Hand::RightHand;
    // Made anew for each binding, which also starts its polygon state afresh for this hand.
    fDetector = std::make_unique<FingerDetect>(eyeCamera.get(), hand);
    // Taken here as the rest value: the zoom starts from it and OnReset returns to it, so the
    // camera must not be zoomed in at this point.
    if (eyeCamera) original_Fov = eyeCamera->fieldOfView();
    if (aimCtrl) aimCtrl->OnDetect = [this](float ratio, Vector3 touch) { OnAiming(ratio, touch); };

    // Kept before the field's attend starts: an attend that is over at once calls it at once.
    OnAttendAnimEnd = std::move(done);
    int totalArrows = 1;
    // A battle skips the field's attend animation through the jump callback, while a range level
    // plays it through.
    if (gameType == GameType::ActualCombat) {
        if (mFm) mFm->OnJumpAttend([this](int bits) { JumpFieldAttendAnim(bits); });
    } else {
        // CheckNewObstacle stands first in the condition so that it runs even without a field
        // manager. It has to come before PlayAttend, because OnReady reads the name it stores.
        if (CheckNewObstacle() && mFm) mFm->AttendAnimOk = true;
        totalArrows = mCurPlayer ? mCurPlayer->initedArrowCnt : 1;
        if (mFm) mFm->PlayAttend([this](int bits) { Set_Load_Status(bits); });
    }

    HandLike(hand);
    LoadArm();
    LoadBow();
    if (gameType == GameType::ActualCombat) {
        // A battle has no crosshair model: its spreading crosshair is a widget of the battle screen.
        if (!crossHairMonitor) crossHairMonitor = engine::FindObjectOfType<CrosshairsMonitor>();
        InitCrosshairState();
        // Indexes start at 0, so this takes the second of the four properties.
        if (curWeapon().properties_size() == 4) SetCrossHairSpread(curWeapon().properties(1));
        Set_Load_Status(static_cast<int>(Shoot_Res_Status::Crosshair_Loaded));
    } else {
        LoadCrosshair(weaponType());
    }
    LoadArrow(totalArrows);
    // Runs after the load requests, and the view below reads the shoot rate from the arm only
    // after this call.
    if (armCtrl) armCtrl->InitWeaponInfo(curWeapon().id(), mCurPlayer);
    if (view) {
        view->InitFireAnimLength();
        if (armCtrl && armCtrl->shootIncreaseRate > 0) view->OnModifyShootSpeed(armCtrl->shootIncreaseRate);
    }
}

void Shooter::switchHand(Hand hand) {
    // The hand changes only while idle, so a draw or a shot in progress is not mirrored halfway.
    if (_status != Shoot_Status::Idle) return;
    if (mCurPlayer) mCurPlayer->curHand = hand;
    HandLike(hand);
}

void Shooter::HandLike(Hand hand) {
    if (fDetector) fDetector->polygonDetect.OnHandLikeChanged(hand);
    // The start angle depends on the stage, so the player and the game type have to be set before
    // this is called.
    Vector3 angle = UnlimitedStage() ? MagicNum::ShooterInitAngleSpecial : MagicNum::ShooterInitAngle;
    if (hand == Hand::RightHand) {
        transform().setLocalScale(Vector3(1, 1, 1));
        transform().setLocalRotation(engine::Quaternion::Euler(angle));
    } else {
        // The left hand is the right-hand pose mirrored: the x scale turns negative and the angles
        // change sign, so (0, 5, 0) becomes (0, -5, 0).
        transform().setLocalScale(Vector3(-1, 1, 1));
        transform().setLocalRotation(engine::Quaternion::Euler(angle * -1.0f));
    }
}

bool Shooter::UnlimitedStage() const {
    // The game type is checked first because a range level can carry the same number as a battle
    // stage. The test matches the one that makes CreateSimulate choose weapon 1000.
    if (gameType_ != GameType::ActualCombat || !mCurPlayer) return false;
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return false;
    auto stage = d->stagedatas().find(mCurPlayer->choosenFieldID);
    return stage != d->stagedatas().end() && stage->second.stagetype() == tarnix::data::UnlimitedFirepower;
}

void Shooter::LoadBulletOnRig() {
    // The machine gun sends no shot to a bullet.
    if (bulletAsked_ || IsMachinegun(weaponType())) return;
    // The adapter finds the bullet's node on the built-in rig; a bow of its own carries none.
    if (ownBow_) return;
    // Set_Load_Status calls this again for later load bits, and the flag keeps it to one request.
    bulletAsked_ = true;
    auto* adapter = engine::FindObjectOfType<ArcheryAdapter>(true);
    if (!adapter) adapter = engine::GameObject::Create("ArcheryAdapter")->AddComponent<ArcheryAdapter>();
    adapter->StartCoroutine(adapter->LoadBullet(aimCtrl ? &aimCtrl->transform() : &transform()));
}

// Returns false and clears nothing while the shooter is not ready.
bool Shooter::ClearAll() {
    if (!VisionOk()) return false;
    if (input) input->Clear();
    return true;
}

void Shooter::Set_Load_Status(int bits) {
    // Bits add up, so the loads may report in different orders and the checks below run again
    // after each of them.
    loadStatus_ |= bits;
    // Speeds and idle pose need both models. The block repeats for each bit that arrives later, so
    // what it calls must bear repeating.
    if (!IsMachinegun(weaponType()) && Shoot_ResCls::check(loadStatus_, Shoot_Res_Status::Arm_Loaded) &&
        Shoot_ResCls::check(loadStatus_, Shoot_Res_Status::Bow_Loaded)) {
        prepareBowAnimSpeed();
        PlayBowAnimation(Bow_Anim::idle);
    }
    if (VisionOk()) {
        if (aimCtrl) {
            if (eyeCamera) aimCtrl->eye = &eyeCamera->transform();
            // A source for the hand that was set elsewhere is kept.
            if (!aimCtrl->curHandLike)
                aimCtrl->curHandLike = [this] { return mCurPlayer ? mCurPlayer->curHand : Hand::RightHand; };
            // Assigned on each pass, so the aim follows a crosshair centre that a later load has
            // replaced.
            aimCtrl->scope = m_transScopePos;
            aimCtrl->targetMgr = targetMgr();
        }
        DragProcessor::IsWatchMode = !(mCurPlayer && mCurPlayer->mode == GameMode::Play);
        LoadBulletOnRig();
    }
    // Compares the bits of this call and not the collected status; otherwise each load after the
    // attend would run OnReady again.
    if (bits == static_cast<int>(Shoot_Res_Status::AttendAnim)) OnReady();
}

void Shooter::prepareBowAnimSpeed() {
    Bow* bow = BowOf(Go_Bow);
    engine::Animation* anim = bow ? bow->animNode() : nullptr;
    // A bow without an animation keeps no speeds; this is no error.
    if (!anim) return;
    if (auto* idle = anim->GetState("idle")) idle->setSpeed(0.5f);
    // Reads the item effects through PullSpeed at this moment; a later change of the effects needs
    // another call.
    if (auto* pull = anim->GetState("pull")) pull->setSpeed(PullSpeed());
}

// Puts the field of view back to the value stored by SetPlayer before the bit is set, since that
// bit can lead straight to OnReady.
void Shooter::JumpFieldAttendAnim(int bits) {
    if (eyeCamera) eyeCamera->setFieldOfView(original_Fov);
    Set_Load_Status(bits);
}

void Shooter::LoadArm() {
    armCfg = BuiltInArmConfig();
    // A kept arm is used again without a load, so ArmLoaded then runs inside this call rather than
    // later.
    if (const auto& keptObject = ShootingHooks::Get().keptObject)
        if (engine::GameObject* kept = keptObject(EquipType::Arm)) {
            if (aimCtrl) kept->transform().SetParent(&aimCtrl->transform(), false);
            ArmLoaded(kept);
            return;
        }
    if (!mEquipLoader) mEquipLoader = std::make_unique<Zt::Loader::EquipBlueprintLoader>();
    mEquipLoader->init(armCfg.ResourceName.value_or("Arm"), DetectHardware::DeviceTier(), EquipType::Arm);
    mEquipLoader->LoadAsync(aimCtrl ? &aimCtrl->transform() : &transform(),
                            [this](engine::GameObject* obj) { ArmLoaded(obj); });
}

void Shooter::LoadBow() {
    // bowCfg stays the built-in record even when a bow of its own is loaded, so BowLoaded looks
    // for the same arrow node name in both kinds of model.
    bowCfg = BuiltInBowConfig();
    const auto& bowConfig = ShootingHooks::Get().bowConfig;
    if (auto record = bowConfig ? bowConfig(curWeapon().id()) : std::nullopt;
        record && record->ResourceName) {
        // Bound again (a replay), the shooter keeps the bow it loaded.
        if (ownBow_ && ownBow_->name() == *record->ResourceName)
            BowLoaded(ownBow_.get());
        else
            LoadOwnBow(*record);
        return;
    }
    LoadRigBow();
}

void Shooter::LoadRigBow() {
    if (const auto& keptObject = ShootingHooks::Get().keptObject)
        if (engine::GameObject* kept = keptObject(EquipType::Bow)) {
            BowLoaded(kept);
            return;
        }
    // The bow gets a separate loader because mEquipLoader may still be busy with the arm.
    bowLoader_ = std::make_unique<Zt::Loader::EquipBlueprintLoader>();
    bowLoader_->init(bowCfg.ResourceName.value_or("Bow"), DetectHardware::DeviceTier(), EquipType::Bow);
    // If the arm is not there yet the bow hangs on the shooter's node for now, and ArmLoaded moves
    // it to the mount.
    bowLoader_->LoadAsync(m_transBowPos ? m_transBowPos.get() : &transform(),
                          [this](engine::GameObject* obj) { BowLoaded(obj); });
}

void Shooter::LoadOwnBow(const Zt::Protobuf::ProBowCfg& record) {
    ownBowLoader_ = std::make_unique<BowLoader>();
    ownBowLoader_->init(*record.ResourceName, record.SkinName.value_or(""), EquipType::Bow);
    ownBowLoader_->loadAsync(
        m_transBowPos ? m_transBowPos.get() : &transform(), [this](engine::GameObject* obj) {
            if (!obj) {
                // A bow whose bundle is missing still lets the match start, with the built-in rig.
                engine::Debug::LogWarning("shooter: the bow " + ownBowLoader_->assetFilePath() +
                                          " did not load from its bundle; the built-in rig is used");
                LoadRigBow();
                return;
            }
            // Must be set before BowLoaded, whose load bit can reach LoadBulletOnRig, and that
            // method checks ownBow_ to leave such a bow alone.
            ownBow_ = obj;
            const BowLoader& l = *ownBowLoader_;
            std::string skin = l.requiresSkin()
                                   ? ", skin " + l.skinFilePath() + " on " +
                                         std::to_string(l.skinnedRenderers().size()) + " renderer(s)"
                                   : std::string();
            engine::Debug::Log("shooter: bow " + obj->name() + " loaded from " + l.assetFilePath() + skin);
            BowLoaded(obj);
        });
}

void Shooter::DropOwnBow() {
    if (!ownBow_) return;
    // The kept crosshair rides the bow's crosshair node; it outlives this bow for the next match.
    if (Go_Crosshair && Go_Crosshair->transform().IsChildOf(ownBow_->transform())) {
        Go_Crosshair->transform().SetParent(nullptr, true);
        Go_Crosshair->SetActive(false);
        engine::DontDestroyOnLoad(Go_Crosshair.get());
    }
    // Comes after the crosshair has been detached, because the bow's children go with it.
    engine::Destroy(ownBow_.get());
    ownBow_ = nullptr;
}

void Shooter::LoadCrosshair(WeaponType /*weaponType*/) {
    const auto& keptObject = ShootingHooks::Get().keptObject;
    engine::GameObject* kept = keptObject ? keptObject(EquipType::Crosshair) : nullptr;
    // Without a kept crosshair model there is nothing to wait for: the match aims without one.
    if (!kept) {
        Set_Load_Status(static_cast<int>(Shoot_Res_Status::Crosshair_Loaded));
        return;
    }
    CrosshairLoaded(kept);
}

// BowNodeName is the node that ArmLoaded looks for and hangs the bow on.
Zt::Protobuf::ProArmCfg Shooter::BuiltInArmConfig() {
    Zt::Protobuf::ProArmCfg cfg;
    cfg.ID = 1;
    cfg.ResourceName = "Arm";
    cfg.BowNodeName = "weapon_mount";
    return cfg;
}

// ArrowNodeName is the node that carries the arrow in BowLoaded. The aim ranges used by this class
// come from the game data and not from the limits in this record.
Zt::Protobuf::ProBowCfg Shooter::BuiltInBowConfig() {
    Zt::Protobuf::ProBowCfg cfg;
    cfg.ID = 100;
    cfg.ResourceName = "Bow";
    cfg.SkinName = "bow_skin";
    cfg.CrosshairDummyName = "bone_crosshair";
    cfg.ArrowNodeName = "arrow_root";
    cfg.MoveMinX = -9;
    cfg.MoveMaxX = 9;
    cfg.MoveMinY = -8.5f;
    cfg.MoveMaxY = 5.05f;
    cfg.FpsMinX = -15;
    cfg.FpsMaxX = 15;
    cfg.FpsMinY = -60;
    cfg.FpsMaxY = 60;
    return cfg;
}

// Used when no hook supplies an arrow record. LoadArrow asks the hook with arrow id 0 when there
// is no player.
Zt::Protobuf::ProArrowCfg Shooter::BuiltInArrowConfig() {
    Zt::Protobuf::ProArrowCfg cfg;
    cfg.ID = 100;
    cfg.ResourceName = "Arrow";
    cfg.SkinName = "none";
    cfg.HeadNodeName = "bone_jiantou";
    cfg.HeadTailName = "tail_jiantou";
    cfg.CenterNodeName = "jian";
    return cfg;
}

void Shooter::LoadArrow(int totalArrows) {
    const auto& arrowConfig = ShootingHooks::Get().arrowConfig;
    Zt::Protobuf::ProArrowCfg cfg =
        arrowConfig ? arrowConfig(mCurPlayer ? mCurPlayer->arrow_id : 0) : BuiltInArrowConfig();
    // The effects are loaded after the first arrow has been handed over, not when the pool is
    // created.
    ArrowManager::getInstance(cfg, totalArrows)->getArrow([this](ArrowObject* arrow) {
        ArrowLoaded(arrow ? &arrow->gameObject() : nullptr);
        if (arrowFx) arrowFx->preLoadWhenArrowOK();
    });
}

void Shooter::ArmLoaded(engine::GameObject* obj) {
    if (!obj) {
        // The load bit stays unset after a failure, so the shooter does not count the arm as
        // present.
        engine::Debug::LogError("Shooter: the arm model did not load");
        return;
    }
    Go_Arm = obj;
    int armLayer = engine::LayerMask::NameToLayer("Arm");
    // A negative layer number means the name is not defined; the model then keeps its layers.
    if (armLayer >= 0) obj->SetLayerRecursively(armLayer);
    m_transBowPos = HostUtils::FindChild(&obj->transform(), armCfg.BowNodeName.value_or("weapon_mount"));
    // Covers a bow that arrived before the arm: it moves to the mount with the same pose that
    // BowLoaded gives when the arm came first.
    if (Go_Bow && m_transBowPos) {
        Go_Bow->transform().SetParent(m_transBowPos.get(), false);
        Go_Bow->transform().setLocalRotation(engine::Quaternion::Euler(0, -90, -90));
        Go_Bow->transform().setLocalPosition(Vector3::zero());
    }
    Set_Load_Status(static_cast<int>(Shoot_Res_Status::Arm_Loaded));
}

void Shooter::BowLoaded(engine::GameObject* obj) {
    if (!obj) {
        engine::Debug::LogError("Shooter: the bow model did not load");
        return;
    }
    Go_Bow = obj;
    if (m_transBowPos) {
        obj->transform().SetParent(m_transBowPos.get(), false);
        obj->transform().setLocalRotation(engine::Quaternion::Euler(0, -90, -90));
        obj->transform().setLocalPosition(Vector3::zero());
    }
    m_transArrowPos = HostUtils::FindChild(&obj->transform(), bowCfg.ArrowNodeName.value_or("arrow_root"));
    Bow* bow = obj->GetComponent<Bow>();
    // A model that does not bring the component gets one, because the arrow and the crosshair are
    // reached through it.
    if (!bow) bow = obj->AddComponent<Bow>();
    if (bow->trans_CrossFire()) m_transCrosshairPos = bow->trans_CrossFire();
    // Covers an arrow that was ready before the bow; in the other order ArrowLoaded makes this
    // link.
    if (ArrowObject* arrow = curArrowObj()) bow->arrowObj = arrow;
    // The crosshair may have been loaded before there was a node to hang it on, so it is attached
    // and posed now.
    if (Go_Crosshair && m_transCrosshairPos) {
        Go_Crosshair->transform().SetParent(m_transCrosshairPos.get(), false);
        Go_Crosshair->transform().setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        Go_Crosshair->transform().setLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    }
    // Likewise for an arrow that came first; ArrowLoaded does the same work when the bow came
    // first.
    if (Go_Arrow && m_transArrowPos) {
        Go_Arrow->transform().SetParent(m_transArrowPos.get(), false);
        Go_Arrow->transform().setLocalRotation(engine::Quaternion::Euler(ArrowObject::DISPLAY_ROT));
        int arrowLayer = engine::LayerMask::NameToLayer("Arrow");
        if (arrowLayer >= 0) Go_Arrow->SetLayerRecursively(arrowLayer);
    }
    // Set before the load bit at the end, because Set_Load_Status then reads the speed through
    // PullSpeed.
    mDefaultDrawSpeed = 1;
    mDefaultDrawTime = 1.2f;
    if (aimCtrl) {
        auto d = tarnix::DataService::instance()->gamePredata();
        float hmin = d ? d->camerahorizontalfreerange().min() : 0,
              hmax = d ? d->camerahorizontalfreerange().max() : 0;
        float vmin = d ? d->cameraverticalfreerange().min() : 0,
              vmax = d ? d->cameraverticalfreerange().max() : 0;
        // Init takes the vertical range before the horizontal one. Without game data all four
        // limits are 0.
        aimCtrl->Init(vmin, vmax, hmin, hmax, mCurPlayer);
    }
    // Last on purpose: the bit can start the idle pose, wire the aim and load the bullet, all of
    // which use the nodes found above.
    Set_Load_Status(static_cast<int>(Shoot_Res_Status::Bow_Loaded));
}

void Shooter::CrosshairLoaded(engine::GameObject* obj) {
    if (!obj) return;
    Go_Crosshair = obj;
    if (m_transCrosshairPos) obj->transform().SetParent(m_transCrosshairPos.get(), false);
    // The control and the monitor must be found before InitCrosshairState, which plays its
    // animation through one of them.
    crosshairCtrl = obj->GetComponent<CrosshairObject>();
    if (auto* monitor = obj->GetComponent<CrosshairsMonitor>()) crossHairMonitor = monitor;
    InitCrosshairState();
    // This node is where shots start and where the finger's cover is measured. It has to be known
    // before the load bit, since Set_Load_Status passes it to the aim controller.
    m_transScopePos = HostUtils::FindChild(&obj->transform(), "cross_center");
    InitAmmoCounters();
    Set_Load_Status(static_cast<int>(Shoot_Res_Status::Crosshair_Loaded));
}

void Shooter::ArrowLoaded(engine::GameObject* arrow) {
    if (!arrow) {
        engine::Debug::LogError("Shooter: the arrow model did not load");
        return;
    }
    Go_Arrow = arrow;
    // With no bow yet the link is left out here and made by BowLoaded.
    if (Bow* bow = BowOf(Go_Bow)) bow->arrowObj = arrow->GetComponent<ArrowObject>();
    if (m_transArrowPos) {
        arrow->transform().SetParent(m_transArrowPos.get(), false);
        arrow->transform().setLocalRotation(engine::Quaternion::Euler(ArrowObject::DISPLAY_ROT));
        arrow->transform().setLocalPosition(Vector3::zero());
        int arrowLayer = engine::LayerMask::NameToLayer("Arrow");
        if (arrowLayer >= 0) arrow->SetLayerRecursively(arrowLayer);
    }
    // The arrow's shadow shows and follows it from now on.
    if (auto* shadow = arrow->GetComponentInChildren<ShadowProjector>(true)) shadow->trackMoving();
    Set_Load_Status(static_cast<int>(Shoot_Res_Status::Arrow_Loaded));
}

void Shooter::InitCrosshairState() {
    // The machine gun rests in stand, the other weapons in idle.
    PlayBowAnimation(IsMachinegun(weaponType()) ? Bow_Anim::stand : Bow_Anim::idle);
}

void Shooter::PlayBowAnimation(Bow_Anim anim) {
    // A hook set by the match takes the phases; without one they go to the rig's own crosshairs.
    if (OnBowAnimation) {
        OnBowAnimation(anim);
        return;
    }
    if (IsMachinegun(weaponType())) {
        if (crossHairMonitor) crossHairMonitor->PlayAnimWithMachinegun(anim);
    } else if (crosshairCtrl) {
        crosshairCtrl->PlayAnim(anim);
    }
}

void Shooter::SetCrossHairSpread(int paramID) {
    if (paramID <= 0 || !crossHairMonitor || !armCtrl) return;
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return;
    auto it = d->weaponpropertiesdatas().find(paramID);
    // Properties of a different type are ignored, so a wrong id leaves the damping as it was.
    if (it == d->weaponpropertiesdatas().end() || it->second.ptype() != tarnix::data::ShootSpeedRate) return;
    // A rate of 0 would make the damping infinite.
    if (!(it->second.pvalue() > 0)) return;
    const float delay = armCtrl->shootingDelay;
    // A higher rate of fire gives a smaller damping: a delay of 0.2 with a rate of 2 gives 0.1.
    crossHairMonitor->QuadrantSpreadDamping = delay / it->second.pvalue();
}

// True means the present arrow can be used again, false that PrepareNextArrow must fetch a new
// one. After a hit this depends on whether the target lets arrows through, and after a miss on the
// kind of object struck.
bool Shooter::getNewOrResetArrow(bool hitted, EnvMaterials /*missTag*/, HitObjectType objType) const {
    if (hitted) {
        Bow* bow = BowOf(Go_Bow);
        ArrowObject* arrow = bow && bow->arrowObj ? bow->arrowObj.get() : curArrowObj();
        return arrow && arrow->final_to && arrow->final_to->IsPenetrative();
    }
    int type = static_cast<int>(objType);
    // Types 1 to 3 keep the arrow, so a new one is needed; 0 and values from 4 upwards free it.
    return type == 0 || type > 3;
}

void Shooter::getNewArrow() {
    Go_Arrow = nullptr;
    if (Bow* bow = BowOf(Go_Bow)) bow->arrowObj = nullptr;
    // Cleared before the pool is asked: if the callback ran at once, clearing afterwards would
    // wipe out the bit that ArrowLoaded had just set.
    Clear_Load_Status(static_cast<int>(Shoot_Res_Status::Arrow_Loaded));
    if (ArrowManager* mgr = ArrowManager::instance())
        mgr->getArrow([this](ArrowObject* arrow) { ArrowLoaded(arrow ? &arrow->gameObject() : nullptr); });
}

void Shooter::resetPreArrow() {
    Bow* bow = BowOf(Go_Bow);
    ArrowObject* arrow = bow && bow->arrowObj ? bow->arrowObj.get() : curArrowObj();
    // The last target is forgotten, so getNewOrResetArrow does not judge the next hit by it.
    if (arrow) arrow->final_to = nullptr;
    if (!IsMachinegun(weaponType())) engine::Messenger::Broadcast("REUSE_BULLET");
}

void Shooter::PrepareNextArrow(const ShootData* lastShot) {
    // Without a last shot there is nothing to judge and the present arrow is reset.
    if (lastShot && !getNewOrResetArrow(lastShot->getHited(), lastShot->targetMat, lastShot->targetType))
        getNewArrow();
    else
        resetPreArrow();
    ShowAmmoCounters();
}

void Shooter::InitAmmoCounters() {
    if (!Go_Crosshair || !mCurPlayer) return;
    const PlayerInfo& p = *mCurPlayer;
    if (auto* clip = Go_Crosshair->GetComponentInChildren<MagazineClipController>(true)) {
        Zt::Protobuf::ProChallengeData challenge;
        challenge.FieldID = p.choosenFieldID;
        challenge.ConstraintType = p.ConstraintType;
        challenge.ConstraintValue = p.initedArrowCnt;
        clip->OnInit(challenge, weaponType(), curWeapon().id(), p.currClipCapcity);
    }
    // The display starts with the arrow now in hand: with none shot yet it gets 1.
    if (auto* arrows = Go_Crosshair->GetComponentInChildren<ArrowCountInfo>(true))
        arrows->Init(p.curArrow + 1, p.initedArrowCnt);
}

void Shooter::ShowAmmoCounters() {
    if (!Go_Crosshair || !mCurPlayer) return;
    const PlayerInfo& p = *mCurPlayer;
    auto* clip = Go_Crosshair->GetComponentInChildren<MagazineClipController>(true);
    auto* arrows = Go_Crosshair->GetComponentInChildren<ArrowCountInfo>(true);
    if (clip) clip->ShowCurrBullets(p.curArrow, p.bulletsInClip);
    if (arrows) arrows->showCurrentArrow(p.curArrow);
    // Logged only when the crosshair carries at least one of the two counters.
    if (clip || arrows)
        engine::Debug::Log("shooter: " + std::to_string(p.curArrow) + " shot, " +
                           std::to_string(p.bulletsInClip) + " in the clip");
}

// Touch input.

bool Shooter::touchOverUI() const {
    // A disabled shooter reports each touch as being over the interface, so the handlers that ask
    // here drop it.
    if (_status == Shoot_Status::Disable) return true;
    // While a bow or gun is aimed, widgets under the finger do not count: the release must still
    // loose the shot even if the finger has slid over a button.
    if (_status == Shoot_Status::Aiming && !IsMachinegun(weaponType())) return false;
    const auto& overUi = ShootingHooks::Get().ui.overUi;
    return overUi && overUi("miss");
}

namespace {
Zt::Protobuf::ProVec2 Flat(Vector3 v) {
    Zt::Protobuf::ProVec2 out;
    out.x = v.x;
    out.y = v.y;
    return out;
}
}  // namespace

void Shooter::recordTouch(TouchPhase phase, Vector3 position) {
    // A replay feeds the shooter from its record: only the player's own finger is recorded.
    if (!recorder || !mCurPlayer || mCurPlayer->mode != GameMode::Play) return;
    switch (phase) {
        case TouchPhase::Begin:
            // OnInput records before it changes the state, so the flag stored here is judged in
            // the same state as its own check further on.
            recorder->TouchBegin(Flat(position), touchOverUI());
            break;
        case TouchPhase::Move:
            recorder->TouchMove(Flat(position), Flat(lastTouch_));
            break;
        case TouchPhase::End:
            recorder->TouchEnd(Flat(position));
            break;
    }
    // Updated last, because the Move case needs the position of the event before.
    lastTouch_ = position;
}

void Shooter::OnInput(Vector3 position) {
    recordTouch(TouchPhase::Begin, position);
    // A touch during the attend animation skips it, and this works before the shooter is ready.
    if (!Shoot_ResCls::check(loadStatus_, Shoot_Res_Status::AttendAnim) && mFm)
        mFm->OnJumpAttend([this](int bits) { JumpFieldAttendAnim(bits); });
    if (!VisionOk()) return;
    if (mCurPlayer && mCurPlayer->mode == GameMode::Play) {
        // Noted before the interface check, which may return early. The mark keeps the machine gun
        // from firing until the finger is lifted.
        if (gameType_ == GameType::ActualCombat && TouchNamed("btnChange")) touchOnButton = true;
        if (touchOverUI()) return;
        // With a scope a new draw has to wait until the arm is idle again.
        if (HasScope() && armCtrl && !armCtrl->IsIdle()) return;
    }
    PlayDrawBowAnim(position);
}

void Shooter::PlayDrawBowAnim(Vector3 position) {
    WeaponType type = weaponType();
    if (IsMachinegun(type)) {
        // The timed crosshair scan in Update stops while the finger is down; the release switches
        // it on again.
        checkCrossHair = false;
        if (DragProcessor::IsActivated) PlayBowAnimation(Bow_Anim::pull);
        // A scoped machine gun does not enter Aiming here; its state is set by other calls.
        if (!HasScope()) {
            setStatus(Shoot_Status::Aiming);
            setAimStatus(Aiming_Status::Aim_End);
        }
        if (OnTouchStart) OnTouchStart(position);
        if (aimCtrl) {
            aimCtrl->BeginTouch();
            aimCtrl->OnPull();
        }
        if (armCtrl) armCtrl->OnShootingPrepared(position, false);
        CanRotation = true;
        return;
    }
    // The shotgun takes no new draw while its last shot is in the air.
    if (IsShotgun(type) && bulletFlying) {
        engine::Debug::Log("bulletFlying...Touch too often");
        return;
    }
    setStatus(Shoot_Status::Drawing);
    breathPlayed_ = false;
    PlayBowAnimation(Bow_Anim::pull);
    if (OnTouchStart) OnTouchStart(position);
    if (aimCtrl) {
        aimCtrl->BeginTouch();
        aimCtrl->OnPull();
    }
    // Dragging is off after a shot until PlayerOnReady switches it on. Until then the draw ends
    // here, without zoom or delayed aim.
    if (!DragProcessor::IsActivated) return;

    if (auto* mgr = targetMgr()) mgr->roundCollision(Round(), true);
    auto d = tarnix::DataService::instance()->gamePredata();
    t_DrawBowZoomIn = d ? d->shootingfocusduration() : 0;
    bool armAiming = armCtrl && armCtrl->IsAiming();
    // A shotgun whose arm is already aiming has next to nothing to zoom, so it gets 0.01 seconds.
    float zoomDuration = IsShotgun(type) && armAiming ? 0.01f : t_DrawBowZoomIn;
    float zoomDelay = IsShotgun(type) ? 0.05f : (armCtrl ? armCtrl->ZoomInCallDelay : 0.0f);
    // The handle is kept because a release during the draw has to stop this call; otherwise it
    // would put the shooter into Aiming with no finger down.
    zoomCall_ = Invoke([this, zoomDuration] { ZoomInCamera(zoomDuration); }, zoomDelay);

    auto shot = mCurPlayer ? mCurPlayer->curShoot() : nullptr;
    // The arm reloads for the first shot and whenever the last shot belongs to another round.
    bool reload = !shot || shot->round != Round();
    auto delayedAim = [this, type] {
        setStatus(Shoot_Status::Aiming);
        // Has to follow setStatus, which sets Aim_Start.
        setAimStatus(Aiming_Status::Aim_End);
        // The sound is left out only for a shotgun while dragging is off, judged when the delay
        // has run out.
        if (!(!DragProcessor::IsActivated && IsShotgun(type))) playSoundFx(SoundEnum::SE_GAUGE, false);
    };
    // Shotguns and the fast mode enter Aiming through this call; in the remaining case
    // ZoomInCamera does it.
    if (IsShotgun(type)) {
        // From rest the shotgun waits for 0.6 of its ready animation: 1.5 seconds give 0.9.
        float delay = armAiming ? 0.1f : 0.6f * (armCtrl ? armCtrl->GetAnimReadyLen() : 0.0f);
        delayedAim_ = Invoke(delayedAim, delay);
    } else if (tarnix::ContrastTest::fastShooting()) {
        delayedAim_ = Invoke(delayedAim, armCtrl ? armCtrl->prepareAnimDuration() : 0.0f);
    }
    if (armCtrl) armCtrl->OnShootingPrepared(position, reload);
    CanRotation = true;
}

void Shooter::ZoomInCamera(float duration) {
    if (!tarnix::ContrastTest::fastShooting() && !IsShotgun(weaponType())) {
        setStatus(Shoot_Status::Aiming);
        playSoundFx(SoundEnum::SE_GAUGE, false);
    }
    // Moves on from Aim_Start only, so an aim that the delayed call has already brought to Aim_End
    // is not set back.
    if (_aimStatus == Aiming_Status::Aim_Start) setAimStatus(Aiming_Status::Aim_ZoomIn);
    // Two zooms at once would both write the camera, so the older one is stopped.
    if (zoomRoutine_) StopCoroutine(zoomRoutine_);
    zoomRoutine_ = StartCoroutine(ZoomRoutine(duration));
    PlayBowAnimation(Bow_Anim::shake);
}

engine::Routine Shooter::ZoomRoutine(float duration) {
    auto d = tarnix::DataService::instance()->gamePredata();
    float delay = d ? d->shootingfocusdelay() : 0;
    float endFov = d ? d->eyecamreadyfov() : original_Fov;
    // Without game data the zoom ends at the rest values and the camera does not move.
    float endZ = d ? d->eyecamreadyposz() : original_Pos.z;
    if (delay > 0) co_yield engine::WaitForSeconds{delay};
    AddBlurEffect();
    float elapsed = 0;
    // A duration of 0 skips the loop, and the end values below are set at once.
    while (duration > 0 && elapsed < duration && eyeCamera) {
        elapsed += engine::Time::deltaTime();
        float p = engine::Mathf::Clamp01(elapsed / duration);
        // Fast at first and slow at the end: halfway through the time, p of 0.5 gives 0.866 of the
        // way.
        float eased = std::sqrt(1 - (p - 1) * (p - 1));
        float fov = original_Fov + (endFov - original_Fov) * eased;
        float z = original_Pos.z + (endZ - original_Pos.z) * eased;
        // Bad numbers from the data never reach the camera inside the loop; it ends early instead.
        if (!std::isfinite(fov) || !std::isfinite(z)) break;
        eyeCamera->setFieldOfView(fov);
        Vector3 lp = eyeCamera->transform().localPosition();
        eyeCamera->transform().setLocalPosition(Vector3(lp.x, lp.y, z));
        // Waits for the next frame only if time is left, so the final step and the code below
        // share a frame.
        if (elapsed < duration) co_yield nullptr;
    }
    if (eyeCamera) {
        // Sets the exact end values, whatever the last step of the loop came to.
        eyeCamera->setFieldOfView(endFov);
        Vector3 lp = eyeCamera->transform().localPosition();
        eyeCamera->transform().setLocalPosition(Vector3(lp.x, lp.y, endZ));
    }
    BowPulled();
    setAimStatus(Aiming_Status::Aim_End);
}

void Shooter::BowPulled() {
    // The finger may have been lifted while the zoom was running, and then neither aim nor sound
    // should follow.
    if (_status != Shoot_Status::Aiming) return;
    // Allows one breath sound for this draw; Aiming uses it up.
    shouldPlayBreathSound = true;
    if (aimCtrl) aimCtrl->OnAim();
    playSoundFx(SoundEnum::SE_BINGOLINE, false);
}

void Shooter::OnInputIng(Vector3 position) {
    recordTouch(TouchPhase::Move, position);
    if (!VisionOk()) return;
    // A replay or watched match follows the finger but does not fire from here.
    if (!mCurPlayer || mCurPlayer->mode != GameMode::Play) {
        Aiming(position);
        return;
    }
    if (touchOverUI()) return;
    Aiming(position);
    // A scoped gun fires only once its arm is in the aiming state, unless the touch-screen mode is
    // on.
    bool scopedReady = IsTouchScreenShoot() || !HasScope() || IsStateMachineAiming();
    if (IsMachinegun(weaponType()) && _status == Shoot_Status::Aiming && !isStopShoot && !touchOnButton &&
        scopedReady)
        MachinegunFireStep();
}

void Shooter::MachinegunFireStep() {
    // Counts the frame time on each call, so it relies on being called no more than once per
    // frame.
    cooldownTimer -= engine::Time::deltaTime();
    int perBurst = armCtrl ? armCtrl->bulletsInOneShoot : 1;
    // A new bullet needs the pause to be over and room in the burst; with one bullet per burst the
    // counter does not matter.
    if (!(cooldownTimer < 0 && (bulletCounter < perBurst || perBurst == 1))) return;
    // The short pause between the bullets of a burst. It is set before the ray test, so after a
    // ray that finds nothing the next test waits for it too.
    cooldownTimer = armCtrl ? armCtrl->oneBulletShootDelay : 0.0f;
    if (IsTouchScreenShoot()) {
        if (machinegunFire) machinegunFire(*this, false, ShootResult_Raycast{});
    } else {
        Vector3 start = m_transScopePos ? m_transScopePos->position() : transform().position();
        // Without a camera the eye is placed one unit behind the start, which makes the ray point
        // straight ahead.
        Vector3 eyePos = eyeCamera ? eyeCamera->transform().position() : start - Vector3::forward();
        auto* mgr = targetMgr();
        ShootResult_Raycast sr =
            shotBuilder.CheckHitResult(mgr && mgr->isInteractive(Round()), start, start - eyePos);
        // Nothing under the crosshair means no bullet: the recoil is reset and the burst counter
        // stays where it is.
        if (!sr.hited) {
            if (aimCtrl) aimCtrl->ResetRecoilVelocity();
            PlayBowAnimation(Bow_Anim::idle);
            return;
        }
        if (machinegunFire) machinegunFire(*this, true, sr);
    }
    // After the last bullet the longer pause replaces the short one: with 3 per burst the counter
    // runs 1, 2, 3, then returns to 0.
    if (++bulletCounter >= perBurst) {
        bulletCounter = 0;
        cooldownTimer = armCtrl ? armCtrl->shootingDelay : 0.0f;
    }
}

void Shooter::Aiming(Vector3 position) {
    if (IsMachinegun(weaponType())) return;
    // Measures the step since the last event, not the way since the touch began: from (100, 100)
    // to (106, 108) is 10, enough for the sound.
    float distance = (position - LastDragging).magnitude();
    LastDragging = position;
    if (distance > 8 && shouldPlayBreathSound) {
        shouldPlayBreathSound = false;
        playSoundFx(SoundEnum::SE_READYBREATH, false);
    }
}

MoveEndStatus Shooter::OnInputEnd(Vector3 position) {
    recordTouch(TouchPhase::End, position);
    if (!VisionOk()) return MoveEndStatus::None;
    // Outside Play mode the release goes straight on, without a look at the interface.
    if (!mCurPlayer || mCurPlayer->mode != GameMode::Play) return CancelDrawBowAnim();
    // Cleared before the interface checks, which may return early and would leave the machine gun
    // blocked.
    touchOnButton = false;
    engine::Messenger::Broadcast("ON_SWITCH_SCOPE", false);
    // Lifting the finger over this tag drops the aim instead of shooting.
    if (TouchTagged("Finish")) {
        UICancelAiming();
        return MoveEndStatus::Canceling;
    }
    if (touchOverUI()) return MoveEndStatus::None;
    return CancelDrawBowAnim();
}

MoveEndStatus Shooter::CancelDrawBowAnim() {
    WeaponType type = weaponType();
    if (_status == Shoot_Status::Aiming) {
        MoveEndStatus result = MoveEndStatus::None;
        // With a scope the status stays Aiming and the result stays None; the shot itself does not
        // depend on this.
        if (!HasScope()) {
            setStatus(Shoot_Status::Loosing);
            result = MoveEndStatus::Loosing;
        }
        if (OnAssistant) OnAssistant(-1);
        // The next aim must enter the small polygon again before it counts as covered.
        if (fDetector) fDetector->polygonDetect.Reset();
        stopSoundFx(SoundEnum::SE_READYBREATH);
        stopSoundFx(SoundEnum::SE_BINGOLINE);
        if (aimCtrl) aimCtrl->EndTouch();
        if (!IsMachinegun(type)) {
            if (!isStopShoot) {
                Vector3 start = m_transScopePos ? m_transScopePos->position() : transform().position();
                if (fireStarter) fireStarter(*this, start, type);
                // Holds back further draws until PlayerOnReady allows them.
                DragProcessor::IsActivated = false;
            }
        } else {
            // The machine gun has fired while the finger was down, so the release sends no shot
            // and the crosshair scan starts again.
            checkCrossHair = true;
            PlayBowAnimation(Bow_Anim::end);
        }
        return result;
    }
    // Released before the aim was reached: the draw is called off and no shot follows.
    if (_status == Shoot_Status::Drawing) {
        setStatus(Shoot_Status::Idle);
        PlayerOnReady(false, false, false);
        // Both calls may still be waiting, and either could bring back Aiming after the release.
        // Clearing the handles afterwards keeps stale ones from being stopped later.
        if (zoomCall_) StopCoroutine(zoomCall_);
        if (delayedAim_) StopCoroutine(delayedAim_);
        zoomCall_ = {};
        delayedAim_ = {};
        if (armCtrl) armCtrl->OnIdle();
        PlayBowAnimation(Bow_Anim::pull);
        return MoveEndStatus::Canceling;
    }
    return MoveEndStatus::None;
}

void Shooter::UICancelAiming() {
    if (_status != Shoot_Status::Aiming) return;
    // Puts the weapon back without firing; the first argument tells the arm that the shot was
    // cancelled.
    PlayerOnReady(true, false, false);
    if (aimCtrl) aimCtrl->EndTouch();
    if (armCtrl) armCtrl->OnRelax();
}

// Touch start for the fire-button modes: it turns the aim but neither draws nor changes the
// status.
void Shooter::OnInput1(Vector3 position) {
    if (!VisionOk()) return;
    if (mCurPlayer && mCurPlayer->mode == GameMode::Play && touchOverUI()) return;
    if (!DragProcessor::IsActivated) return;
    if (OnTouchStart) OnTouchStart(position);
    if (aimCtrl) {
        aimCtrl->BeginTouch();
        aimCtrl->OnPull();
    }
}

// Release for the fire-button modes, with the same order of checks as OnInputEnd but without
// recording.
MoveEndStatus Shooter::OnInputEnd1(Vector3 /*position*/) {
    if (!VisionOk()) return MoveEndStatus::None;
    if (mCurPlayer && mCurPlayer->mode == GameMode::Play) {
        touchOnButton = false;
        if (TouchTagged("Finish")) {
            UICancelAiming();
            return MoveEndStatus::Canceling;
        }
        if (touchOverUI()) return MoveEndStatus::None;
    }
    return CancelDrawBowAnim1();
}

MoveEndStatus Shooter::CancelDrawBowAnim1() {
    // The fire button looses the shot: the finger's release only ends the aim.
    if (_status != Shoot_Status::Aiming) return MoveEndStatus::None;
    if (OnAssistant) OnAssistant(-1);
    if (fDetector) fDetector->polygonDetect.Reset();
    if (aimCtrl) aimCtrl->EndTouch();
    return MoveEndStatus::Loosing;
}

// Update reads this flag while the machine gun is aimed, so holding the button keeps the bursts
// going.
void Shooter::PressFireBtn(bool press) {
    btnCanFire = press;
    if (!press) PlayBowAnimation(Bow_Anim::end);
}

// Leaves the aim status at Aim_Start, while SetStatusAimMachinegun goes on to Aim_End, the value
// OnAiming asks for.
void Shooter::SetStatusAim() {
    setStatus(Shoot_Status::Aiming);
    if (!(!DragProcessor::IsActivated && IsShotgun(weaponType()))) playSoundFx(SoundEnum::SE_GAUGE, false);
}

void Shooter::SetStatusAimMachinegun() {
    setStatus(Shoot_Status::Aiming);
    setAimStatus(Aiming_Status::Aim_End);
}

void Shooter::OnEndTouchToIdle() {
    // Without a scope the release has already changed the status, so this applies to scoped
    // weapons alone.
    if (!HasScope()) return;
    if (armCtrl) armCtrl->OnIdle();
    setStatus(Shoot_Status::Idle);
    engine::Messenger::Broadcast("ON_SWITCH_SCOPE", false);
}

void Shooter::OnAiming(float /*distanceRatio*/, Vector3 touchPoint) {
    // The assist waits for the end of the zoom and needs a crosshair centre to measure from.
    if (_aimStatus != Aiming_Status::Aim_End || !fDetector || !m_transScopePos) return;
    // The int argument selects the detect overload that measures distance bands, so the polygon
    // state is not touched.
    FingerCover cover = fDetector->detect(*m_transScopePos, touchPoint, static_cast<int>(_status));
    // A value of -1 tells the listener to show no assist; it stays when the finger covers the
    // crosshair.
    float assist = -1;
    if (cover.cover != CoverCrosshair::FullyCover && cover.cover != CoverCrosshair::PartlyCover) {
        // Falls from 1 to 0.5 with distance: with R the crosshair radius, 3R gives 1, 4.5R gives
        // 0.75 and 6R or more gives 0.5.
        assist = engine::Mathf::Clamp01(
            engine::Mathf::Clamp01(1 - cover.distance / (fDetector->CrosshairRadius * 6)) + 0.5f);
        if (assist > 0 && OnAssistantPos) OnAssistantPos(m_transScopePos.get());
    }
    if (OnAssistant) OnAssistant(assist);
}

void Shooter::OnSwitchScope(bool open) {
    if (!HasScope() || !mScopRender) return;
    mScopRender->SetActive(open);
    SwitchMonitorForScope(open);
}

void Shooter::Update() {
    WeaponType type = weaponType();
    // The scan for a target runs once per checkCrossHairStep seconds, not on each frame.
    if (checkCrossHair && tarnix::ContrastTest::crossHairShoot()) {
        crossHairTimer_ += engine::Time::deltaTime();
        if (crossHairTimer_ >= checkCrossHairStep) {
            crossHairTimer_ = 0;
            CheckCrossHairFire();
        }
    }
    bool buttons = tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot();
    if (IsMachinegun(type) && _status == Shoot_Status::Aiming && !isStopShoot && (canFire || buttons)) {
        // This path has a timer of its own but shares bulletCounter with MachinegunFireStep.
        newCooldownTimer -= engine::Time::deltaTime();
        int perBurst = armCtrl ? armCtrl->bulletsInOneShoot : 1;
        // In the button modes the held button fires; otherwise it is the crosshair mode, with
        // canFire from the last scan.
        bool trigger = buttons ? btnCanFire : tarnix::ContrastTest::crossHairShoot();
        if (newCooldownTimer < 0 && trigger && (bulletCounter < perBurst || perBurst == 1)) {
            newCooldownTimer = armCtrl ? armCtrl->oneBulletShootDelay : 0.0f;
            if (machinegunFire) machinegunFire(*this, false, ShootResult_Raycast{});
            if (++bulletCounter >= perBurst) {
                bulletCounter = 0;
                // The pause after a full burst, as in MachinegunFireStep.
                newCooldownTimer = armCtrl ? armCtrl->shootingDelay : 0.0f;
            }
        }
    }
    if (buttons && btnScreenInit && VisionOk() && mCurPlayer && mCurPlayer->mode == GameMode::Play &&
        !touchOverUI()) {
        // Enters the aim once, on the first frame on which the shooter is ready and no widget is
        // touched.
        btnScreenInit = false;
        setStatus(Shoot_Status::Aiming);
        setAimStatus(Aiming_Status::Aim_End);
    }
}

void Shooter::CheckCrossHairFire() {
    Vector3 start = m_transScopePos ? m_transScopePos->position() : transform().position();
    Vector3 eyePos = eyeCamera ? eyeCamera->transform().position() : start - Vector3::forward();
    auto* mgr = targetMgr();
    ShootResult_Raycast sr =
        shotBuilder.CheckHitTarget(mgr && mgr->isInteractive(Round()), start, start - eyePos);
    // Update fires on this flag until the next scan.
    canFire = sr.hited;
    if (canFire) {
        setStatus(Shoot_Status::Aiming);
        setAimStatus(Aiming_Status::Aim_End);
        if (armCtrl) armCtrl->OnReday(nullptr);
        PlayBowAnimation(Bow_Anim::pull);
    } else {
        // Leaving Aiming also stops the automatic fire, since Update asks for that status.
        setStatus(Shoot_Status::Loosing);
        PlayBowAnimation(Bow_Anim::end);
    }
}

bool Shooter::IsStateMachineAiming() const {
    return HasScope() && armCtrl && armCtrl->IsAiming();
}

// Ready state, reset and sounds.

void Shooter::OnReady() {
    // The set-up's check found the new obstacle and stored it as known: asking again would find nothing.
    if (obstacleName_.empty()) {
        OnShootReady();
        return;
    }
    // Taking the name out empties the field, so a second OnReady does not show the cue again.
    const std::string name = std::exchange(obstacleName_, {});
    TargetObject* target = std::exchange(obstacleTarget_, nullptr);
    if (baseView)
        baseView->ShowObstacleCue(name, target, [this] { OnShootReady(); });
    else
        OnShootReady();
}

void Shooter::OnShootReady() {
    float delay = 0;
    const auto& rewardDue = ShootingHooks::Get().rewardDue;
    // The two waits add up: a due reward in a timed match holds the shooter back for 5 seconds.
    if (rewardDue && mCurPlayer && rewardDue(mCurPlayer->choosenFieldID)) delay += 2;
    if (mCurPlayer && mCurPlayer->ConstraintType == Enum_ConstraintType::Time) delay += 3;
    readyDelay = delay;
    if (delay <= 0)
        setStatus(Shoot_Status::Idle);
    else
        Invoke([this] { setStatus(Shoot_Status::Idle); }, delay);
    // Called at once, even when the change to Idle is still waiting for its delay.
    if (OnAttendAnimEnd) OnAttendAnimEnd();
    DragProcessor::allowMoveInShoot = IsShotgun(weaponType());
}

void Shooter::PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets) {
    WeaponType type = weaponType();
    const auto& isPress = ShootingHooks::Get().isPress;
    bool fingerDown = isPress && isPress();
    // Dragging stays off for a new round or while the clip is being filled.
    DragProcessor::IsActivated = !isNewRound && !needFillBullets;
    // The finger can still be down after a shotgun's shot; the drag goes on without a new touch.
    if (IsShotgun(type) && !isNewRound && fingerDown && input) input->ForceDragging();
    if (type == tarnix::data::Riflt || isNewRound) ResetAvatarPose();
    // Read before setStatus below, because the arm needs the state the shooter came from.
    Shoot_Status previous = _status;
    if (!IsShotgun(type) || isNewRound || _status == Shoot_Status::Loosing) {
        // Only these two kinds return to Idle here, the machine gun only once the finger is up;
        // other types keep their status.
        if (type == tarnix::data::Riflt || (IsMachinegun(type) && !fingerDown)) setStatus(Shoot_Status::Idle);
    }
    stopSoundFx(SoundEnum::SE_READYBREATH);
    stopSoundFx(SoundEnum::SE_BINGOLINE);
    // Remaining tracks are forgotten rather than stopped; their timed stop then finds no entry and
    // does nothing.
    trackDic.clear();
    if (armCtrl) armCtrl->OnBattleReset(aimCtrl.get(), static_cast<int>(previous), isCancelShoot);
    if (!IsMachinegun(type) && !fingerDown) PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::OnReset() {
    // The zoom goes first, or its next step would overwrite the camera values restored below.
    if (zoomRoutine_) StopCoroutine(zoomRoutine_);
    zoomRoutine_ = {};
    if (eyeCamera) {
        eyeCamera->setEnabled(true);
        eyeCamera->setFieldOfView(original_Fov);
        eyeCamera->transform().setLocalRotation(engine::Quaternion::identity());
        eyeCamera->transform().setLocalPosition(original_Pos);
    }
    if (Go_Arrow) {
        Go_Arrow->transform().setLocalRotation(engine::Quaternion::Euler(ArrowObject::DISPLAY_ROT));
        Go_Arrow->transform().setLocalPosition(Vector3::zero());
    }
    blurTween.Kill();
}

void Shooter::AddBlurEffect() {
    if (blurTween.IsPlaying()) blurTween.Pause();
}

void Shooter::ResetAvatarPose() {
    OnReset();
    if (followCam) followCam->OnReset();
    if (aimCtrl) aimCtrl->OnReset();
    // Where the shooter's own node is the aim's body, the reset has also undone the hand's pose.
    if (aimCtrl && aimCtrl->m_parentTrans.get() == &transform())
        HandLike(mCurPlayer ? mCurPlayer->curHand : Hand::RightHand);
}

bool Shooter::CheckNewObstacle() {
    auto* mgr = targetMgr();
    if (!mgr || !mCurPlayer) return false;
    // maxRoundIndex is the last round itself, so it is included.
    for (int round = 0; round <= mCurPlayer->maxRoundIndex; ++round) {
        for (TargetObject* t : mgr->FoundPromptTarget(round)) {
            if (!t->gameObject) continue;
            std::string name = t->gameObject->name();
            // Reduces an object's name to its kind: "Box_02(Clone)" loses the 7 characters of the
            // suffix and is then cut at the underscore, leaving "Box".
            if (auto p = name.find("(Clone)"); p != std::string::npos) name.erase(p, 7);
            if (auto p = name.find('_'); p != std::string::npos) name = name.substr(0, p);
            if (engine::PlayerPrefs::HasKey(name)) continue;
            // Stored in the preferences as soon as it is found, so each kind is announced once and
            // stays known after a restart.
            engine::PlayerPrefs::SetInt(name, 1);
            obstacleName_ = name;
            obstacleTarget_ = t;
            // Stops at the first new kind; others remain unknown and are found by a later call.
            return true;
        }
    }
    return false;
}

void Shooter::playSoundFx(SoundEnum sound, bool loop) {
    // A sound played directly replaces one that is still waiting for its delay.
    if (pendingSound_) StopCoroutine(pendingSound_);
    pendingSound_ = {};
    // A sound that is already playing is not started a second time.
    if (trackDic.count(sound)) return;
    const auto& sounds = ShootingHooks::Get().shooterSounds;
    if (!sounds.length || !sounds.play) return;
    float length = sounds.length(sound);
    // Written this way round so that a length that is not a number is turned away along with 0 and
    // negative ones.
    if (!(length > 0)) return;
    int track = sounds.play(sound, loop);
    trackDic[sound] = track;
    // Removes the entry when the sound is over; without this the check above would block the sound
    // for good.
    Invoke([this, sound] { stopSoundFx(sound); }, length);
}

void Shooter::stopSoundFx(SoundEnum sound) {
    auto it = trackDic.find(sound);
    if (it == trackDic.end()) return;
    int track = it->second;
    // Removed before the hook is called, so a nested call for the same sound finds nothing to
    // stop.
    trackDic.erase(it);
    if (const auto& stop = ShootingHooks::Get().shooterSounds.stop) stop(track);
}

void Shooter::playShootSound() {
    static const SoundEnum shots[] = {SoundEnum::SE_SHOOT1, SoundEnum::SE_SHOOT2, SoundEnum::SE_SHOOT3};
    // The index has to be 0, 1 or 2, so the array and the bounds must change together.
    playSoundFx(shots[GameRandom::Get().Range(0, 3)], false);
}

void Shooter::PlaySoundFx(SoundEnum sound, bool loop, float delay) {
    // One delayed sound can wait at a time; a newer request drops the older.
    if (pendingSound_) StopCoroutine(pendingSound_);
    pendingSound_ = Invoke(
        [this, sound, loop] {
            // Cleared first, because playSoundFx stops the pending routine, which at this moment
            // is the one running this code.
            pendingSound_ = {};
            playSoundFx(sound, loop);
        },
        delay);
}

// Starts a sound like playSoundFx but leaves a waiting delayed sound in place.
void Shooter::playSoundRandom(SoundEnum sound, bool loop) {
    if (trackDic.count(sound)) return;
    const auto& sounds = ShootingHooks::Get().shooterSounds;
    if (!sounds.length || !sounds.play) return;
    float length = sounds.length(sound);
    if (!(length > 0)) return;
    trackDic[sound] = sounds.play(sound, loop);
    Invoke([this] { stopSoundRandom(); }, length + GameRandom::Get().Range(0.5f, 2.5f));
}

void Shooter::stopSoundRandom() {
    stopSoundFx(SoundEnum::SE_BINGOLINE);
}

void Shooter::SetRedayState() {
    // The flag is set by the arm's callback, not by this call.
    if (armCtrl) armCtrl->OnReday([this] { isFillComplete = true; });
}

void Shooter::MoveToNextPos(std::function<void()> onComplete) {
    // There is no movement here: completion is reported within the call, so the caller's next step
    // runs before this returns.
    if (onComplete) onComplete();
}
