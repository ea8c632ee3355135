/*
 * Runs the weapon menu: a 3D carousel of guns with buy, equip and upgrade controls, plus the ways
 * to the shop, the daily gold, the next level and the start panel. OnInit builds the state once;
 * after that a page change sets curWeapon, and OnSwitchWepaon chooses the controls from the gun's
 * place in weaponList and the saved progress. Upgrades and closed sub-panels are noticed by
 * polling in Update, which then refreshes coins and rows. The finger guide is placed by
 * HandleGuide and removed by EndGuide, both of which share mFinger.
 */
#include "screens/PracticeMainPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "PlayerInfo.pb.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/AdController.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/DailyGoldAdController.h"
#include "economy/KPAdManager.h"
#include "economy/OnShopBuy.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "merge/BattleResultPanelMerge.h"
#include "merge/CommentPanel.h"
#include "merge/CompoundGuideCtrl.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/SignInPanel.h"
#include "merge/SpeedPanel.h"
#include "merge/TouchHelp.h"
#include "merge/UnlockPanel.h"
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/OfflinePanel.h"
#include "screens/PageView.h"
#include "screens/Panels.h"
#include "screens/ScreenHooks.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"
#include "screens/UIManager.h"

namespace screens {

namespace pd = tarnix::data;

namespace {

const char* kUpgradeFx = "UnPack/FX/fx_ui_weapon_light_lizi";

tarnix::Player& P() {
    return tarnix::Player::instance();
}

// Accepts null, so callers can pass scene links that were not filled in.
void SetShown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// The row shares the design data's ownership, so it stays valid while it is read.
std::shared_ptr<const pd::WeaponProperties> Row(pd::PropertyOrder order) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& rows = design->weaponpropertiesdatas();
    // The player stores one property id per order, and the row under that id describes the current
    // step. An unknown id gives null, which the callers read as cost 0 and as a finished
    // attribute.
    auto it = rows.find(P().GetWeaponProperty(order));
    if (it == rows.end()) return nullptr;
    return {design, &it->second};
}

// The row's properOrder must hold a PropertyOrder value; the cast does not check it.
pd::PropertyOrder OrderOf(const economy::WeaponAttributeItem* row) {
    return static_cast<pd::PropertyOrder>(row->properOrder);
}

}  // namespace

const pd::Weapon* PracticeMainPanel::Design(int32_t id) {
    return economy::WeaponDesign(id);
}

std::vector<int32_t> PracticeMainPanel::BattleWeapons() {
    // The player's line: common machine guns by order number, in the design file's order for equal ones.
    return P().GetWeaponList();
}

// Cost written in the current row, whether or not the player can pay it or a further step exists.
// GetCostGoldNumber is the variant that checks both.
int PracticeMainPanel::GetUpgradeCost(pd::PropertyOrder order) {
    auto row = Row(order);
    return row ? row->costgold() : 0;
}

// A negative nextproid marks the last step. A missing row counts as complete as well, so it
// neither gets an ad nor holds back OnWeaponUpgradeComplete.
bool PracticeMainPanel::IsUpgradeComplete(pd::PropertyOrder order) {
    auto row = Row(order);
    return !row || row->nextproid() < 0;
}

// Gives the cost only when the step can be bought now, otherwise 0. With 300 coins, a step of 200
// returns 200, while one of 500, or a last step, returns 0. HandleGuide relies on 0 meaning that
// there is nothing to point at.
int PracticeMainPanel::GetCostGoldNumber(pd::PropertyOrder order) {
    auto row = Row(order);
    if (!row || row->nextproid() < 0 || P().coins() < row->costgold()) return 0;
    return row->costgold();
}

// Counts from 0 and returns -1 for a gun outside the line. The saved updateOrderId counts from 1,
// which is why comparisons with it add one.
int PracticeMainPanel::IndexOf(int32_t id) const {
    auto it = std::find(weaponList.begin(), weaponList.end(), id);
    return it == weaponList.end() ? -1 : static_cast<int>(it - weaponList.begin());
}

void PracticeMainPanel::Start() {
    OnInit();
}

void PracticeMainPanel::OnDestroy() {
    // The delayed guide call would otherwise stay scheduled after the menu is gone.
    if (mCall) tarnix::Game::CancelCall(mCall);
    // The carousel is a root of its own: its models go with the menu.
    if (engine::GameObject* point = carousel_.get()) engine::Destroy(point);
}

