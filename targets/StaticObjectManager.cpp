/*
 * Loads what a shooting session needs (field, arm and bow rigs, crosshair, weapon model and match
 * root) and keeps some of it in static slots for the next session. LoadBattleField chooses the
 * weapon and starts one of two coroutine paths, a target level or a practice battle; both begin
 * with LoadFieldAndWeapon and then wait for the rigs it set going. Loader callbacks fill the slots
 * and raise a done flag, and the coroutines test the slots only after that flag. A missing piece
 * ends the routine through Fail, which goes back to the main screen. Between sessions safeReuse
 * parks the rigs, activeReused wakes them and safeFree lets go of the field. SwapWeapon replaces
 * the weapon model inside a running session.
 */
#include "targets/StaticObjectManager.h"

#include <memory>

#include "Predata.h"
#include "battle/BattleRoomManager.h"
#include "config/ArmCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "frame/RoutineProvider.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/render/MaterialFeature.h"
#include "frame/scene/HostUtils.h"
#include "screens/LevelStart.h"
#include "screens/PrventMultipleCall.h"
#include "services/ContrastTest.h"
#include "services/DetectHardware.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "shooting/AimController.h"
#include "shooting/Shooter.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/ArmController.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/MagazineClipController.h"
#include "targets/FieldLoadSources.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using tarnix::data::WeaponType;

