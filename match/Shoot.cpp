/*
 * Builds the playable match and moves the shooter through it. Init loads the scope objects if the
 * weapon needs them, then the root panel; LoadFinished clones that root, ties view, shooter and
 * recorder together and sends "sready" when all is connected. MakeShootMediator gathers the
 * player, level and challenge data for the mediator that drives the view. WalkToTheEndOfRoom and
 * OnMoveOver cover the walk between positions, and the functions at the end tie in the component
 * types.
 */
#include "match/Shoot.h"

#include "battle/ObstacleInfo.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/PlayerProxy.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "frame/Game.h"
#include "frame/core/HostFacade.h"
#include "match/BaseShootView.h"
#include "match/MatchComponentTypes.h"
#include "match/ShootMediator.h"
#include "match/ShootSetup.h"
#include "match/ShootView.h"
#include "screens/LevelStart.h"
#include "screens/UIManager.h"
#include "shooting/Shooter.h"
#include "shooting/WindManager.h"
#include "shooting/weapons/ArmController.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {
// No cache, engine resources.
constexpr int kNoCacheResources = 5;
}  // namespace

void Shoot::Init(int weaponId, int gameType) {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    if (!loader) return;
    // The scope objects have to exist before LoadFinished runs, since that is where they are
    // handed to the shooter. Game type 0 goes without them.
    if (gameType != 0) {
        auto d = tarnix::DataService::instance()->gamePredata();
        // The default iterator only gives w a type when there is no design data; the next line
        // tests d first, so it is never compared.
        auto w = d ? d->weapons().find(weaponId) : decltype(d->weapons().end()){};
        if (d && w != d->weapons().end() && w->second.hasscope()) LoadScopCamera();
    }
    LoadFinished(loader->Load(MatchRootPanelPath(gameType, screens::UIManager::isHorizontalVersion), "",
                              kNoCacheResources));
}

// Accepts a blueprint or a game object and works on a clone of it. Null or any other type logs an
// error and returns early, so "sready" is not sent and root_ and view_ stay as they were.
void Shoot::LoadFinished(engine::Object* loaded) {
    engine::GameObject* go = nullptr;
    if (auto* bp = dynamic_cast<engine::Blueprint*>(loaded))
        go = engine::Instantiate(bp);
    else if (auto* obj = dynamic_cast<engine::GameObject*>(loaded))
        go = engine::Instantiate(obj);
    if (!go) {
        engine::Debug::LogError("Shoot: the match root did not load");
        return;
    }
    root_ = go;
    view_ = go->GetComponent<BaseShootView>();
    // The view needs both links: the shooter's transform and the way back to this component.
    if (view_) {
        view_->mTransShooter = mTranShooter;
        view_->mShoot = this;
    }
    if (auto* shooter = mTranShooter ? mTranShooter->GetComponent<Shooter>() : nullptr) {
        if (goscopScreen) shooter->mScopRender = goscopScreen;
        if (goScopCamera)
            if (auto* cam = goScopCamera->GetComponent<engine::Camera>()) shooter->scopeCam = cam;
    }
    // A target-range match in play is recorded: the mediator records its rounds, the shooter (or, without
    // one of its own, the view) the aiming finger.
    auto& facade = ZtCore::HostFacade::Instance();
    // Recording needs a registered ShootMediator, a view that really is a ShootView, and a current
    // player in Play mode. If one of these fails, no recorder is attached here and the match
    // starts all the same.
    if (auto m = std::dynamic_pointer_cast<ShootMediator>(facade.RetrieveMediator(ShootMediator::NAME));
        m && dynamic_cast<ShootView*>(view_) && m->CurPlayer() && m->CurPlayer()->mode == GameMode::Play) {
        auto& recorder = Zt::Record::WatchMatchExporter::getInstance();
        m->wmExporter = &recorder;
        if (auto* shooter = mTranShooter ? mTranShooter->GetComponent<Shooter>() : nullptr)
            shooter->recorder = &recorder;
    }
    // Sent last, so receivers find the root, view, scope and recorder already set.
    facade.SendNotification("sready");
}