void PracticeMainPanel::Update() {
    if (upgradePressed) {
        // Cleared before the work, so one press leads to one run of OnUpgraded.
        upgradePressed = false;
        OnUpgraded();
    }
    if (engine::Input::GetMouseButtonDown(0)) OnClickButton();
    // The store and the daily gold close themselves; the menu catches up in the frame after.
    if (iapPanel_.WasSet() && !iapPanel_) {
        // WasSet() tells a panel that has closed from one that was never opened; the reset ends
        // that state, so the block runs once for each closing.
        iapPanel_.reset();
        CheckShopBtn();
        SetCoins();
    }
    if (dailyPanel_.WasSet() && !dailyPanel_) {
        dailyPanel_.reset();
        SetCoins();
        // Undoes the hiding done in OnClickDailyGold.
        ShowWeaponList(true);
        if (!morlen::KPAdManager::Instance()->CanPlayTodayGoldAD()) HideDailyGold();
    }
}

// The arrows are sprites in the 3D scene, not UI buttons, so a click is found by casting a ray
// from the shop camera and comparing the name of the object hit. Renaming those objects in the
// scene stops the paging. An arrow whose collider Arrow has disabled is not hit.
void PracticeMainPanel::OnClickButton() {
    if (!mCamera || !scrollView3D) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(mCamera->ScreenPointToRay(engine::Input::mousePosition()), hit, 1000) ||
        !hit.collider)
        return;
    const std::string& name = hit.collider->gameObject().name();
    if (name == "Btn_Left")
        scrollView3D->MoveLeft();
    else if (name == "Btn_Right")
        scrollView3D->MoveRight();
}

void PracticeMainPanel::CheckShopBtn() {
    auto* ads = morlen::KPAdManager::Instance();
    // The button needs both: the shop may be shown and the purchases are not over. Update asks
    // again after the store closes, as the answer can change there.
    if (btn_Shop) btn_Shop->gameObject().SetActive(ads->CanShowShop() && !ads->IsIapOver());
}

void PracticeMainPanel::SetCoins() {
    if (coins) coins->setText(Global::CurrencyScaleConversion(P().coins()));
}

// The order matters. Rows and weaponList must be filled before curWeapon is settled, curWeapon
// before InitWeaponModel picks the start page, and all of them before OnSwitchWepaon chooses the
// controls. The listeners are collected in listeners_.
void PracticeMainPanel::OnInit() {
    // Opened without a scene link, the panel starts levels through the main screen's game view.
    if (!view) view = engine::FindObjectOfType<KpGameView>();
    CheckShopBtn();
    if (auto* cam = engine::GameObject::Find("CameraShop")) mCamera = cam->GetComponent<engine::Camera>();
    if (curLevel)
        curLevel->setText(std::to_string(morlen::SaveManager::Instance()->playerConfig.maxLevel + 1));
    if (btnEnter) listeners_ += btnEnter->onClick.AddListener([this] { OnClickBtnEnter(); });
    if (btnEquip) listeners_ += btnEquip->onClick.AddListener([this] { OnClickBtnEquip(); });
    if (btnPurchase) listeners_ += btnPurchase->onClick.AddListener([this] { OnClickBtnPurchase(); });
    if (btn_Back) listeners_ += btn_Back->onClick.AddListener([this] { OnClickBack(); });
    if (btn_Shop) listeners_ += btn_Shop->onClick.AddListener([this] { OnClickShopBtn(); });
    if (pointTrans) {
        // Emptied first so that rows are not listed twice if this runs again.
        attributeItemArray.clear();
        for (auto* row : pointTrans->gameObject().GetComponentsInChildren<economy::WeaponAttributeItem>(true))
            attributeItemArray.push_back(row);
        // Each row upgrades on its own, after this panel hears the press: the panel follows in its next
        // frame. A row's ad step comes with the ad's answer, and the row tells the panel then.
        for (auto* row : attributeItemArray) {
            // The listener holds a Ref and tests it, because the row's button may still fire when
            // this panel no longer exists.
            engine::Ref<PracticeMainPanel> self(this);
            if (row->btnUpgrade)
                listeners_ += row->btnUpgrade->onClick.AddListener([self] {
                    if (self) self->upgradePressed = true;
                });
        }
    }
    SetCoins();
    weaponList = BattleWeapons();
    curWeapon = Design(P().GetWeaponInUseKP());
    // A weapon in use from outside the line (the first login's rifle) leaves the carousel at its start
    // page, and the controls are the ones of the gun shown there.
    if (!weaponList.empty() && (!curWeapon || IndexOf(curWeapon->id()) < 0))
        curWeapon = Design(weaponList.front());
    // Gives the first OnSwitchWepaon something to hide: it switches off preBtnState before showing
    // another button, so a lock left visible in the scene disappears.
    preBtnState = btnLock;
    InitWeaponModel();
    // Called here as well because InitWeaponModel can return before it sets a page, and the
    // controls would then stay as the scene left them.
    OnSwitchWepaon();
    std::string guns;
    for (int32_t id : weaponList) guns += " " + std::to_string(id);
    // A negative id means that no gun is being upgraded or offered.
    const int32_t inLine = P().UpgradeingWeapon();
    const std::string line =
        inLine < 0 ? std::string("none in line")
                   : fmt::format("in line {} ({})", inLine,
                                 P().GetWeaponState() == morlen::WeaponStateKP::Own ? "bought" : "for sale");
    Trace(fmt::format("PracticeMainPanel: machine guns{}, on show {}, coins {}, {}", guns,
                      curWeapon ? curWeapon->id() : 0, P().coins(), line));
    OnEnterAnimEnd();
    CheckDailyGoldShow();
}