namespace {
using targets::detail::Predata;

// No cache, engine resources.
constexpr int kNoCacheResources = 5;
// Weapon id given to a player who does not own it when a level is fitted for shotguns.
constexpr int kFittedShotgun = 23;
// Weapon id used on UnlimitedFirepower stages in place of the player's own weapon in use.
constexpr int kTouchCannon = 1000;

// One shared set of sources for the whole file. Coroutines hold a reference to it while suspended,
// which stays valid because SetSources and Reset assign into this object instead of replacing it.
FieldLoadSources& Current() {
    static FieldLoadSources s = FieldLoadSources::Defaults();
    return s;
}

// A copy of a loaded blueprint or object; null for anything else.
GameObject* Copy(engine::Object* obj) {
    if (auto* bp = dynamic_cast<engine::Blueprint*>(obj)) return engine::Instantiate(bp);
    if (auto* go = dynamic_cast<GameObject*>(obj)) return engine::Instantiate(go);
    return nullptr;
}

// Accepts null, so callers can pass a slot straight after a load that may have failed.
void Keep(GameObject* go) {
    if (go) engine::DontDestroyOnLoad(go);
}

// The fixed pose of the arm model on a target level and after a weapon swap. Practice battles take
// theirs from the weapon's record instead.
void PlaceArm(GameObject& model, engine::Transform* parent) {
    model.transform().SetParent(parent, false);
    model.transform().setLocalPosition({0, -8.5f, 1.6f});
    model.transform().setLocalRotation(Quaternion::identity());
    model.transform().setLocalScale({5, 5, 5});
}

// Stores the arm's crosshair placement in the shared record that UpdateCrosshairPos reads back.
// Without a record nothing is written. The rotation is stored as three plain angles, not as a
// quaternion.
void CopyCrosshair(const ArmController& arm) {
    auto t = Current().crosshairTrans ? Current().crosshairTrans() : nullptr;
    if (!t) return;
    auto set = [](tarnix::data::Vector3* v, Vector3 from) {
        v->set_x(from.x);
        v->set_y(from.y);
        v->set_z(from.z);
    };
    set(t->mutable_position(), arm.crosshairPosition);
    set(t->mutable_rotation(), arm.crosshairRotation);
    set(t->mutable_scale(), arm.crosshairScale);
}

// One equipment load; `done` turns true when the loader answered, whatever it answered.
struct EquipLoad {
    std::unique_ptr<Zt::Loader::EquipBlueprintLoader> loader;
    bool done = false;
};

// Starts one load and returns its record, which the caller must hold while it waits, since the
// record owns the loader. The slot is captured by reference, so it has to outlive the load; the
// slots passed here are static members.
std::shared_ptr<EquipLoad> StartEquip(const std::string& asset, Zt::Loader::EquipType type,
                                      engine::Ref<GameObject>& slot) {
    auto load = std::make_shared<EquipLoad>();
    load->loader = std::make_unique<Zt::Loader::EquipBlueprintLoader>();
    load->loader->init(asset, DetectHardware::DeviceTier(), type);
    // A shared pointer in the callback would let the record own a loader whose callback owns the
    // record, and neither would be released.
    std::weak_ptr<EquipLoad> weak = load;
    load->loader->LoadAsync(nullptr, [weak, &slot](GameObject* obj) {
        // Raised before the null check, so a failed load also ends the wait; the empty slot then
        // tells the caller that it failed.
        if (auto l = weak.lock()) l->done = true;
        if (!obj) return;
        slot = obj;
        Keep(obj);
    });
    return load;
}

// A null load means that the slot was already filled and nothing was started, so it counts as
// answered.
bool Answered(const std::shared_ptr<EquipLoad>& l) {
    return !l || l->done;
}

// What the loading step common to a target level and a battle hands on: the arm and bow loads still under
// way, the weapon model with its arm controller, or the load that failed.
struct FieldAndWeapon {
    std::shared_ptr<EquipLoad> arm, bow;
    engine::Ref<GameObject> model;
    engine::Ref<ArmController> armCtrl;
    // Empty means success. The routine reports through this shared record because its caller can
    // only wait on it and gets no return value.
    std::string failed;
};

// The field (loaded or the kept one), the arm and bow rigs set going, and the weapon model loaded.
engine::Routine LoadFieldAndWeapon(int loadMethod, std::string shapeRscName, int armId, int bowId,
                                   std::string weaponSrc, std::shared_ptr<FieldAndWeapon> out) {
    using Manager = StaticObjectManager;
    // The strings are taken by value because a coroutine runs on after its caller's expressions
    // have ended, and a reference parameter could then dangle.
    auto& s = Current();
    if (!Manager::goField) {
        Manager::cacheStatus = Manager::CacheStatus::Create;
        co_yield Manager::PreLoadField(loadMethod, shapeRscName);
        if (!Manager::goField) {
            out->failed = "field \"" + shapeRscName + "\"";
            co_return;
        }
    } else {
        // A kept field is only switched on again, which also skips PreLoadField's one-second wait
        // and its progress reports.
        Manager::cacheStatus = Manager::CacheStatus::Cached;
        Manager::goField->SetActive(true);
    }
    // Only empty slots are loaded. These loads run on while the weapon is fetched below, and the
    // caller waits for them later.
    if (!Manager::goArm) out->arm = StartEquip(s.armResource(armId), Manager::EquipType::Arm, Manager::goArm);
    if (!Manager::goBow) out->bow = StartEquip(s.bowResource(bowId), Manager::EquipType::Bow, Manager::goBow);

    auto request = engine::Resources::LoadAsync(weaponSrc);
    while (!request->isDone()) co_yield nullptr;
    out->model = Copy(request->asset());
    if (!out->model) {
        out->failed = "weapon \"" + weaponSrc + "\"";
        co_return;
    }
    out->armCtrl = out->model->GetComponentInChildren<ArmController>(true);
    if (!out->armCtrl) {
        // The caller leaves at once when failed is set and does not touch the model, so the copy
        // has to be destroyed here.
        engine::Destroy(out->model.get());
        out->failed = "arm controller of \"" + weaponSrc + "\"";
    }
}

}  // namespace

// Returns the live object, so a change made through it is also seen by routines already under way.
FieldLoadSources& StaticObjectManager::Sources() {
    return Current();
}

void StaticObjectManager::SetSources(FieldLoadSources s) {
    Current() = std::move(s);
}

// Goes back to the starting state. The slots are only set to null; no destroy call is made for the
// objects they referred to.
void StaticObjectManager::Reset() {
    Current() = FieldLoadSources::Defaults();
    RecordFrameRate = 0;
    goField = goArm = goBow = goCrossHair = nullptr;
    muzzleEffectDic.clear();
    muzzleBulletEffectDic.clear();
    cacheStatus = CacheStatus::Create;
    found.clear();
    isSwaping = false;
    failed_ = false;
}

// The shotgun is tested first and looks the same everywhere. A machine gun has its own crosshair
// in play but gets the plain one in the editor.
std::string StaticObjectManager::CrosshairAsset(WeaponType type, bool editor) {
    if (type == WeaponType::Shotgun) return "CrosshairShotgun";
    if (!editor && type == WeaponType::Machinegun) return "Crosshair_SubmachineGun";
    return "Crosshair";
}

