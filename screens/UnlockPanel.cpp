/*
 * Presents newly unlocked weapons or earned currency, singly or as a batch, and lets the player
 * buy and equip a single weapon. OnShow remembers the weapon id that the purchase and close
 * buttons use later, while BatchActive makes one UnlockItem for each known weapon. PopupAni then
 * scales the chosen part into view. The buttons end by destroying the panel, and OnDestroy stops
 * its tweens and passes control back to the result screen.
 */
#include "screens/UnlockPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Player.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/PurchaseSuccess.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "game/UiSteps.h"
#include "match/BattleResultPanel.h"
#include "match/WinOrLosePanel.h"
#include "screens/Panels.h"
#include "screens/UnlockItem.h"
#include "screens/UnlockShared.h"

namespace pd = tarnix::data;

using unlock::NewMark;
using unlock::ShowRewardCount;
using unlock::TurnOut;

namespace {
using game::ui::Shown;
}  // namespace

std::string UnlockPanel::GradeName(pd::WeaponGrade grade) {
    switch (grade) {
        case pd::C:
            return "C";
        case pd::B:
            return "B";
        case pd::A:
            return "A";
        case pd::S:
            return "S";
        case pd::SS:
            return "SS";
        case pd::SSS:
            return "SSS";
        default:
            return "";
    }
}

engine::Sprite* UnlockPanel::GradeIcon(pd::WeaponGrade grade) {
    // The grade's name is the file name under GradePath, so grade SS loads the icon called SS. A
    // renamed grade needs its icon renamed as well.
    return engine::Resources::Load<engine::Sprite>(fmt::format("{0}/{1}", GradePath, GradeName(grade)));
}

engine::Sprite* UnlockPanel::LoadWeaponShowImg(const pd::Weapon& weapon) {
    return engine::Resources::Load<engine::Sprite>(PicturePath + std::to_string(weapon.id()));
}

void UnlockPanel::Start() {
    // The button callbacks keep a Ref and test it, since a click could arrive after the panel is
    // gone.
    engine::Ref<UnlockPanel> self(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([self] {
            if (self) self->GoPurchaseAndEquip();
        });
    if (btnClose)
        listeners_ += btnClose->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    // These two buttons only close the panel. The single weapon's close button goes through
    // OnClick, which also writes the weapon's mark.
    for (const auto& b : {btnBatch, btn_close})
        if (b)
            listeners_ += b->onClick.AddListener([self] {
                if (self) engine::Destroy(&self->gameObject());
            });
}

void UnlockPanel::OnDestroy() {
    // The light's tween has no end of its own, so it has to be killed with the panel.
    for (auto& t : tweens_) t.Kill();
    // This runs on destruction rather than in each button, so every way of closing the panel
    // reaches it.
    if (winOrLose) winOrLose->ShowPurchaseTips();
}

bool UnlockPanel::CanPurChase(const pd::Weapon& weapon) {
    // Having exactly the price is enough.
    return tarnix::Player::instance().dollars() >= weapon.price();
}

void UnlockPanel::SetWeaponLevel(pd::WeaponGrade grade) {
    if (weaponLv) weaponLv->setSprite(GradeIcon(grade));
}

void UnlockPanel::OnShow(int32_t weaponId, const std::string& displayName) {
    tarnix::Player::instance().SetWeaponInStock(weaponId);
    // GoPurchaseAndEquip and OnClick look the weapon up by this id, so OnShow has to run before
    // either button is of use.
    currUnlockWeaponID = weaponId;
    const pd::Weapon* w = economy::WeaponDesign(weaponId);
    if (price) price->setText(w ? std::to_string(w->price()) : "");
    if (w) SetWeaponLevel(w->grade());
    // One of the two buttons shows, never both. An unknown weapon counts as not affordable, which
    // leaves the player the close button.
    const bool affordable = w && CanPurChase(*w);
    if (btnPurchase) btnPurchase->gameObject().SetActive(affordable);
    if (btnClose) btnClose->gameObject().SetActive(!affordable);
    if (gun && w)
        if (engine::Sprite* picture = LoadWeaponShowImg(*w)) gun->setSprite(picture);
    if (gunName) gunName->setText(displayName);
}

void UnlockPanel::BatchActive(const std::vector<int32_t>& ids) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ItemPath);
    // Without the blueprint or the content object nothing is listed, and the weapons are not put
    // in stock either, because each item does that itself.
    if (!bp || !content) return;
    for (int32_t id : ids) {
        const pd::Weapon* w = economy::WeaponDesign(id);
        // An id with no design is skipped and the rest of the batch goes on.
        if (!w) continue;
        engine::GameObject* g = engine::Instantiate(bp, &content->transform(), false);
        if (auto* item = g->GetComponent<UnlockItem>()) item->SetWeaponInfo(*w, this);
    }
}

