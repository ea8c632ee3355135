/*
 * Runs the screen that shows a newly bought weapon. OnInit fills in the name, places the weapon
 * model and starts the mirrored effects. Either button then leads to OnPurchaseSucc, which removes
 * model and screen and hands control back to the main panel. OnDestroy does the same cleanup for a
 * screen that goes away without a button press.
 */
#include "economy/OnShopBuy.h"

#include "config/loader/ResLoaderMgr.h"
#include "economy/ScreenEffects.h"
#include "economy/WeaponExhibitionData.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"
#include "screens/PracticeMainPanel.h"
#include "screens/UIManager.h"

namespace economy {

namespace {
// No cache, engine resources.
constexpr int kNoCacheBlueprint = 5;
}  // namespace

// The chosen path also labels the trace lines and is handed to the effects, so both follow the
// current orientation.
const std::string& OnShopBuy::PathForLayout() {
    return screens::UIManager::isHorizontalVersion ? PathHorizontal : Path;
}

void OnShopBuy::Start() {
    // The listeners hold a checked reference instead of a bare this, so a click that arrives after
    // the component is gone does nothing.
    engine::Ref<OnShopBuy> me(this);
    for (const auto& b : {btnContinue, btnClose})
        if (b)
            listeners_ += b->onClick.AddListener([me] {
                if (me) me->OnPurchaseSucc();
            });
}

void OnShopBuy::OnInit(screens::PracticeMainPanel* panel, const tarnix::data::Weapon& curWeapon) {
    if (SoundController::IsSoundOn())
        Zt::Sound::SoundManager::Instance()->Play("UI_TIMERACE_ENTRYFEE", 2, false, 1);
    mainPanel = engine::Ref<screens::PracticeMainPanel>(panel);
    // The canvas is given the panel's camera only if canvas, panel and camera all exist; otherwise
    // it keeps the one it has.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && panel && panel->mCamera)
        canvas->setWorldCamera(panel->mCamera);
    game::ui::Say(weaponName, curWeapon.name());
    const std::string model = screens::UIManager::WeaponModelPath(curWeapon.name());
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    auto* bp = loader ? loader->Load<engine::Blueprint>(model, "", kNoCacheBlueprint) : nullptr;
    // A missing loader or blueprint leaves goWeapon as it was, and the screen still opens with the
    // name and effects.
    if (engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr) {
        goWeapon = engine::Ref<engine::GameObject>(go);
        // The placement is looked up by weapon id for this kind of screen, so each model can have
        // its own position, rotation and scale.
        const ModelData at =
            WeaponExhibitionData::GetModelData(curWeapon.id(), ExhibitionModelType::MainPanelBuy);
        go->transform().setPosition(at.postion);
        go->transform().setLocalRotation(
            engine::Quaternion::Euler(at.rotation.x, at.rotation.y, at.rotation.z));
        go->transform().setLocalScale(at.scale);
    }
    screens::Trace(PathForLayout() + ": " + curWeapon.name() + (goWeapon ? " on show" : ", no model"));
    PlaySettleFx();
}

void OnShopBuy::PlaySettleFx() {
    // The earlier pair is removed first, so playing the effects again does not leave two pairs on
    // screen.
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
    rightFx_ = fx::PlayMirrored(goFx, PathForLayout(), go_fx_left, go_fx_right);
}

void OnShopBuy::OnPurchaseSucc() {
    if (goWeapon) engine::Destroy(goWeapon.get());
    // Cleared so that OnDestroy, which follows from destroying the screen, does not destroy the
    // model a second time.
    goWeapon = {};
    screens::Trace(PathForLayout() + ": closed");
    engine::Destroy(&gameObject());
    // The panel may have gone in the meantime. If it is there, its weapon is shown again before
    // the guide is ended and handled anew.
    if (screens::PracticeMainPanel* panel = mainPanel.get()) {
        panel->SetWeaonShowOrHide(true);
        panel->EndGuide();
        panel->HandleGuide();
    }
}

void OnShopBuy::OnDestroy() {
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
    // A scene left without its buttons takes its model along.
    if (goWeapon) engine::Destroy(goWeapon.get());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(OnShopBuy) {
    engine::ComponentTypes::Define<economy::OnShopBuy>("OnShopBuy")
        .Base<engine::Component>()
        .Field("btnContinue", &economy::OnShopBuy::btnContinue)
        .Field("btnClose", &economy::OnShopBuy::btnClose)
        .Field("weaponName", &economy::OnShopBuy::weaponName)
        .Field("goFx", &economy::OnShopBuy::goFx);
}