// Common end of a failed load. It sends the "out" notice that answers the "in" sent when loading
// began, then leaves for the main screen. failed_ stays set until the next LoadBattleField or
// Reset.
void StaticObjectManager::Fail(const std::string& what) {
    failed_ = true;
    engine::Debug::LogError("StaticObjectManager: " + what + " did not load; back to the main screen");
    auto& s = Current();
    if (s.notify) s.notify("loading", "mute", "out");
    if (s.backToMain) s.backToMain();
}

// gameType 0 plays the target level levelId; any other value starts a practice battle, where
// levelId only serves to look up the stage type. Both paths use arm 1 and bow 100.
void StaticObjectManager::LoadBattleField(int levelId, int gameType) {
    auto& s = Current();
    failed_ = false;
    int weaponId = 0;
    if (gameType != 0) {
        weaponId =
            s.stageType(levelId) == tarnix::data::UnlimitedFirepower ? kTouchCannon : s.weaponInUseKP();
        RoutineProvider::Instance()->StartCoroutine(
            LoadFieldBeforeJumpSceneForPractice(static_cast<int>(LoadMethod::BakedScene), "Bake_kp", 1, 100,
                                                0, s.weaponSrc(weaponId), weaponId, WeaponType::Riflt));
    } else {
        auto level = s.level(levelId);
        auto shape = s.fieldShape(levelId);
        // A level without its records would start a routine that cannot find its field.
        if (!level || !shape) {
            // PreLoadField normally sends this notice, but no routine starts here, so it is sent
            // by hand to pair with the "out" from Fail.
            s.notify("loading", "mute", "in");
            Fail("level " + std::to_string(levelId) + "'s field record");
            return;
        }
        const WeaponType type = level->fittedweapon();
        weaponId = s.weaponInUse(type);
        // Ownership is checked for this one id only: a player who owns another shotgun but not
        // this one is still given it and switched to it.
        if (type == WeaponType::Shotgun && !s.isWeaponOwn(kFittedShotgun)) {
            s.setWeaponOwn(kFittedShotgun);
            s.setWeaponInUse(kFittedShotgun);
            weaponId = kFittedShotgun;
        } else if (weaponId == -1) {
            // -1 means that no weapon of this type is in use, so a default is set and its id
            // taken.
            weaponId = s.setDefaultWeaponDirectly(type);
        }
        // The level is copied into the routine's parameter, so the routine does not depend on the
        // local record after this method returns.
        RoutineProvider::Instance()->StartCoroutine(LoadFieldBeforeJumpScene(
            shape->loadMethod, shape->resourceName, 1, 100, 0, s.weaponSrc(weaponId), type, *level));
    }
    // Reached as soon as the routine has been started, so the use is logged without waiting for
    // the load. A level with missing records returns earlier and logs nothing.
    if (s.logWeaponUse) s.logWeaponUse(weaponId);
}

// Fills goField by one of three ways: a blueprint, an asset bundle or a whole scene. It reports no
// failure itself; goField left null is the signal, and LoadFieldAndWeapon checks it.
engine::Routine StaticObjectManager::PreLoadField(int method, std::string shootSceneName) {
    auto& s = Current();
    s.notify("loading", "mute", "in");
    co_yield engine::WaitForSeconds{1};
    if (method == static_cast<int>(LoadMethod::Blueprint)) {
        // Shared with the callback, which can then still write to it if this routine is stopped
        // and its frame destroyed before the answer comes.
        auto done = std::make_shared<bool>(false);
        Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
            "UnPack/" + shootSceneName, "", kNoCacheResources,
            [](float p) { Current().progress("loadpro", p * 0.5f); },
            [done](engine::Object* obj, const std::string& path, const std::string&) {
                *done = true;
                goField = Copy(obj);
                if (!goField) return;
                goField->setName(path);
                Current().progress("loadpro", 0.5f);
            });
        auto ready = [done] { return *done; };
        co_yield engine::WaitUntil{ready};
        Keep(goField.get());
    } else if (method == static_cast<int>(LoadMethod::AssetBundle)) {
        const std::string bundle = "BG/" + shootSceneName;
        const std::optional<std::string> asset = HostUtils::findAssetName(bundle, '@');
        // With no asset name found there is nothing to wait for, so done starts as true, the wait
        // below passes at once and goField stays null.
        auto done = std::make_shared<bool>(!asset);
        if (asset)
            Zt::Loader::ResLoaderMgr::Instance()->LoadAssetsAsync(
                bundle, std::vector<std::string>{*asset},
                [done, bundle](const std::vector<engine::Object*>& assets, const std::string&) {
                    *done = true;
                    // An empty answer is a failed load too, and front() must not be called on an
                    // empty list.
                    goField = assets.empty() ? nullptr : Copy(assets.front());
                    if (!goField) return;
                    goField->setName(bundle);
                    Current().progress("loadpro", 0.5f);
                });
        auto ready = [done] { return *done; };
        co_yield engine::WaitUntil{ready};
        Keep(goField.get());
    } else {
        auto op = engine::SceneManager::LoadSceneAsync(shootSceneName);
        while (!op->isDone()) co_yield nullptr;
        // The field is part of the loaded scene here, so it is found by object name instead of
        // copied, and it is not passed to Keep as in the other two ways.
        goField = GameObject::Find("GoField");
    }
}