// Delays the finger guide by the length of the entrance clip, so that it is placed on buttons that
// have stopped moving. When the call fires, the saved guide step is also set to None and written
// out.
void PracticeMainPanel::OnEnterAnimEnd() {
    float d = 0;
    if (enterAnim && enterAnim->clip()) d = enterAnim->clip()->length();
    // Without an entrance clip the guide is not shown at opening.
    if (d <= 0) return;
    engine::Ref<PracticeMainPanel> self(this);
    mCall = tarnix::Game::DelayedCall(
        [self] {
            // The call can outlive the menu, so the Ref is tested before any member is used.
            if (!self) return;
            self->HandleGuide();
            morlen::SaveManager::Instance()->globalConfig.guide = morlen::Guide::None;
            morlen::SaveManager::Instance()->SaveGloableCfg();
        },
        d);
}

void PracticeMainPanel::CheckDailyGoldShow() {
    if (!btn_DailyGold) return;
    listeners_ += btn_DailyGold->onClick.AddListener([this] { OnClickDailyGold(); });
    // Hidden from the start when today's gold ad cannot be played; Update repeats that question
    // when the daily panel closes.
    btn_DailyGold->gameObject().SetActive(morlen::KPAdManager::Instance()->CanPlayTodayGoldAD());
}

void PracticeMainPanel::OnClickDailyGold() {
    // A second click while the panel is open must not stack another one on top.
    if (dailyPanel_) return;
    const std::string path = UIManager::isHorizontalVersion ? "UnPack/DungeonPorTrait/DailyGoldPanel"
                                                            : "UnPack/Dungeon/DailyGoldPanel";
    engine::GameObject* g = OpenPanel(path, dailyParent);
    if (!g) return;
    if (auto* rect = g->GetComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition({0, 0});
        // With stretched anchors, a size delta of zero makes the panel exactly as large as its
        // parent.
        rect->setSizeDelta({0, 0});
    }
    dailyPanel_ = g;
    if (auto* daily = g->GetComponent<economy::DailyGoldAdController>()) daily->Show();
    // The carousel is not part of the UI tree, so its models and arrows have to be hidden
    // separately while the panel is open. Update shows them again once dailyPanel_ is gone.
    ShowWeaponList(false);
}

void PracticeMainPanel::OnClickShopBtn() {
    if (iapPanel_) return;
    const std::string path =
        UIManager::isHorizontalVersion ? "UnPack/DungeonPorTrait/IapPanel" : "UnPack/Dungeon/IapPanel";
    // Remembered so that Update can notice the closing and refresh the shop button and the coins.
    // If the panel fails to open, this stays empty and the next click tries again.
    iapPanel_ = OpenPanel(path);
}

// Finds the model through the design name, so a gun renamed in the design data needs a model path
// to match. Returns null when either the design or the blueprint is missing, and InitWeaponModel
// then leaves that gun out.
engine::GameObject* PracticeMainPanel::CreatWeapons(int32_t id) {
    const pd::Weapon* w = Design(id);
    if (!w) return nullptr;
    auto* bp = engine::Resources::Load<engine::Blueprint>(UIManager::WeaponModelPath(w->name()));
    return bp ? engine::Instantiate(bp) : nullptr;
}

