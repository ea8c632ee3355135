/*
 * Pages through newly unlocked weapons in a 3D carousel and lets the player buy, collect or leave
 * the one on show. Init stores the ids, wires the carousel and shows page 0; PlayEnterAni then
 * brings in the models, which the owner must have put in dicWeaponModel. From there each page
 * change runs through OnPageChanged, which updates text, model rotation, arrows and dots. The
 * button either closes the view or starts a purchase, depending on whether go_Arrow is visible. A
 * successful purchase opens a second panel, and closing that one destroys this view.
 */
#include "screens/WeaponUnlockInfo3D.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "match/BattleResultItem.h"
#include "match/BattleResultPanel.h"
#include "match/CountdownSettlement.h"
#include "match/WinOrLosePanel.h"
#include "merge/BattleResultPanelMerge.h"
#include "merge/CommentPanel.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/SignInPanel.h"
#include "merge/SpeedPanel.h"
#include "merge/UnlockPanel.h"
#include "screens/Panels.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"
#include "screens/UnlockShared.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace pd = tarnix::data;

using unlock::Spin;

namespace {
constexpr float kEnterScaleTime = 0.3f;
using game::ui::Shown;
}  // namespace

void WeaponUnlockInfo3D::Start() {
    // Listeners and delayed calls capture a Ref and test it before use, as they may run after the
    // component has been destroyed.
    engine::Ref<WeaponUnlockInfo3D> self(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([self] {
            if (self) self->OnClickButton();
        });
}

// Clears what other objects still hold from this view: the background, the unlock flag on the
// result panel and the page callback, which would otherwise stay set on the carousel.
void WeaponUnlockInfo3D::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    Shown(weaponBg, false);
    if (winorlose) winorlose->isUnlockWeapon = false;
    if (scrollView3D) scrollView3D->OnPageChange = nullptr;
}

void WeaponUnlockInfo3D::Init(std::vector<int32_t> ids, screens::ScrollView3DUtil* carousel) {
    weaponID = std::move(ids);
    tarnix::Player& p = tarnix::Player::instance();
    // The balance is read once here and again after a purchase. SetWeaponInfo works from these
    // copies, while the purchase itself is settled against the live balance.
    currCoins = p.dollars();
    currdiamons = p.diamonds();
    const int count = static_cast<int>(weaponID.size());
    scrollView3D = carousel;
    if (carousel) {
        engine::Ref<WeaponUnlockInfo3D> self(this);
        carousel->SetMaxIndex(count);
        carousel->OnPageChange = [self](int i) {
            if (self) self->OnPageChanged(i);
        };
        engine::Ref<screens::ScrollView3DUtil> c(carousel);
        if (btn_left)
            listeners_ += btn_left->onClick.AddListener([c] {
                if (c) c->MoveLeft();
            });
        if (btn_right)
            listeners_ += btn_right->onClick.AddListener([c] {
                if (c) c->MoveRight();
            });
    }
    points.clear();
    if (pointParent) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(PointPath);
        for (int i = 0; bp && i < count; ++i) {
            engine::GameObject* dot = engine::Instantiate(bp, &pointParent->transform(), false);
            dot->transform().setLocalScale({1, 1, 1});
            // Child 0 of a dot is its highlight, and only the first page's is on at the start.
            if (dot->transform().childCount() > 0)
                dot->transform().GetChild(0)->gameObject().SetActive(i == 0);
            points.emplace_back(dot);
        }
    }
    // With a single weapon the dots and arrows have no use and are hidden. Otherwise page 0 is the
    // left end, so the left arrow starts disabled.
    const bool several = count > 1;
    Shown(pointParent, several);
    if (btn_left) btn_left->gameObject().SetActive(several);
    if (btn_right) btn_right->gameObject().SetActive(several);
    Arrow(btn_left, btn_img_left, false);
    SetWeaponInfo(0);
}

void WeaponUnlockInfo3D::Arrow(const engine::Ref<engine::Button>& b, const engine::Ref<engine::Image>& img,
                               bool on) {
    if (b) b->setInteractable(on);
    if (img) img->setColor({1, 1, 1, on ? 1.0f : 0.3f});
}