// Shared body of the game and editor versions. The order matters: the weapon model brings the arm
// controller, the controller supplies the crosshair placement, and the match root comes last
// because the arm is hung under its shooter.
engine::Routine StaticObjectManager::TargetLevelRoutine(int loadMethod, std::string shapeRscName, int armId,
                                                        int bowId, std::string weaponSrc,
                                                        WeaponType weaponType, tarnix::data::Level curLevel,
                                                        bool editor) {
    auto& s = Current();
    // Read before loading, because the baked-scene way can change the active scene; jumpToScene
    // below needs both names.
    const std::string before = engine::SceneManager::GetActiveScene().name();
    auto loaded = std::make_shared<FieldAndWeapon>();
    engine::Routine step = LoadFieldAndWeapon(loadMethod, shapeRscName, armId, bowId, weaponSrc, loaded);
    co_yield std::move(step);
    if (!loaded->failed.empty()) co_return Fail(loaded->failed);
    std::shared_ptr<EquipLoad> arm = loaded->arm, bow = loaded->bow, crosshair;
    engine::Ref<GameObject> model = loaded->model;
    engine::Ref<ArmController> armCtrl = loaded->armCtrl;

    // Asked again by type, while the model came from weaponSrc. The in-use record must therefore
    // name the same weapon before this routine starts, or the muzzle effect would belong to
    // another one.
    const int weaponId = s.weaponInUse(weaponType);
    armCtrl->LoadMuzzleEffect(weaponId);

    if (!goCrossHair) {
        // Done before the load starts, so the placement is already stored whenever the crosshair
        // arrives.
        CopyCrosshair(*armCtrl);
        crosshair = StartEquip(CrosshairAsset(weaponType, editor), EquipType::Crosshair, goCrossHair);
    }

    // Waits for answers, not for success. A wait on the filled slots would never end after a
    // failed load.
    auto answered = [arm, bow, crosshair] { return Answered(arm) && Answered(bow) && Answered(crosshair); };
    co_yield engine::WaitUntil{answered};
    if (!goArm || !goBow || !goCrossHair) {
        // The model belongs to this attempt and is destroyed. Rigs that did arrive stay in their
        // slots, so a later attempt loads only what is missing.
        if (model) engine::Destroy(model.get());
        co_return Fail(!goArm ? "arm" : !goBow ? "bow" : "crosshair");
    }

    auto rootDone = std::make_shared<bool>(false);
    // Holder for the copied root, shared with the callback for the same reason as the done flag.
    auto root = std::make_shared<engine::Ref<GameObject>>();
    Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
        "UnPack/ShootScene", "", kNoCacheResources, nullptr,
        [rootDone, root](engine::Object* obj, const std::string&, const std::string&) {
            *rootDone = true;
            *root = Copy(obj);
        });
    auto rootReady = [rootDone] { return *rootDone; };
    co_yield engine::WaitUntil{rootReady};
    if (!*root) {
        if (model) engine::Destroy(model.get());
        co_return Fail("match root \"UnPack/ShootScene\"");
    }
    GameObject& go = **root;
    go.transform().setLocalPosition({curLevel.posx(), curLevel.posy(), curLevel.posz()});
    go.transform().setLocalRotation(Quaternion::Euler(curLevel.rotx(), curLevel.roty(), curLevel.rotz()));
    // Shooter and arm controller point at each other, so both links are set together. The arm
    // hangs under the aim controller, or under the shooter itself if it has none.
    if (auto* shooter = go.GetComponentInChildren<Shooter>(true)) {
        shooter->armCtrl = armCtrl.get();
        armCtrl->mShooter = shooter;
        armCtrl->SetScopeVisible(ArmController::hasScope);
        PlaceArm(*model, shooter->aimCtrl ? &shooter->aimCtrl->transform() : &shooter->transform());
    }
    // The last argument is 0 for a target level and 1 for a practice battle.
    if (s.matchReady) s.matchReady(go, armCtrl.get(), weaponId, 0);

    if (s.jumpToScene) s.jumpToScene(before, engine::SceneManager::GetActiveScene().name());
    s.progress("loadpro", 2.0f);
    s.notify("loading", "mute", "out");
}