// Dims and disables an arrow together: alpha drops to 0.5 and the collider goes off, so
// OnClickButton's ray no longer finds it. HandleGuide reads the same collider to learn whether a
// next page can be reached.
void PracticeMainPanel::Arrow(engine::SpriteRenderer* arrow, bool on) {
    if (!arrow) return;
    if (auto* c = arrow->gameObject().GetComponent<engine::Collider>()) c->setEnabled(on);
    arrow->setColor({1, 1, 1, on ? 1.0f : 0.5f});
}

// Builds the carousel as a root object, lines up one model per gun and opens it at curWeapon's
// page. Models are created at full size, then those not on show are shrunk and lowered, which is
// the state SetWeaponState expects when it later brings one forward.
void PracticeMainPanel::InitWeaponModel() {
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/Dungeon/WeaponPoint");
    engine::GameObject* point = bp ? engine::Instantiate(bp) : nullptr;
    if (!point) return;
    // Stored before the checks that follow, so OnDestroy removes the object even if setup stops
    // here.
    carousel_ = point;
    engine::Vector3 p = point->transform().position();
    if (!UIManager::isHorizontalVersion) point->transform().setPosition(p + engine::Vector3{0, 0.128f, 0});
    scrollView3D = point->GetComponent<ScrollView3DUtil>();
    if (!scrollView3D) return;
    scrollView3D->SingleItemWidth = clearanceDistance;
    for (int32_t id : weaponList) {
        engine::GameObject* model = CreatWeapons(id);
        if (!model) {
            engine::Debug::Log("can not found weapon model");
            continue;
        }
        // Number of models placed so far, which sets the next position: with a spacing of 3 the
        // models stand at x = 0, 3 and 6.
        float k = static_cast<float>(weaponModelList.size());
        // Touch rotation starts off for all models; ResetWeaponRot turns it on for the one on
        // show.
        if (auto* touch = model->GetComponent<TouchHelp>()) touch->canRotate = false;
        model->transform().SetParent(&point->transform(), false);
        model->transform().setLocalPosition({clearanceDistance * k, 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
        weaponModelList.push_back(model);
    }
    scrollView3D->SetMaxIndex(static_cast<int>(weaponList.size()));
    // Attached before SetIndex below, so that a page change reported by that call already reaches
    // this panel.
    scrollView3D->OnPageChange = [this](int i) { OnPageChanged(i); };
    Arrow(btn_left, false);
    int index = curWeapon ? IndexOf(curWeapon->id()) : -1;
    if (index < 0) {
        engine::Debug::Log("can not find this weapon：" + std::to_string(curWeapon ? curWeapon->id() : 0));
        return;
    }
    for (std::size_t i = 0; i < weaponModelList.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        auto& t = weaponModelList[i]->transform();
        t.setLocalScale({0.5f, 0.5f, 0.5f});
        engine::Vector3 lp = t.localPosition();
        // The same offset is added back when the model comes on show. With offset 0.2, a model at
        // y = 0 waits at -0.2 and returns to 0.
        t.setLocalPosition({lp.x, lp.y - offset, lp.z});
    }
    scrollView3D->SetIndex(index);
}

// Makes the page's gun the current one and updates everything that depends on it. curWeapon has to
// change first, since the price, OnSwitchWepaon and the trace read it. With four guns, page 0 dims
// the left arrow and page 3 the right one. An index outside the line is ignored.
void PracticeMainPanel::OnPageChanged(int index) {
    if (index < 0 || index >= static_cast<int>(weaponList.size())) return;
    curWeapon = Design(weaponList[static_cast<std::size_t>(index)]);
    if (curWepaonPrice && curWeapon) curWepaonPrice->setText(std::to_string(curWeapon->price()));
    Arrow(btn_left, index != 0);
    Arrow(btn_right, index != static_cast<int>(weaponList.size()) - 1);
    OnSwitchWepaon();
    ResetWeaponRot(index);
    if (curWeapon) Trace(fmt::format("PracticeMainPanel: on show {} {}", curWeapon->id(), curWeapon->name()));
}

// Hands the front place from the previous model to the new one. A preIndex of -1 means no page has
// been shown yet: the first model already stands at full size and height, so it only gains touch
// rotation. Passing it through SetWeaponState would lift it by offset a second time.
void PracticeMainPanel::ResetWeaponRot(int index) {
    if (preIndex != -1) {
        SetWeaponState(preIndex, 0.5f, false);
        preIndex = index;
        SetWeaponState(index, 1, true);
        return;
    }
    if (index < static_cast<int>(weaponModelList.size())) {
        preIndex = index;
        if (auto* touch = weaponModelList[static_cast<std::size_t>(index)]->GetComponent<TouchHelp>())
            touch->canRotate = true;
    }
}

// Brings a model forward or sends it back. The height change is relative to the current position,
// so a lift must be matched by an earlier lowering; two lifts in a row with offset 0.2 would leave
// the model 0.4 higher. Rotation is reset so that a gun the player has turned faces front again.
void PracticeMainPanel::SetWeaponState(int index, float ratio, bool canRotate) {
    if (index < 0 || index >= static_cast<int>(weaponModelList.size())) return;
    engine::GameObject* model = weaponModelList[static_cast<std::size_t>(index)];
    auto& t = model->transform();
    t.setLocalRotation(engine::Quaternion::identity());
    engine::Vector3 lp = t.localPosition();
    t.setLocalPosition({lp.x, lp.y + (canRotate ? offset : -offset), lp.z});
    engine::Tweens::Scale(t, ratio, 0.1f).SetTarget(model);
    if (auto* touch = model->GetComponent<TouchHelp>()) touch->canRotate = canRotate;
}

// Shows one of four states for the current gun: locked, in use with its upgrade rows, for sale, or
// ready to equip. Everything is hidden first, so each branch only switches on what it needs.
void PracticeMainPanel::OnSwitchWepaon() {
    if (!curWeapon || weaponList.empty()) return;
    int p = IndexOf(curWeapon->id());
    SetShown(goBtn, false);
    SetShown(goProperty, false);
    SetShown(topRight, false);
    if (weaponName) weaponName->setText(curWeapon->name());
    SetShown(preBtnState, false);
    const int line = morlen::SaveManager::Instance()->playerConfig.updateOrderId;
    // p counts from 0 and line from 1. With line = 3, pages 0 and 1 can be equipped, page 2 is for
    // sale until its state is Own, and page 3 onwards is locked.
    if (p + 1 > line) {
        SetShown(goBtn, true);
        SetShown(btnLock, true);
        preBtnState = btnLock;
        Trace(fmt::format("PracticeMainPanel: {} is locked", curWeapon->id()));
        return;
    }
    if (P().IsWeaponInUse(curWeapon->id())) {
        SetShown(goProperty, true);
        SetShown(topRight, true);
        RefreshAttriState();
        Trace(fmt::format("PracticeMainPanel: {} in use, its upgrade rows shown", curWeapon->id()));
        return;
    }
    SetShown(goBtn, true);
    bool buy = p + 1 == line && P().GetWeaponState() != morlen::WeaponStateKP::Own;
    engine::Button* shown = buy ? btnPurchase : btnEquip;
    if (shown) {
        shown->gameObject().SetActive(true);
        // Remembered so that the next page change can hide this button again; goBtn is shared by
        // the lock, purchase and equip buttons.
        preBtnState = &shown->gameObject();
    }
    Trace(fmt::format("PracticeMainPanel: {} to {}", curWeapon->id(), buy ? "buy" : "equip"));
}

void PracticeMainPanel::RefreshAttriState() {
    if (attributeItemArray.empty() || !curWeapon) return;
    for (auto* row : attributeItemArray) row->Refresh();
    // After the refresh, so that an ad offer is put on rows that already show the current step.
    CheckAdEnable();
}

void PracticeMainPanel::SetRowAd(economy::WeaponAttributeItem* row, bool ad) {
    row->OnSetAdState(ad);
}

// Sometimes offers one upgrade for an ad when the player cannot pay for any row. It needs an ad
// that is ready, the gun being upgraded on show, the ad limits to allow it and a lucky roll. The
// conditions are tested left to right, so a random number is drawn only when the others hold.
void PracticeMainPanel::CheckAdEnable() {
    const auto& readyHook = ScreenHooks::Get().rewardedAdReady;
    // Range leaves out its upper bound, as the pick from open below requires, so the roll is 1 to
    // 100 and an offer goes ahead for 70 of those values.
    if (!readyHook || !readyHook() || !curWeapon || !P().IsUpgradeWeapon(curWeapon->id()) ||
        !morlen::KPAdManager::Instance()->CanPlayUpgradeAD() || !UIManager::upgradeAdEnable ||
        GameRandom::Get().Range(1, 101) > 70)
        return;
    adRow = -1;
    bool noneAffordable = true;
    for (auto* row : attributeItemArray) {
        // Clears the previous offer, so that at most one row carries the ad. One affordable row is
        // enough to stop a new one: with 100 coins, costs of 150, 200, 120 and 90 give no ad.
        SetRowAd(row, false);
        if (GetUpgradeCost(OrderOf(row)) <= P().coins()) noneAffordable = false;
    }
    if (!noneAffordable) return;
    // Holds row indexes, not rows. If rows 1 and 3 still have steps left, open is {1, 3}, and a
    // draw of 1 puts the ad on row 3.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < attributeItemArray.size(); ++i)
        if (!IsUpgradeComplete(OrderOf(attributeItemArray[i]))) open.push_back(i);
    if (open.empty()) return;
    std::size_t pick =
        open[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(open.size())))];
    adRow = static_cast<int>(pick);
    SetRowAd(attributeItemArray[pick], true);
}

