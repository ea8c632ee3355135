/*
 * Runs the login screen: a loading picture first, then the login button, then the way into the
 * game. After Awake and Start the mediator calls showLogin and SwitchBtn, and a click counts only
 * once btnEnabled is set. LoginBtn prepares the player data and hands over to OnEnter, which
 * either opens a battle directly or runs the login action. Outside services are optional hooks,
 * each tested before it is called.
 */
#include "frame/splash/SplashView.h"

#include <memory>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/Tweens.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/FrameHooks.h"
#include "frame/Game.h"
#include "frame/loader/ResCacheMode.h"
#include "frame/sound/SoundManager.h"
#include "frame/splash/SplashHooks.h"

namespace {
SplashHooks::Services& H() {
    return FrameHooks::Get().splash;
}
}  // namespace

void SplashView::Awake() {
    if (auto* canvas = GetComponentInChildren<engine::Canvas>(true))
        canvas->setWorldCamera(engine::Camera::main());
    // The test of click_ keeps a repeated Awake from adding the listener twice, which would run
    // LoginBtn twice for one click.
    if (btn && click_.empty()) {
        engine::Ref<SplashView> self(this);
        click_ += btn->onClick.AddListener([self] {
            if (self) self->LoginBtn();
        });
    }
    createdQuitView = false;
    if (FX) engine::Instantiate(FX, &transform());
}

void SplashView::Start() {
    // The button stays locked until delayTakePlace unlocks it and hides the loading picture.
    if (btn) btn->setInteractable(false);
    if (goLoading) goLoading->SetActive(true);
}

void SplashView::OnDestroy() {
    engine::Input::gyro().enabled = false;
}

void SplashView::showLogin(const std::string& text) {
    if (!text.empty()) {
        engine::Ref<SplashView> self(this);
        // The swap comes one second later. The view may be gone by then, so the call tests its
        // reference.
        tarnix::Game::DelayedCall(
            [self] {
                if (self) self->delayTakePlace();
            },
            1.0f);
    }
    InitQuitView();
}

void SplashView::SwitchBtn(bool on) {
    btnEnabled = on;
    // Steps 1 and 2 go out each time the button is switched on; LoginBtn sends step 3.
    if (on && H().moduleConversion) {
        H().moduleConversion(1, "init");
        H().moduleConversion(2, "splash");
    }
}

// SplashBlueprints::Register reads this list too, so a path changed here changes what is
// registered as well.
std::vector<std::string> SplashView::PanelPaths(bool horizontalVersion) {
    if (horizontalVersion)
        return {"UnPack/DungeonPorTrait/QuitRootPaneNew", "UnPack/DungeonPorTrait/KpLoadingRoot",
                "UnPack/DungeonPorTrait/PausePanelKP"};
    return {"UnPack/QuitRootPaneNew", "UnPack/Dungeon/KpLoadingRoot", "UnPack/Dungeon/PausePanelKP"};
}

void SplashView::InitQuitView() {
    // showLogin can run twice, from OnRegister and again on "cred". The flag keeps a second set of
    // panels from being created.
    if (createdQuitView) return;
    bool horizontal = H().horizontalVersion && H().horizontalVersion();
    for (const std::string& path : PanelPaths(horizontal)) {
        engine::Object* loaded =
            H().loadResource ? H().loadResource(path, Zt::Loader::NoCacheBlueprint) : nullptr;
        // The cast gives null both for a failed load and for an object of another type, so one
        // test covers the two.
        auto* blueprint = dynamic_cast<engine::Blueprint*>(loaded);
        if (!blueprint) {
            engine::Debug::LogError("SplashView InitQuitView cannot load " + path);
            // A panel that fails doesn't hold back the others. The flag is still set after the
            // loop, so it isn't tried again.
            continue;
        }
        // The panels have to survive the scene change that the login leads to.
        engine::DontDestroyOnLoad(engine::Instantiate(blueprint));
    }
    createdQuitView = true;
}

void SplashView::delayTakePlace() {
    if (btn) {
        btn->gameObject().SetActive(true);
        btn->setInteractable(true);
    }
    if (goLoading) goLoading->SetActive(false);
    if (!enter) return;
    enter->setEnabled(true);
    engine::Transform& rect = enter->transform();
    // The second tween starts from a callback 0.25 seconds later, when the picture may no longer
    // exist.
    engine::Ref<engine::Transform> target(&rect);
    // A short pulse: up to 1.3 in 0.25 seconds, then back to 1 in 0.1, which makes 0.35 seconds in
    // all.
    engine::Tweens::Scale(rect, engine::Vector3{1.3f, 1.3f, 1.3f}, 0.25f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([target] {
            if (target)
                engine::Tweens::Scale(*target, engine::Vector3{1, 1, 1}, 0.1f).SetEase(engine::Ease::Linear);
        });
}

void SplashView::LoginBtn() {
    // loginBusy swallows further clicks while a login is under way. The mediator's login action
    // clears it when the scene fails to load.
    if (!btnEnabled || loginBusy) return;
    loginBusy = true;
    // Runs before OnEnter, which already asks for the highest level.
    if (H().initPlayerData) H().initPlayerData();
    OnEnter();
    // From here on the steps run whichever way OnEnter went, the direct battle included.
    if (H().startPurchases) H().startPurchases();
    if (H().reportLogin) H().reportLogin();
    if (H().moduleConversion) H().moduleConversion(3, "login");
    if (H().initInfo) {
        // A counter without a hook is passed on as 0.
        H().initInfo("Dollar", H().dollars ? H().dollars() : 0);
        H().initInfo("Diamond", H().diamonds ? H().diamonds() : 0);
        H().initInfo("RewardAdView", H().rewardAdViews ? H().rewardAdViews() : 0);
    }
}

void SplashView::OnEnter() {
    // At level 0, weapon 1 is put in use, and if the guide is on too, the battle opens and the
    // login action is skipped. Without the maxLevel hook the login action runs directly.
    if (H().maxLevel && H().maxLevel() == 0) {
        if (H().setWeaponInUse) H().setWeaponInUse(1);
        if (H().useGuide1 && H().useGuide1()) {
            engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
            return;
        }
    }
    if (login) login(*this);
}

void SplashView::DoJobPractice(int stageId) {
    // Leaves before any battle parameters are created or the sound is faded.
    if (H().guardTaken && H().guardTaken()) return;
    if (H().createBattleParameters) H().createBattleParameters(stageId);
    // Channel 0 fades out over one second and is then stopped by SoundEngine. While effects are
    // muted this call does nothing.
    Zt::Sound::SoundManager::Instance()->FadeOutSound(0, 1.0f);
    if (H().loadBattleField) H().loadBattleField(stageId, 1);
}

ENGINE_COMPONENT_TYPES(SplashView) {
    engine::ComponentTypes::Define<SplashView>("SplashView")
        .Base<engine::Component>()
        .Field("btn", &SplashView::btn)
        .Field("enter", &SplashView::enter)
        .Field("goLoading", &SplashView::goLoading);
}