engine::Routine StaticObjectManager::LoadFieldBeforeJumpScene(int loadMethod, std::string shapeRscName,
                                                              int armId, int bowId, int /*crossHairId*/,
                                                              std::string weaponSrc, WeaponType weaponType,
                                                              tarnix::data::Level curLevel) {
    // Not a coroutine itself: it moves its arguments into the shared routine's frame and hands
    // that routine back, so nothing refers to this call's locals.
    return TargetLevelRoutine(loadMethod, std::move(shapeRscName), armId, bowId, std::move(weaponSrc),
                              weaponType, std::move(curLevel), false);
}

engine::Routine StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(int loadMethod,
                                                                       std::string shapeRscName,
                                                                       std::string weaponSrc,
                                                                       WeaponType weaponType,
                                                                       tarnix::data::Level curLevel) {
    // Fixes arm 1 and bow 100, the same ids LoadBattleField passes. The true at the end only
    // affects which crosshair is chosen.
    return TargetLevelRoutine(loadMethod, std::move(shapeRscName), 1, 100, std::move(weaponSrc), weaponType,
                              std::move(curLevel), true);
}

// Differs from the target level in that it loads no crosshair, can bring in a battle room, and
// takes the weapon id from the caller instead of the in-use record.
engine::Routine StaticObjectManager::LoadFieldBeforeJumpSceneForPractice(int loadMethod,
                                                                         std::string shapeRscName, int armId,
                                                                         int bowId, int /*crossHairId*/,
                                                                         std::string weaponSrc, int weaponID,
                                                                         WeaponType /*weaponType*/) {
    auto& s = Current();
    auto loaded = std::make_shared<FieldAndWeapon>();
    engine::Routine step = LoadFieldAndWeapon(loadMethod, shapeRscName, armId, bowId, weaponSrc, loaded);
    co_yield std::move(step);
    if (!loaded->failed.empty()) co_return Fail(loaded->failed);
    std::shared_ptr<EquipLoad> arm = loaded->arm, bow = loaded->bow;
    engine::Ref<GameObject> model = loaded->model;
    engine::Ref<ArmController> armCtrl = loaded->armCtrl;

    if (s.loadBattleRoom) {
        // The arm and bow loads continue during this wait, and their answers are collected further
        // down.
        co_yield s.loadBattleRoom();
        // The room's field replaces the battle scene's.
        if (GameObject* room = s.roomField ? s.roomField() : nullptr) goField = room;
    }
    armCtrl->LoadMuzzleEffect(weaponID);

    auto answered = [arm, bow] { return Answered(arm) && Answered(bow); };
    co_yield engine::WaitUntil{answered};
    if (!goArm || !goBow) {
        if (model) engine::Destroy(model.get());
        co_return Fail(!goArm ? "arm" : "bow");
    }

    const bool landscape = s.landscapeButtons && s.landscapeButtons();
    // The same flag later picks the horizontal or vertical weapon pose, so root and pose always
    // match.
    const std::string rootPath = landscape ? "UnPack/ShootScene_BtnShoot" : "UnPack/ShootScene";
    auto rootDone = std::make_shared<bool>(false);
    auto root = std::make_shared<engine::Ref<GameObject>>();
    Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
        rootPath, "", kNoCacheResources, nullptr,
        [rootDone, root](engine::Object* obj, const std::string&, const std::string&) {
            *rootDone = true;
            *root = Copy(obj);
        });
    auto rootReady = [rootDone] { return *rootDone; };
    co_yield engine::WaitUntil{rootReady};
    if (!*root) {
        if (model) engine::Destroy(model.get());
        co_return Fail("match root \"" + rootPath + "\"");
    }
    GameObject& go = **root;
    const int stage = s.choosenFieldID ? s.choosenFieldID() : 0;
    // The pose of the match root depends on the chosen stage; with no source for that choice,
    // stage 0 is looked up.
    if (s.stageType(stage) == tarnix::data::UnlimitedFirepower) {
        go.transform().setLocalPosition({0, 10.67f, -18.47f});
        go.transform().setLocalRotation(Quaternion::identity());
    } else {
        go.transform().setLocalPosition({0, 3.5f, 0});
        go.transform().setLocalRotation(Quaternion::Euler(5, 0, 0));
    }
    if (auto* shooter = go.GetComponentInChildren<Shooter>(true)) {
        shooter->armCtrl = armCtrl.get();
        armCtrl->mShooter = shooter;
        armCtrl->SetScopeVisible(ArmController::hasScope);
        // Sets the parent only. The pose follows from the weapon's record, so a weapon without one
        // gets no pose in this routine.
        model->transform().SetParent(
            shooter->aimCtrl ? &shooter->aimCtrl->transform() : &shooter->transform(), false);
    }
    if (auto pre = Predata()) {
        auto it = pre->weaponsparameters().find(weaponID);
        if (it != pre->weaponsparameters().end()) {
            const auto& p = it->second;
            const auto& pos = landscape ? p.horposition() : p.verposition();
            const auto& rot = landscape ? p.horrotation() : p.verrotation();
            // One number for all three axes: a record scale of 0.5 becomes {0.5, 0.5, 0.5}.
            const float scale = landscape ? p.horscale() : p.verscale();
            model->transform().setLocalPosition({pos.x(), pos.y(), pos.z()});
            model->transform().setLocalRotation(Quaternion::Euler(rot.x(), rot.y(), rot.z()));
            model->transform().setLocalScale({scale, scale, scale});
        }
    }
    if (s.matchReady) s.matchReady(go, armCtrl.get(), weaponID, 1);
    s.notify("loading", "mute", "out");
}