// Catches up after a row has upgraded itself. The line is advanced before the rows are refreshed,
// because CheckAdEnable asks whether the shown gun is still the one being upgraded. The guide
// comes last, when coins and rows are current.
void PracticeMainPanel::OnUpgraded() {
    Trace(fmt::format("PracticeMainPanel: upgrade, attributes {} {} {} {}, coins {}",
                      P().GetWeaponProperty(pd::First), P().GetWeaponProperty(pd::Second),
                      P().GetWeaponProperty(pd::Third), P().GetWeaponProperty(pd::Fourth), P().coins()));
    SetCoins();
    OnUpgradeComPlete();
    OnWeaponUpgradeComplete();
    RefreshAttriState();
    ChangeGuide();
}

// Plays a one-off effect and destroys it after the particle system's duration, or after a delay of
// 0 if it has none. The blueprint is loaded on first use and kept for later upgrades.
void PracticeMainPanel::OnUpgradeComPlete() {
    if (!goFx_2) goFx_2 = engine::Resources::Load<engine::Blueprint>(kUpgradeFx);
    if (!goFx_2) return;
    engine::GameObject* fx = engine::Instantiate(goFx_2);
    if (!UIManager::isHorizontalVersion)
        fx->transform().setPosition(fx->transform().position() + engine::Vector3{0, 0.094f, 0});
    auto* particles = fx->GetComponent<engine::ParticleSystem>();
    const float lasts = particles ? particles->main().duration : 0;
    if (particles) particles->Play();
    Trace(fmt::format("PracticeMainPanel: upgrade effect for {} s", lasts));
    engine::Ref<engine::GameObject> self(fx);
    tarnix::Game::DelayedCall(
        [self] {
            // The effect may have been destroyed in the meantime, for instance with its scene.
            if (self) engine::Destroy(self.get());
        },
        lasts);
}