void Shoot::LoadScopCamera() {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    if (!loader) return;
    // The fallback parent for both scope objects, used when no parent of their own is set.
    engine::Transform* eye = mTranShooter ? mTranShooter->Find("AimController/EyeCamera") : nullptr;
    auto make = [&](const char* path, engine::Transform* parent, engine::Vector3 at) -> engine::GameObject* {
        auto* bp = dynamic_cast<engine::Blueprint*>(loader->Load(path, "", kNoCacheResources));
        if (!bp) return nullptr;
        engine::GameObject* go = engine::Instantiate(bp);
        // Passing false drops the world placement; position, rotation and scale are then set
        // relative to the parent, so the values the blueprint came with have no effect.
        go->transform().SetParent(parent ? parent : eye, false);
        go->transform().setLocalPosition(at);
        go->transform().setLocalRotation(engine::Quaternion::identity());
        go->transform().setLocalScale(engine::Vector3(1, 1, 1));
        return go;
    };
    goScopCamera = make("UnPack/ScopeCamera", scopCameraParent, {0, 0, 2.23f});
    goscopScreen = make("UnPack/ScopScreen", scopScreenParent, {0, 0, 5});
}

void Shoot::UnloadScopCamera() {
    if (goScopCamera) {
        // The camera is switched off separately, so that it stops rendering no matter when the
        // destruction takes effect.
        if (auto* cam = goScopCamera->GetComponent<engine::Camera>()) cam->setEnabled(false);
        engine::Destroy(goScopCamera.get());
    }
    if (goscopScreen) engine::Destroy(goscopScreen.get());
    // Clearing both references makes a second call do nothing and keeps LoadFinished from handing
    // out destroyed objects.
    goScopCamera = nullptr;
    goscopScreen = nullptr;
}

// Moves this object to end and calls done after the screen transition, or straight away when there
// is no end or no usable speed; that test also prevents a division by zero. If this object is
// destroyed before the transition begins, done is not called.
void Shoot::WalkToTheEndOfRoom(engine::Transform* end, float moveSpeed, std::function<void()> done) {
    if (!end || moveSpeed <= 0) {
        if (done) done();
        return;
    }
    const float seconds = engine::Vector3::Distance(transform().position(), end->position()) / moveSpeed;
    // The game object is set as the tween's target so that the Kill call on arrival can find it.
    engine::Tweens::Move(transform(), end->position(), seconds).SetTarget(&gameObject());
    Shooter* shooter = mTranShooter ? mTranShooter->GetComponent<Shooter>() : nullptr;
    if (shooter && shooter->armCtrl) shooter->armCtrl->OnPlayerMove(aniSpeed);
    if (isPlayCameraAni)
        if (auto* shake = GetComponent<engine::Animation>()) shake->Play("CameraMoveShakeAni");
    engine::Ref<Shoot> self(this);
    // The transition starts after two thirds of the walk. At 12 units and speed 3 the walk takes 4
    // seconds and the transition begins after about 2.67, so the player is still moving as it sets
    // in.
    engine::Tweens::DelayedCall(seconds / 1.5f, [self, done = std::move(done)] {
        if (!self) return;
        auto arrived = [self, done] {
            // Stops what is left of the walk, so the object stays where it is and a later
            // placement is not overridden by the old tween.
            if (self) engine::Tweens::Kill(&self->gameObject());
            if (done) done();
        };
        if (self->view_)
            self->view_->TransitionFx(true, arrived);
        else
            arrived();
    }).SetTarget(&gameObject());
}

// Undoes what the walk switched on: the camera shake, the arm's moving state and any local offset
// of the shooter, which returns to its parent's origin.
void Shoot::OnMoveOver() {
    if (auto* shake = GetComponent<engine::Animation>(); shake && shake->IsPlaying("CameraMoveShakeAni"))
        shake->Stop();
    Shooter* shooter = mTranShooter ? mTranShooter->GetComponent<Shooter>() : nullptr;
    if (shooter && shooter->armCtrl) shooter->armCtrl->OnMoveOver();
    if (mTranShooter) mTranShooter->setLocalPosition(engine::Vector3::zero());
}