// Waits for the entry clip, or not at all if it is missing, before the models appear. They go to
// scale zero first and only then become active, so none is seen at full size before it grows.
void WeaponUnlockInfo3D::PlayEnterAni() {
    float length = 0;
    if (ani && ani->GetClip(EnterClip)) {
        ani->Play(EnterClip);
        length = ani->GetClip(EnterClip)->length();
    }
    engine::Ref<WeaponUnlockInfo3D> self(this);
    tweens_.push_back(engine::Tweens::DelayedCall(length, [self] {
        if (!self) return;
        for (auto& [slot, model] : self->dicWeaponModel) {
            if (!model) continue;
            model->transform().setLocalScale({0, 0, 0});
            model->SetActive(true);
            self->tweens_.push_back(engine::Tweens::Scale(model->transform(), 1.0f, kEnterScaleTime)
                                        .SetEase(engine::Ease::Linear));
        }
        // Page 0 was shown without a page change, so no model is rotatable yet; this enables the
        // current one.
        if (auto it = self->dicWeaponModel.find(self->preWeaponIndex); it != self->dicWeaponModel.end())
            Spin(it->second, true);
    }));
}

// Shows the weapon at index and decides what the button will do. Ad weapons and those the held
// currency does not cover show the arrow, which turns the button into a way out; a price leads to
// buying. A bad index is logged and changes nothing.
void WeaponUnlockInfo3D::SetWeaponInfo(int index) {
    if (weaponID.empty() || index < 0 || index >= static_cast<int>(weaponID.size())) {
        engine::Debug::LogError("Unlock information error");
        return;
    }
    shownIndex = index;
    for (auto* g : {go_Arrow.get(), go_Price.get(), go_Ad.get()})
        if (g) g->SetActive(false);
    // currWeapon is what OnclickPurchase acts on, so it has to change together with the page.
    currWeapon = weaponID[static_cast<std::size_t>(index)];
    const pd::Weapon* w = economy::WeaponDesign(currWeapon);
    if (!w) return;
    if (weaponName) weaponName->setText(w->name());
    switch (w->currentcytype()) {
        case pd::RewardAdView:
            if (go_Arrow) go_Arrow->SetActive(true);
            if (go_Ad) go_Ad->SetActive(true);
            // Progress stops at the target: 12 views for a price of 10 read 10/10.
            if (ad_text)
                ad_text->setText(fmt::format(
                    "{0}/{1}", std::min(tarnix::Player::instance().rewardAdViews(), w->price()), w->price()));
            break;
        case pd::Dollar:
        case pd::Diamond: {
            const bool dollars = w->currentcytype() == pd::Dollar;
            const int32_t held = dollars ? currCoins : currdiamons;
            if (w->price() < held) {
                if (go_Price) go_Price->SetActive(true);
                if (currencyImg && (dollars ? coins : diamonds))
                    currencyImg->setSprite((dollars ? coins : diamonds).get());
                if (price) price->setText(std::to_string(w->price()));
            } else if (go_Arrow) {
                go_Arrow->SetActive(true);
            }
            break;
        }
        // Any other currency shows no arrow and no price, and a click then collects the weapon as
        // a gift.
        default:
            break;
    }
    if (currencyImg) currencyImg->SetNativeSize();
    screens::Trace(fmt::format("unlock: on show weapon {} {}", w->id(), w->name()));
}

// The right arrow is compared with the last index, so for four weapons it is disabled on page 3.
void WeaponUnlockInfo3D::OnPageChanged(int index) {
    SetWeaponInfo(index);
    SetWeaponRotate(index);
    Arrow(btn_left, btn_img_left, index != 0);
    Arrow(btn_right, btn_img_right, index != static_cast<int>(weaponID.size()) - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto& dot = points[i];
        if (dot && dot->transform().childCount() > 0)
            dot->transform().GetChild(0)->gameObject().SetActive(static_cast<int>(i) == index);
    }
}

// The old model is stopped and straightened before the new one becomes rotatable. When both are
// the same page, it ends up straightened and rotatable. Slots without a model are passed over.
void WeaponUnlockInfo3D::SetWeaponRotate(int index) {
    if (auto it = dicWeaponModel.find(preWeaponIndex); it != dicWeaponModel.end() && it->second) {
        Spin(it->second, false);
        it->second->transform().setLocalRotation(engine::Quaternion::identity());
    }
    if (auto it = dicWeaponModel.find(index); it != dicWeaponModel.end()) Spin(it->second, true);
    preWeaponIndex = index;
}

// Leaving destroys the parent object if there is one, so the frame around this view does not stay
// behind.
void WeaponUnlockInfo3D::OnClickButton() {
    if (go_Arrow && go_Arrow->activeSelf()) {
        if (engine::Transform* parent = transform().parent())
            engine::Destroy(&parent->gameObject());
        else
            engine::Destroy(&gameObject());
        return;
    }
    OnclickPurchase();
}