// Moves the line on to the next gun once no row has a step left; a single unfinished row ends the
// check.
void PracticeMainPanel::OnWeaponUpgradeComplete() {
    if (attributeItemArray.empty() || !curWeapon) return;
    for (auto* row : attributeItemArray)
        if (!IsUpgradeComplete(OrderOf(row))) return;
    int b = IndexOf(P().UpgradeingWeapon());
    // b counts from 0 and the line from 1, so b + 2 is the number of the following gun: for the
    // second gun b is 1 and the call passes 3. When no gun is being upgraded b is -1 and nothing
    // moves.
    if (b != -1) P().SetCurUpgradeWeapon(b + 2);
}

// Equips the gun on show and swaps the buttons for its upgrade rows. It also runs straight after a
// purchase, so a bought gun is equipped without another press.
void PracticeMainPanel::OnClickBtnEquip() {
    if (!curWeapon) return;
    SetShown(goBtn, false);
    SetShown(goProperty, true);
    economy::Grant g;
    g.equip = curWeapon->id();
    economy::Purchase::Give(g, economy::Purchase::ForWeapon);
    Trace(fmt::format("PracticeMainPanel: equip {}, its upgrade rows shown", curWeapon->id()));
    // HandleGuide does nothing while a finger exists, so the old one must go first. Both follow
    // the grant, because the new target depends on the weapon in use.
    EndGuide();
    HandleGuide();
    RefreshAttriState();
}