// Collects what a match needs and returns null, with a logged error, if the view, player proxy,
// design data or chosen level is absent. The caller must therefore check the result before using
// it.
std::shared_ptr<ZtCore::Mediator> MakeShootMediator(const std::string& name, engine::GameObject* viewObject) {
    auto* view = viewObject ? viewObject->GetComponent<BaseShootView>() : nullptr;
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    auto* ds = tarnix::DataService::instance();
    auto pre = ds ? ds->gamePredata() : nullptr;
    if (!view || !proxy || !pre) {
        engine::Debug::LogError("ShootMediator: no view, player or design data on the match root");
        return nullptr;
    }
    const auto param = proxy->param();
    const int id = param.choosenFieldID;
    auto level = pre->levels().find(id);
    if (level == pre->levels().end()) {
        engine::Debug::LogError("ShootMediator: no level " + std::to_string(id));
        return nullptr;
    }
    Zt::Protobuf::ProChallengeData challenge;
    // A level without a challenge entry is no error: challenge then keeps its default values.
    if (auto* c = tarnix::DataServiceCfgs::challengeDataCfgs().Find(id); c && *c) challenge = **c;
    auto player = PlayerInfo::CreateSimulate(
        param.arm_id, param.bow_id, param.crosshair_id, param.arrow_id, id, static_cast<Hand>(param.hand),
        static_cast<GameMode>(param.mode), static_cast<GameType>(param.gameType), challenge,
        static_cast<GameType>(param.gameType));
    // The mediator receives the proxy as a plain pointer, which does not keep it alive; the proxy
    // has to outlive the mediator by other means.
    return std::make_shared<ShootMediator>(name, viewObject, view, std::move(player), challenge,
                                           level->second, proxy.get());
}

ENGINE_COMPONENT_TYPES(Shoot) {
    engine::ComponentTypes::Define<Shoot>("Shoot")
        .Base<engine::Component>()
        .Field("aniSpeed", &Shoot::aniSpeed)
        .Field("isPlayCameraAni", &Shoot::isPlayCameraAni);
    engine::ComponentTypes::Define<BaseShootView>("BaseShootView").Base<engine::Component>();
    engine::ComponentTypes::Define<ShootView>("ShootView")
        .Base<BaseShootView>()
        .Field("totalBullet", &ShootView::totalBullet)
        .Field("isTest", &ShootView::isTest)
        .Field("obstacleInfo", &ShootView::obstacleInfo);
}

// These functions are defined in other source files. Calling them by name makes the linker keep
// those object files when they come from a static library.
int skarnwell_types_Rec();
int skarnwell_types_RecView();
int skarnwell_types_TouchLineCamera();
int skarnwell_types_UIShootResult();
int skarnwell_types_UISettle();
int skarnwell_types_FigureAniEventNew();
int skarnwell_types_CrownAccessInfo();
int skarnwell_types_CrownSettlementPanel();
int skarnwell_types_QuitView();
int skarnwell_types_PauseManager();
int skarnwell_types_PauseCtrl();
int skarnwell_types_PausePanelManager();
int skarnwell_types_OnFillAfterEvent();
int skarnwell_types_TargetItemUI();
int skarnwell_types_TargetStateContrlUI();
int skarnwell_types_HeadShotCtrl();
int skarnwell_types_EvaluateController();
int skarnwell_types_EvaluationPanel();

// The screens' type list links the two rating prompts under one name.
int skarnwell_types_RatingPrompts() {
    return skarnwell_types_EvaluateController() + skarnwell_types_EvaluationPanel();
}

namespace match {
// The sum is just a way to call every function in one expression. C++ does not fix the order in
// which the operands are evaluated, so no registration may depend on another having run first. A
// new component type in this folder needs a declaration and a term here.
int LinkComponentTypes() {
    return skarnwell_types_Shoot() + skarnwell_types_Rec() + skarnwell_types_RecView() +
           skarnwell_types_UIShootResult() + skarnwell_types_UISettle() +
           skarnwell_types_FigureAniEventNew() + skarnwell_types_WinOrLosePanel() +
           skarnwell_types_BattleResultItem() + skarnwell_types_BattleResultPanel() +
           skarnwell_types_CountdownSettlement() + skarnwell_types_FigureAniEvent() +
           skarnwell_types_GameWinSettle() + skarnwell_types_SettleAniCtrl() + skarnwell_types_AwardInfo() +
           skarnwell_types_CountDownStart() + skarnwell_types_CountDownPanel() +
           skarnwell_types_CrownAccessInfo() + skarnwell_types_CrownSettlementPanel() +
           skarnwell_types_TouchLineCamera() + skarnwell_types_QuitView() + skarnwell_types_PauseManager() +
           skarnwell_types_PauseCtrl() + skarnwell_types_PausePanelManager() +
           skarnwell_types_OnFillAfterEvent() + skarnwell_types_TargetItemUI() +
           skarnwell_types_TargetStateContrlUI() + skarnwell_types_HeadShotCtrl() +
           skarnwell_types_EvaluateController() + skarnwell_types_EvaluationPanel();
}
}  // namespace match