void UnlockPanel::PopupAni(bool isBatch) {
    // The part to show is kept in a member, and the part not chosen is left as it is.
    mTrans = isBatch ? go_Batch : go_Single;
    TurnOut();
    if (!mTrans) return;
    mTrans->SetActive(true);
    engine::Ref<UnlockPanel> self(this);
    // What follows waits for the 0.3 second scaling to end: a batch then shows its scroll list,
    // and a single weapon gets its turning light. The Ref covers a panel destroyed before the
    // scaling is over.
    tweens_.push_back(engine::Tweens::Scale(mTrans->transform(), 1.0f, 0.3f).OnComplete([self, isBatch] {
        if (!self) return;
        if (isBatch) {
            if (self->scroll) self->scroll->SetActive(true);
        } else if (self->lightBG) {
            // The light behind the weapon turns for as long as the panel shows.
            self->tweens_.push_back(engine::Tweens::LocalRotateAxis(self->lightBG->transform(),
                                                                    engine::Axis::Z, 360, 5.0f,
                                                                    engine::RotateMode::FastBeyond360)
                                        .SetEase(engine::Ease::Linear)
                                        .SetLoops(-1));
        }
    }));
}

void UnlockPanel::RewardCurrency(int dollars, int diamonds) {
    Shown(go_Currency, true);
    TurnOut();
    // The amounts are handed over before the entry animation below is started, so it has them from
    // its first frame.
    ShowRewardCount(countDownSettle.get(), winOrLose.get(), dollars, diamonds);
    Shown(box, false);
    if (countDownSettle) countDownSettle->PalyEnterAni();
}

void UnlockPanel::GoPurchaseAndEquip() {
    const pd::Weapon* w = economy::WeaponDesign(currUnlockWeaponID);
    if (!w) return;
    economy::Grant grant;
    grant.weapons = {currUnlockWeaponID};
    // The weapon is granted and equipped in the same purchase, so the two cannot come apart
    // between separate calls.
    grant.equip = currUnlockWeaponID;
    economy::Cost cost;
    // The price is read again from the design at the click, not taken from the label.
    cost.dollars = w->price();
    // Any outcome but Done leaves the panel open and the weapon's mark unchanged, so the player
    // can try again or close it.
    if (economy::Purchase::Buy(cost, grant, economy::Purchase::ForWeapon) != economy::Outcome::Done) return;
    NewMark(*w, 1);
    // The result screen is told to set its currency again because the purchase has just spent
    // some.
    if (winOrLose) winOrLose->SetCurrency();
    engine::Destroy(&gameObject());
}

void UnlockPanel::OnClick() {
    // Closing without buying marks the weapon with -1, where a purchase marks it with 1.
    if (const pd::Weapon* w = economy::WeaponDesign(currUnlockWeaponID)) NewMark(*w, -1);
    engine::Destroy(&gameObject());
}

void UnlockPanel::GoShop() {
    screens::OpenPanel(ShopPath);
    engine::Transform* parent = transform().parent();
    // The object to remove sits two levels above this panel, and either level may be missing; then
    // the shop opens and nothing is destroyed.
    engine::Transform* above = parent ? parent->parent() : nullptr;
    if (above) engine::Destroy(&above->gameObject());
}

ENGINE_COMPONENT_TYPES(UnlockPanel) {
    engine::ComponentTypes::Define<UnlockPanel>("UnlockPanel")
        .Base<engine::Component>()
        .Field("gun", &UnlockPanel::gun)
        .Field("gunName", &UnlockPanel::gunName)
        .Field("lightBG", &UnlockPanel::lightBG)
        .Field("weaponLv", &UnlockPanel::weaponLv)
        .Field("price", &UnlockPanel::price)
        .Field("btnPurchase", &UnlockPanel::btnPurchase)
        .Field("btnClose", &UnlockPanel::btnClose)
        .Field("btnBatch", &UnlockPanel::btnBatch)
        .Field("btn_close", &UnlockPanel::btn_close)
        .Field("go_Single", &UnlockPanel::go_Single)
        .Field("go_Batch", &UnlockPanel::go_Batch)
        .Field("go_Currency", &UnlockPanel::go_Currency)
        .Field("scroll", &UnlockPanel::scroll)
        .Field("box", &UnlockPanel::box)
        .Field("content", &UnlockPanel::content)
        .Field("countDownSettle", &UnlockPanel::countDownSettle)
        .Field("winOrLose", &UnlockPanel::winOrLose);
}