// Pays the gun's price in coins and marks the gun in line as owned, in one Purchase::Buy call. Any
// outcome but Done shows a tip at the button and leaves the menu as it is; Done refreshes the
// coins, opens the purchase panel and equips the gun.
void PracticeMainPanel::OnClickBtnPurchase() {
    if (!curWeapon) return;
    economy::Cost cost;
    cost.coins = curWeapon->price();
    economy::Grant g;
    g.lineState = static_cast<int32_t>(morlen::WeaponStateKP::Own);
    economy::Outcome o = economy::Purchase::Buy(cost, g, economy::Purchase::ForWeapon);
    Trace(fmt::format("PracticeMainPanel: buy {} for {} coins: {}", curWeapon->id(), curWeapon->price(),
                      economy::OutcomeName(o)));
    if (o != economy::Outcome::Done) {
        lastAlert = Global::GetLanguage(20001);
        engine::Vector3 at = btnPurchase ? btnPurchase->transform().localPosition() : engine::Vector3{};
        AlertTips::ShowTips(lastAlert, at.x, at.y, at.z, true);
        return;
    }
    SetCoins();
    OnPurchaseSuccess(*curWeapon);
    OnClickBtnEquip();
}

// Opens the purchase panel for the current layout and hides the 3D carousel, which is not covered
// by the UI hierarchy.
void PracticeMainPanel::OnPurchaseSuccess(const tarnix::data::Weapon& weapon) {
    engine::GameObject* scene = OpenPanel(economy::OnShopBuy::PathForLayout());
    if (auto* bought = scene ? scene->GetComponent<economy::OnShopBuy>() : nullptr)
        bought->OnInit(this, weapon);
    SetWeaonShowOrHide(false);
}

// Switches the carousel's root, whereas ShowWeaponList switches the models and arrows one by one.
// The two are independent: a model is visible only when both have left it on.
void PracticeMainPanel::SetWeaonShowOrHide(bool on) {
    if (carousel_) carousel_->SetActive(on);
}

void PracticeMainPanel::OnClickBtnEnter() {
    Trace("PracticeMainPanel: enter level " +
          std::to_string(morlen::SaveManager::Instance()->playerConfig.maxLevel + 1));
    // Removed before the prompt check, so that the finger does not stay on screen while the rating
    // prompt is open.
    EndGuide();
    // At the rating levels the prompt asks first; the player presses enter again after answering.
    if (EvaluateController::DoEvaluate({}, {})) {
        Trace("PracticeMainPanel: the rating prompt asks first");
        return;
    }
    if (view) view->OnLevelEnter();
}

void PracticeMainPanel::OnClickBack() {
    const std::string path = UIManager::isHorizontalVersion ? "UnPack/DungeonPorTrait/GameMainPanel"
                                                            : "UnPack/Dungeon/GameMainPanel";
    // The start panel is not handed this menu: it goes now, and the start panel would keep a dangling link.
    OpenPanel(path);
    Trace("PracticeMainPanel: back to the start panel");
    EndGuide();
    // Destroying the menu leads to OnDestroy, which cancels a pending guide call and takes the
    // carousel with it.
    engine::Destroy(&gameObject());
}

// Hides the daily gold button. When isHorizontalVersion is off, the enter button also moves to
// local x = 0, keeping its height and depth.
void PracticeMainPanel::HideDailyGold() {
    if (btn_DailyGold) btn_DailyGold->gameObject().SetActive(false);
    if (!UIManager::isHorizontalVersion && btnEnter) {
        engine::Vector3 lp = btnEnter->transform().localPosition();
        btnEnter->transform().setLocalPosition({0, lp.y, lp.z});
    }
}

void PracticeMainPanel::ShowWeaponList(bool on) {
    for (auto* a : {btn_left, btn_right})
        if (a) a->gameObject().SetActive(on);
    for (auto* m : weaponModelList)
        if (m) m->SetActive(on);
}