// Lowers the old model out of view, destroys it, then raises the new one in its place. The
// callback gets true on success, and false if a swap is already running or the new model cannot be
// used.
engine::Routine StaticObjectManager::SwapWeapon(int weaponId, std::function<void(bool)> callback) {
    if (isSwaping) {
        if (callback) callback(false);
        co_return;
    }
    // Both later exits clear this before they call back, so the callback itself may start another
    // swap.
    isSwaping = true;
    auto& s = Current();
    const std::string src = s.weaponSrc(weaponId);
    auto request = engine::Resources::LoadAsync(src);
    // Looked up before the new model exists; afterwards the search could return the new arm
    // controller instead of the old one.
    engine::Ref<ArmController> previous = engine::FindObjectOfType<ArmController>();
    engine::Ref<Shooter> shooter = engine::FindObjectOfType<Shooter>();
    if (previous) {
        engine::Ref<GameObject> old = &previous->gameObject();
        Vector3 p = old->transform().position();
        // The old model is destroyed only when its 0.3 second move has ended. The null test covers
        // an object that has already gone by then.
        engine::Tweens::Move(old->transform(), {p.x, -10, p.z}, 0.3f).OnComplete([old] {
            if (old) engine::Destroy(old.get());
        });
    }
    // The reference to the old controller turns null once its object is destroyed, so the new
    // model is copied only when the old one is gone and the asset is loaded. With no old model
    // only the asset counts.
    auto ready = [request, previous] { return request->isDone() && !previous; };
    co_yield engine::WaitUntil{ready};
    engine::Ref<GameObject> model = Copy(request->asset());
    engine::Ref<ArmController> armCtrl = model ? model->GetComponentInChildren<ArmController>(true) : nullptr;
    if (!armCtrl) {
        // The old model is gone: say so, the caller keeps the old weapon record.
        engine::Debug::LogError("StaticObjectManager: weapon \"" + src + "\" did not load for the swap");
        if (model) engine::Destroy(model.get());
        isSwaping = false;
        if (callback) callback(false);
        co_return;
    }
    engine::Transform* aim = shooter && shooter->aimCtrl ? &shooter->aimCtrl->transform() : nullptr;
    PlaceArm(*model, aim);
    // The final position must be read after PlaceArm and before the model is lowered. If it is (1,
    // 2, 3), the model starts at (1, -10, 3) and rises back to (1, 2, 3).
    Vector3 at = model->transform().position();
    model->transform().setPosition({at.x, -10, at.z});
    engine::Tweens::Move(model->transform(), at, 0.3f);
    if (shooter) {
        shooter->armCtrl = armCtrl.get();
        armCtrl->mShooter = shooter.get();
        shooter->InitScopeCam(weaponId);
    }
    // Must come before UpdateCrosshairPos below, which reads the same record and would otherwise
    // apply the old weapon's placement.
    CopyCrosshair(*armCtrl);
    armCtrl->LoadMuzzleEffect(weaponId);
    armCtrl->SetScopeVisible(ArmController::hasScope);
    if (aim && shooter)
        if (auto* cross = aim->gameObject().GetComponentInChildren<CrosshairObject>(true)) {
            shooter->InitCrosshairState();
            UpdateCrosshairPos(cross->transform());
        }
    // The player shoots the new weapon from now on, and the magazine counter counts its clip.
    if (shooter && shooter->mCurPlayer) {
        PlayerInfo& player = *shooter->mCurPlayer;
        if (auto pre = Predata())
            if (auto it = pre->weapons().find(weaponId); it != pre->weapons().end()) {
                // Done before the magazine is told, because the magazine is handed this player. A
                // weapon without a record leaves the player's weapon as it was.
                player.setWeapon(it->second);
                Shooter::ClearCurWeapon();
            }
        if (auto* magazine = engine::FindObjectOfType<MagazineClipController>())
            magazine->OnChangeWeapon(weaponId, PlayerInfo::GetWeaponClip(weaponId), player);
    }
    isSwaping = false;
    if (callback) callback(true);
}