// Gives true only when the outcome is Done. Ad weapons cannot be obtained this way, dollar and
// diamond weapons are paid for, and the rest are given.
bool WeaponUnlockInfo3D::OnclickPurchase() {
    const pd::Weapon* w = economy::WeaponDesign(currWeapon);
    if (!w || w->currentcytype() == pd::RewardAdView) return false;
    const bool priced = w->currentcytype() == pd::Dollar || w->currentcytype() == pd::Diamond;
    // The price comes off what the player holds now: anything credited since the view opened stays. A weapon
    // in no currency here is the level's gift.
    economy::Grant grant;
    grant.weapons = {currWeapon};
    const economy::Outcome o = priced
                                   ? economy::Purchase::Buy(economy::Cost::Of(w->currentcytype(), w->price()),
                                                            grant, economy::Purchase::ForWeapon)
                                   : economy::Purchase::Give(grant, ForReward);
    screens::Trace(fmt::format("unlock: weapon {} {}", currWeapon, economy::OutcomeName(o)));
    if (o != economy::Outcome::Done) return false;
    tarnix::Player& p = tarnix::Player::instance();
    // The balance copies are renewed before the page is redrawn from them. onOwned then runs
    // before the success panel opens, so the owner hears of the weapon first.
    currCoins = p.dollars();
    currdiamons = p.diamonds();
    SetWeaponInfo(shownIndex);
    if (onOwned) onOwned();
    OnPurchaseSuccess(currWeapon);
    if (winorlose) winorlose->SetCurrency();
    return true;
}

// Hides the result panel's scroll view while the success panel is up. Its onClose restores the
// scroll view first and then destroys this view, since the restoring goes through this view's
// winorlose.
void WeaponUnlockInfo3D::OnPurchaseSuccess(int32_t weapon) {
    engine::Ref<WeaponUnlockInfo3D> self(this);
    if (engine::GameObject* g = screens::OpenPanel(GainPath)) {
        if (auto* got = g->GetComponentInChildren<economy::PurchaseSuccess>(true)) {
            got->OnShow(weapon);
            got->isWinPanel = true;
            // The weapon-got screen closes the unlock view with it.
            got->onClose = [self] {
                if (!self) return;
                self->OnPurchaseClose();
                engine::Transform* parent = self->transform().parent();
                engine::Destroy(parent ? &parent->gameObject() : &self->gameObject());
            };
        }
    }
    if (winorlose) winorlose->SetScrollViewActive(false);
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weapon);
}

void WeaponUnlockInfo3D::OnPurchaseClose() {
    if (winorlose) winorlose->SetScrollViewActive(true);
}

// Sets the flag that OnDestroy clears, so the result panel sees it only while the view exists.
void WeaponUnlockInfo3D::OnUnlockWeapon() {
    if (winorlose) winorlose->isUnlockWeapon = true;
}

// Registers the members under their names for the engine. Paging state such as shownIndex and
// preWeaponIndex is left out, because it is set while the view runs.
ENGINE_COMPONENT_TYPES(WeaponUnlockInfo3D) {
    engine::ComponentTypes::Define<WeaponUnlockInfo3D>("WeaponUnlockInfo3D")
        .Base<engine::Component>()
        .Field("weaponName", &WeaponUnlockInfo3D::weaponName)
        .Field("price", &WeaponUnlockInfo3D::price)
        .Field("ad_text", &WeaponUnlockInfo3D::ad_text)
        .Field("go_Arrow", &WeaponUnlockInfo3D::go_Arrow)
        .Field("go_Price", &WeaponUnlockInfo3D::go_Price)
        .Field("go_Ad", &WeaponUnlockInfo3D::go_Ad)
        .Field("pointParent", &WeaponUnlockInfo3D::pointParent)
        .Field("currencyImg", &WeaponUnlockInfo3D::currencyImg)
        .Field("btnPurchase", &WeaponUnlockInfo3D::btnPurchase)
        .Field("btn_left", &WeaponUnlockInfo3D::btn_left)
        .Field("btn_right", &WeaponUnlockInfo3D::btn_right)
        .Field("btn_img_left", &WeaponUnlockInfo3D::btn_img_left)
        .Field("btn_img_right", &WeaponUnlockInfo3D::btn_img_right)
        .Field("weaponBg", &WeaponUnlockInfo3D::weaponBg)
        .Field("ani", &WeaponUnlockInfo3D::ani);
}