// Puts one finger on the most useful next step. For a gun being upgraded that is an affordable
// upgrade row; for another gun it is the right arrow, if the next gun is affordable. If neither
// applies, it points at the enter button. A finger already on screen is left alone.
void PracticeMainPanel::HandleGuide() {
    if (mFinger || !btnEnter) return;
    int32_t w = P().GetWeaponInUseKP();
    engine::Transform* parent = &btnEnter->transform();
    engine::Vector3 at = btnEnter->transform().position();
    float xScale = 1;
    if (P().IsUpgradeWeapon(w)) {
        int r = 0;
        // Runs from the last row to the first. r keeps the first nonzero cost met, and a later row
        // takes the finger only if its cost is not above r. Costs of 300, 200, 0 and 250 set r to
        // 250 and end on the row costing 200; the 0 stands for a row that cannot be bought.
        for (auto it = attributeItemArray.rbegin(); it != attributeItemArray.rend(); ++it) {
            int c = GetCostGoldNumber(OrderOf(*it));
            if (r == 0) r = c;
            if (c >= 1 && r >= 1 && c <= r && goProperty && (*it)->btnUpgrade) {
                parent = &goProperty->transform();
                at = (*it)->btnUpgrade->transform().position();
            }
        }
    } else if (btn_right && Design(w)) {
        auto* c = btn_right->gameObject().GetComponent<engine::Collider>();
        // A gun outside the line gives -1, and the last gun has no follower; both leave n at 0,
        // which counts as no next gun.
        int i = IndexOf(w);
        int32_t n = i >= 0 && i + 1 < static_cast<int>(weaponList.size())
                        ? weaponList[static_cast<std::size_t>(i + 1)]
                        : 0;
        const pd::Weapon* next = n >= 1 ? Design(n) : nullptr;
        // An enabled collider means that the arrow is active, so the finger never points at one
        // that ignores clicks.
        if (c && c->enabled() && next && P().coins() >= next->price() && goProperty) {
            parent = &goProperty->transform();
            at = btn_right->transform().position();
            // Mirrors the finger for the arrow.
            xScale = -1;
        }
    }
    if (!fingerGuide || !parent) return;
    mFinger = engine::Instantiate(fingerGuide, parent);
    mFinger->transform().setPosition(at);
    mFinger->transform().setLocalScale({xScale, 1, 1});
}

// Removes the finger and cancels the delayed guide call. Clearing mFinger lets HandleGuide place a
// new one later; without a finger this does nothing.
void PracticeMainPanel::EndGuide() {
    if (!mFinger) return;
    if (mCall) tarnix::Game::CancelCall(mCall);
    engine::Destroy(mFinger);
    mFinger = nullptr;
}

}  // namespace screens

// The registered names repeat the members' spelling, odd ones included. They are plain strings, so
// renaming a member does not change them.
ENGINE_COMPONENT_TYPES(PracticeMainPanel) {
    using screens::PracticeMainPanel;
    engine::ComponentTypes::Define<PracticeMainPanel>("PracticeMainPanel")
        .Base<engine::Component>()
        .Field("view", &PracticeMainPanel::view)
        .Field("btnPurchase", &PracticeMainPanel::btnPurchase)
        .Field("btnEquip", &PracticeMainPanel::btnEquip)
        .Field("btnEnter", &PracticeMainPanel::btnEnter)
        .Field("btnLock", &PracticeMainPanel::btnLock)
        .Field("goBtn", &PracticeMainPanel::goBtn)
        .Field("goProperty", &PracticeMainPanel::goProperty)
        .Field("coins", &PracticeMainPanel::coins)
        .Field("pointTrans", &PracticeMainPanel::pointTrans)
        .Field("clearanceDistance", &PracticeMainPanel::clearanceDistance)
        .Field("btn_left", &PracticeMainPanel::btn_left)
        .Field("btn_right", &PracticeMainPanel::btn_right)
        .Field("weaponName", &PracticeMainPanel::weaponName)
        .Field("curLevel", &PracticeMainPanel::curLevel)
        .Field("btn_Back", &PracticeMainPanel::btn_Back)
        .Field("curWepaonPrice", &PracticeMainPanel::curWepaonPrice)
        .Field("offset", &PracticeMainPanel::offset)
        .Field("fingerGuide", &PracticeMainPanel::fingerGuide)
        .Field("enterAnim", &PracticeMainPanel::enterAnim)
        .Field("btn_DailyGold", &PracticeMainPanel::btn_DailyGold)
        .Field("dailyParent", &PracticeMainPanel::dailyParent)
        .Field("topRight", &PracticeMainPanel::topRight)
        .Field("btn_Shop", &PracticeMainPanel::btn_Shop);
}