// Parks the arm and bow for the next session: detached, put back to a neutral pose, kept across
// scene loads and switched off. An empty slot is skipped, and the field and crosshair are not
// touched.
void StaticObjectManager::safeReuse() {
    auto reset = [](GameObject& go) {
        // Detached first, so the rig does not go down together with its former parent.
        go.transform().SetParent(nullptr, true);
        go.transform().setPosition(Vector3::zero());
        go.transform().setLocalScale({1, 1, 1});
        go.transform().setRotation(Quaternion::identity());
        Keep(&go);
    };
    if (goBow) {
        reset(*goBow);
        // The list is a shared static, so it is emptied before the search and again after the
        // loop, when its pointers lead to destroyed arrows.
        found.clear();
        HostUtils::FindChilds(&goBow->transform(), "Arrow", found);
        for (engine::Transform* t : found) {
            engine::Ref<engine::Transform> live = t;
            if (!live) continue;
            // Has to be set while the component still exists, as the next step destroys its object
            // at once.
            if (auto* arrow = live->gameObject().GetComponent<ArrowObject>()) arrow->setbRef(false);
            engine::DestroyImmediate(&live->gameObject());
        }
        found.clear();
        goBow->SetActive(false);
    }
    if (goArm) {
        reset(*goArm);
        goArm->SetActive(false);
    }
    // Runs even when there was no bow to clear.
    ArrowManager::clearInstance();
}

// Switches a parked object back on. False means that the slot is empty or the type has no slot, so
// there is nothing to reuse.
bool StaticObjectManager::activeReused(EquipType type) {
    engine::Ref<GameObject>* slot = type == EquipType::Arm         ? &goArm
                                    : type == EquipType::Bow       ? &goBow
                                    : type == EquipType::Crosshair ? &goCrossHair
                                                                   : nullptr;
    if (!slot || !*slot) return false;
    (*slot)->SetActive(true);
    return true;
}

void StaticObjectManager::safeFree() {
    // Only the reference is dropped. With the slot empty, the next LoadFieldAndWeapon loads a
    // field again instead of reusing this one.
    goField = nullptr;
}

// Counterpart of CopyCrosshair: applies the stored placement to a crosshair, turning the three
// stored angles into a quaternion. Without a record the transform stays as it is.
void StaticObjectManager::UpdateCrosshairPos(engine::Transform& crosshairTrans) {
    auto t = Current().crosshairTrans ? Current().crosshairTrans() : nullptr;
    if (!t) return;
    crosshairTrans.setLocalPosition({t->position().x(), t->position().y(), t->position().z()});
    crosshairTrans.setLocalRotation(
        Quaternion::Euler(t->rotation().x(), t->rotation().y(), t->rotation().z()));
    crosshairTrans.setLocalScale({t->scale().x(), t->scale().y(), t->scale().z()});
}
