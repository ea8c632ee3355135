/*
 * Runs the screens that present what a level unlocks: a strip of milestone levels, a 3D weapon
 * carousel, and a flat panel for one weapon, several weapons or a currency reward. For the
 * carousel, BatchActive of UnlockPanel3D has to run before PopupAni: the first builds the models
 * and hands the ids to WeaponUnlockInfo3D, the second starts paging and the entry animation.
 * Weapons go into the player's stock as they are presented, before any purchase. Purchases go
 * through economy::Purchase, and the screens change their own state only once it reports Done. The
 * result panel behind them, winOrLose, is told about currency changes and about the panels
 * closing.
 */
#include "screens/UnlockScreens.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/Purchase.h"
#include "economy/WeaponPanels.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "match/ResultPanels.h"
#include "match/Settlements.h"
#include "merge/MergePanels.h"
#include "screens/Panels.h"
#include "screens/ScrollLists.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace pd = tarnix::data;

// UnlockProgressInfo

UnlockProgressInfo::Milestones UnlockProgressInfo::MilestonesOf(int level) {
    // Levels up to 20 are grouped in blocks of 10, later ones in blocks of 20, and each block has
    // three fixed milestones. Blocks start at 1, 11, 21, 41 and so on, so the last level of a
    // block has remainder 0 and needs its own branch to stay in the block it ends. Level 7 gives
    // milestones 3, 6, 9 and fill 42; level 25 gives 26, 31, 36 and fill 28.
    Milestones m;
    const bool small = level <= 20;
    const int block = small ? 10 : 20;
    const int r = level % block;
    if (r != 0) {
        // s is the level just before the block: for level 14, r is 4 and s is 10, which gives 13,
        // 16 and 19.
        const int s = level - r;
        m.levels =
            small ? std::array<int, 3>{s + 3, s + 6, s + 9} : std::array<int, 3>{s + 6, s + 11, s + 16};
        // Fill is 0 on the first level of a block and grows by 7 with each level: 0 at level 11,
        // 21 at level 14.
        m.fill = 7 * r - 7;
    } else {
        // These offsets land on the milestones the rest of the block gets: level 10 gives 3, 6, 9
        // and level 40 gives 26, 31, 36. Change both branches together, or the strip would switch
        // milestones on the block's last level.
        m.levels = small ? std::array<int, 3>{level - 7, level - 4, level - 1}
                         : std::array<int, 3>{level - 14, level - 9, level - 4};
        // The same formula with r taken as the full block: 7 * 10 - 7 is 63 and 7 * 20 - 7 is 133.
        m.fill = small ? 63 : 133;
    }
    return m;
}

// The band edges match block edges of MilestonesOf: 10 is band 0, 11 is band 1, 40 is band 2, and
// everything from 61 up shares band 4. The result indexes spritLock and spritOpen, so the order of
// those lists has to follow it.
int UnlockProgressInfo::BandOf(int l) {
    return l <= 10 ? 0 : l <= 20 ? 1 : l <= 40 ? 2 : l <= 60 ? 3 : 4;
}

// Refreshes the whole strip for level l. The fill is only handed back, so applying it is up to the
// caller.
int UnlockProgressInfo::SetButtonInfo(int l) {
    SetImage(l);
    level = l;
    const Milestones m = MilestonesOf(l);
    // The treasure box replaces the weapon cover from level 81 on; level 80 still shows the cover.
    // The objects are switched before PlayAni, so the idle clip starts on the one that is visible.
    const bool box = l >= 81;
    if (goCover) goCover->SetActive(!box);
    if (goBox) goBox->SetActive(box);
    PlayAni(box ? TreasureBoxAni::BoxIdle : TreasureBoxAni::CoverIdle);
    // The slots pair with m.levels by position, lowest milestone first. A slot that is not
    // assigned is skipped without shifting the others.
    UnlockLevelInfo* infos[] = {level_1.get(), level_2.get(), level_3.get()};
    for (int i = 0; i < 3; ++i)
        if (infos[i]) infos[i]->OnSetBtnInfo(m.levels[static_cast<std::size_t>(i)]);
    return m.fill;
}

void UnlockProgressInfo::SetImage(int l) {
    SetSprite(BandOf(l));
}

void UnlockProgressInfo::SetSprite(int band) {
    // A band outside the list, or an empty entry in it, gives null, and the image then keeps the
    // sprite it has.
    auto at = [band](const std::vector<engine::Ref<engine::Sprite>>& v) {
        return band >= 0 && band < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(band)].get()
                                                              : nullptr;
    };
    if (gunLock && at(spritLock)) gunLock->setSprite(at(spritLock));
    if (gunOpen && at(spritOpen)) gunOpen->setSprite(at(spritOpen));
}

// Plays the clip for the given state and passes on its length, so a caller can wait for an opening
// to finish. Box clips live on boxAni and cover clips on coverAni; a missing animation or clip
// gives 0, which means no wait.
float UnlockProgressInfo::PlayAni(TreasureBoxAni type) {
    switch (type) {
        case TreasureBoxAni::BoxIdle:
            return OnPlayAnimation(boxAni.get(), "BoxIdleAni");
        case TreasureBoxAni::BoxOpen:
            return OnPlayAnimation(boxAni.get(), "BoxOpenAni");
        case TreasureBoxAni::CoverIdle:
            return OnPlayAnimation(coverAni.get(), "CoverIdleAni");
        case TreasureBoxAni::CoverOpen:
            return OnPlayAnimation(coverAni.get(), "CoverOpenAni");
    }
    return 0;
}

float UnlockProgressInfo::OnPlayAnimation(engine::Animation* animation, const std::string& clip) {
    if (!animation || !animation->GetClip(clip)) return 0;
    // A clip still running is stopped first, so that an idle loop does not go on beside the
    // opening clip.
    if (animation->isPlaying()) animation->Stop();
    animation->Play(clip);
    auto* state = (*animation)[clip];
    return state ? state->length() : 0;
}

// UnlockLevelInfo

void UnlockLevelInfo::OnSetBtnInfo(int l) {
    // A milestone above currMaxLevel hides its whole slot. The slots are reused from level to
    // level, so the other path has to switch the object on again after an earlier call hid it.
    if (l > currMaxLevel) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    auto* record = tarnix::DataServiceCfgs::challengeDataCfgs().Find(l);
    // A level without a configuration record counts as a common one, so its slot still shows a
    // button.
    const bool isBox =
        record && *record && (*record)->ConstraintType == static_cast<Zt::Protobuf::Enum_ConstraintType>(1);
    if (box_btn) box_btn->SetActive(isBox);
    if (common_btn) common_btn->SetActive(!isBox);
    SetBtnInfo(l, !isBox);
}

void UnlockLevelInfo::SetBtnInfo(int l, bool isCommon) {
    const std::string n = std::to_string(l);
    // All the labels get the number, since box or common and open or closed only decide which of
    // them is visible.
    for (auto* t : {text_common.get(), text_box_open.get(), text_box_close.get()})
        if (t) t->setText(n);
    // A level equal to the saved maxLevel counts as passed: with maxLevel 9, milestone 9 gets the
    // pass sprite and 13 the later one.
    const bool later = l > morlen::SaveManager::Instance()->playerConfig.maxLevel;
    if (isCommon) {
        if (btn_common && (later ? btn_later : btn_pass))
            btn_common->setSprite((later ? btn_later : btn_pass).get());
    } else {
        if (btn_box && (later ? box_later : box_pass))
            btn_box->setSprite((later ? box_later : box_pass).get());
        // The box has one label for each state, and exactly one of them is left on. They must be
        // switched as a pair, or the number would show twice or not at all.
        if (text_box_close) text_box_close->gameObject().SetActive(later);
        if (text_box_open) text_box_open->gameObject().SetActive(!later);
    }
}

// WeaponUnlockInfo3D

namespace {
constexpr float kEnterScaleTime = 0.3f;
using game::ui::Shown;
// Turns touch rotation of one model on or off. Null models and models without a TouchHelp are
// passed over, so callers need not check what the carousel slot holds.
void Spin(const engine::Ref<engine::GameObject>& model, bool on) {
    if (!model) return;
    if (auto* touch = model->GetComponentInChildren<TouchHelp>(true)) touch->canRotate = on;
}
void TurnOut() {
    Zt::Sound::SoundManager::Instance()->Play("UI_TURN_OUT", 2, false, 1);
}
// Shows the count panel with a level reward's currencies for the result panel; none without the panel.
CountdownSettlement* ShowRewardCount(CountdownSettlement* s, engine::Component* winOrLose, int dollars,
                                     int diamonds) {
    // The fields are filled before the caller starts the count animation, and the panel is handed
    // back so that the caller can still attach a callback in between.
    if (!s) return nullptr;
    s->gameObject().SetActive(true);
    s->isWinPanel = true;
    s->isReward = true;
    s->winOrLose = winOrLose;
    s->dollars = dollars;
    s->diamonds = diamonds;
    return s;
}
}  // namespace

void WeaponUnlockInfo3D::Start() {
    // The listener holds a Ref instead of a bare this, and tests it on each click, because the
    // button's event could fire after this component is gone.
    engine::Ref<WeaponUnlockInfo3D> self(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([self] {
            if (self) self->OnClickButton();
        });
}

// Undoes what the view set up outside itself: the weapon background, the unlock flag on the result
// panel and the carousel's page callback. The tweens are killed first, since their steps work on
// the models this view lists.
void WeaponUnlockInfo3D::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    Shown(weaponBg, false);
    if (winorlose) winorlose->isUnlockWeapon = false;
    if (scrollView3D) scrollView3D->OnPageChange = nullptr;
}

// Prepares the view for a set of weapons and shows the first one. It only reads models through
// dicWeaponModel and does not create them, so they have to be in place before PlayEnterAni.
void WeaponUnlockInfo3D::Init(std::vector<int32_t> ids, screens::ScrollView3DUtil* carousel) {
    weaponID = std::move(ids);
    tarnix::Player& p = tarnix::Player::instance();
    // This is a snapshot of the balance. SetWeaponInfo picks the price or the arrow from it, and
    // it is renewed only after a purchase made here.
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
        // The arrow listeners guard the carousel itself, not this view, as the carousel is a
        // separate object that can be destroyed on its own.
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
            // The first child of a dot is its lit state, so only the dot of page 0 starts lit.
            // OnPageChanged moves the light afterwards.
            if (dot->transform().childCount() > 0)
                dot->transform().GetChild(0)->gameObject().SetActive(i == 0);
            points.emplace_back(dot);
        }
    }
    // One weapon leaves nothing to page through, so the dots and both arrows disappear. With
    // several, the left arrow starts disabled because page 0 has no neighbour on that side.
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

// Plays the entry clip, then lets the models grow from zero to full size. Without the clip the
// length stays 0 and the models follow with no delay.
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
            // The scale is set to zero before the model is activated, otherwise it would flash at
            // full size before the tween takes over.
            model->transform().setLocalScale({0, 0, 0});
            model->SetActive(true);
            // Tweens started inside the callback join the same list, so OnDestroy stops them as
            // well.
            self->tweens_.push_back(engine::Tweens::Scale(model->transform(), 1.0f, kEnterScaleTime)
                                        .SetEase(engine::Ease::Linear));
        }
        // Init shows page 0 without going through SetWeaponRotate, so touch rotation for the
        // starting model has to be switched on here.
        if (auto it = self->dicWeaponModel.find(self->preWeaponIndex); it != self->dicWeaponModel.end())
            Spin(it->second, true);
    }));
}

// Fills the text and the button area for one page. What it leaves visible also steers the button:
// with go_Arrow on, OnClickButton closes the view, otherwise it tries to buy. An index out of
// range is logged and leaves the current page untouched.
void WeaponUnlockInfo3D::SetWeaponInfo(int index) {
    if (weaponID.empty() || index < 0 || index >= static_cast<int>(weaponID.size())) {
        engine::Debug::LogError("Unlock information error");
        return;
    }
    shownIndex = index;
    // All three groups are hidden first, so the branches below only need to switch on what applies
    // and nothing stays over from the previous page.
    for (auto* g : {go_Arrow.get(), go_Price.get(), go_Ad.get()})
        if (g) g->SetActive(false);
    currWeapon = weaponID[static_cast<std::size_t>(index)];
    const pd::Weapon* w = economy::WeaponDesign(currWeapon);
    if (!w) return;
    if (weaponName) weaponName->setText(w->name());
    switch (w->currentcytype()) {
        case pd::RewardAdView:
            if (go_Arrow) go_Arrow->SetActive(true);
            if (go_Ad) go_Ad->SetActive(true);
            // The count is capped at the price, so 7 views for a price of 5 read 5/5, while 3
            // views read 3/5.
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
        // A weapon in any other currency shows neither price nor arrow. With the arrow off, a
        // click reaches OnclickPurchase, which hands the weapon over as a gift.
        default:
            break;
    }
    if (currencyImg) currencyImg->SetNativeSize();
    screens::Trace(fmt::format("unlock: on show weapon {} {}", w->id(), w->name()));
}

// Runs on each page change of the carousel and brings text, model, arrows and dots in line with
// it. With three weapons, page 0 disables the left arrow, page 2 the right one, and page 1 leaves
// both enabled.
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

// Keeps touch rotation on one model at a time. The model being left is stopped and turned back to
// its starting pose, so it faces the player again on return. preWeaponIndex is updated last
// because the first step still needs the old value.
void WeaponUnlockInfo3D::SetWeaponRotate(int index) {
    if (auto it = dicWeaponModel.find(preWeaponIndex); it != dicWeaponModel.end() && it->second) {
        Spin(it->second, false);
        it->second->transform().setLocalRotation(engine::Quaternion::identity());
    }
    if (auto it = dicWeaponModel.find(index); it != dicWeaponModel.end()) Spin(it->second, true);
    preWeaponIndex = index;
}

// One button serves two purposes, and the visible arrow decides which. The parent is destroyed
// when there is one, because the view sits inside a larger object that has to go with it.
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

// Buys or grants the weapon on show; true means the player now has it. Weapons earned by watching
// ads are refused here, and any outcome other than Done leaves the view as it was.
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
    // The snapshot has to be renewed before SetWeaponInfo, which compares prices with it;
    // otherwise the page would be judged by the balance from before the purchase.
    currCoins = p.dollars();
    currdiamons = p.diamonds();
    SetWeaponInfo(shownIndex);
    if (onOwned) onOwned();
    OnPurchaseSuccess(currWeapon);
    if (winorlose) winorlose->SetCurrency();
    return true;
}

// Opens the weapon-got screen over the unlock view, hides the result panel's scroll view meanwhile
// and logs the purchase. OnPurchaseClose brings the scroll view back.
void WeaponUnlockInfo3D::OnPurchaseSuccess(int32_t weapon) {
    engine::Ref<WeaponUnlockInfo3D> self(this);
    if (engine::GameObject* g = screens::OpenPanel(GainPath)) {
        if (auto* got = g->GetComponentInChildren<economy::PurchaseSuccess>(true)) {
            got->OnShow(weapon);
            got->isWinPanel = true;
            // The weapon-got screen closes the unlock view with it.
            got->onClose = [self] {
                if (!self) return;
                // The scroll view is restored before the destroy call, while this view and its
                // winorlose are still there to do it.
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

void WeaponUnlockInfo3D::OnUnlockWeapon() {
    if (winorlose) winorlose->isUnlockWeapon = true;
}

// UnlockPanel3D

void UnlockPanel3D::SetWeaponState(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        const pd::Weapon* w = economy::WeaponDesign(id);
        if (!w) continue;
        engine::PlayerPrefs::SetInt(w->name(), -1);
        tarnix::Player::instance().SetWeaponInStock(id);
    }
}

// Models are found by id: weapon 12 loads ModelPath followed by 12. Null means there is no such
// model, and the caller has to check for it.
engine::GameObject* UnlockPanel3D::CreatWeapons(int32_t id) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ModelPath + std::to_string(id));
    return bp ? engine::Instantiate(bp) : nullptr;
}

// Builds the carousel and its models for a batch of weapons, all still hidden. The ids are parked
// in weaponUnlockInfo, where PopupAni picks them up for Init.
void UnlockPanel3D::BatchActive(const std::vector<int32_t>& ids) {
    if (weaponUnlockInfo) {
        weaponUnlockInfo->weaponID = ids;
        weaponUnlockInfo->winorlose = winOrLose;
    }
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(CarouselPath)) {
        engine::GameObject* row = engine::Instantiate(bp);
        scrollView3D = row->GetComponent<screens::ScrollView3DUtil>();
        // A page step has to be as wide as the gap between models, so both come from
        // clearanceDistance.
        if (scrollView3D) scrollView3D->SingleItemWidth = clearanceDistance;
    }
    if (winOrLose) winOrLose->isUnlockWeapon = true;
    SetWeaponState(ids);
    for (int32_t id : ids) {
        engine::GameObject* model = CreatWeapons(id);
        if (!model) {
            engine::Debug::Log("can not found weapon model");
            continue;
        }
        // The slot number is the count of models stored so far, read before the insertion. With
        // clearanceDistance 4, the first three models sit at x 0, 4 and 8.
        const int k = weaponUnlockInfo ? static_cast<int>(weaponUnlockInfo->dicWeaponModel.size()) : 0;
        if (weaponUnlockInfo) weaponUnlockInfo->dicWeaponModel[k] = model;
        model->SetActive(false);
        Spin(model, false);
        // The model is parented before its local position is set, so that the spacing is measured
        // from the carousel and moves with it.
        if (scrollView3D) model->transform().SetParent(&scrollView3D->transform(), false);
        model->transform().setLocalPosition({clearanceDistance * static_cast<float>(k), 0, 0});
        model->transform().setLocalRotation(engine::Quaternion::identity());
    }
}

// Needs BatchActive first, which supplies the ids and the carousel. The ids are passed by value,
// so Init can move them back into the same member. The view is activated before PlayEnterAni, so
// the entry clip plays on an active object.
void UnlockPanel3D::PopupAni() {
    if (!weaponUnlockInfo) return;
    weaponUnlockInfo->Init(weaponUnlockInfo->weaponID, scrollView3D.get());
    TurnOut();
    weaponUnlockInfo->gameObject().SetActive(true);
    weaponUnlockInfo->PlayEnterAni();
}

void UnlockPanel3D::RewardCurrency(int dollars, int diamonds, std::function<void()> onPaid) {
    Shown(go_Currency, true);
    TurnOut();
    // onPaid is attached only when there is a count panel to hold it, and before the count
    // animation starts, so the callback is in place when counting begins.
    if (CountdownSettlement* s = ShowRewardCount(countDownSettle.get(), winOrLose.get(), dollars, diamonds))
        s->onPaid = std::move(onPaid);
    Shown(box, false);
    if (countDownSettle) countDownSettle->PalyEnterAni();
}

// The carousel is created without a parent, so hiding this panel does not hide it and it needs its
// own switch.
void UnlockPanel3D::SetscrollView3DActive(bool on) {
    if (scrollView3D) scrollView3D->gameObject().SetActive(on);
}

// The models and the carousel live outside this panel's hierarchy and would stay in the scene, so
// they are destroyed by hand. The result panel is told last.
void UnlockPanel3D::OnDestroy() {
    if (weaponUnlockInfo)
        for (auto& [slot, model] : weaponUnlockInfo->dicWeaponModel)
            if (model) engine::Destroy(model.get());
    if (scrollView3D) engine::Destroy(&scrollView3D->gameObject());
    if (winOrLose) winOrLose->ShowPurchaseTips();
}

// UnlockPanel

namespace {
void NewMark(const pd::Weapon& w, int mark) {
    engine::PlayerPrefs::SetInt(w.name(), mark);
}
// Native size follows the new sprite, so pictures of different dimensions are not stretched into
// the old frame. A null sprite leaves the image unchanged.
void Sized(const engine::Ref<engine::Image>& img, engine::Sprite* sprite) {
    if (!img || !sprite) return;
    img->setSprite(sprite);
    img->SetNativeSize();
}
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

// The grade name is the file name, so grade SS loads SS under GradePath. GradeName and the
// resource names have to stay in step.
engine::Sprite* UnlockPanel::GradeIcon(pd::WeaponGrade grade) {
    return engine::Resources::Load<engine::Sprite>(fmt::format("{0}/{1}", GradePath, GradeName(grade)));
}

engine::Sprite* UnlockPanel::LoadWeaponShowImg(const pd::Weapon& weapon) {
    return engine::Resources::Load<engine::Sprite>(PicturePath + std::to_string(weapon.id()));
}

void UnlockPanel::Start() {
    engine::Ref<UnlockPanel> self(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([self] {
            if (self) self->GoPurchaseAndEquip();
        });
    // btnClose declines a single weapon and goes through OnClick, which records the mark. btnBatch
    // and btn_close below just destroy the panel, because batch items write their marks when they
    // are filled in.
    if (btnClose)
        listeners_ += btnClose->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    for (const auto& b : {btnBatch, btn_close})
        if (b)
            listeners_ += b->onClick.AddListener([self] {
                if (self) engine::Destroy(&self->gameObject());
            });
}

void UnlockPanel::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    if (winOrLose) winOrLose->ShowPurchaseTips();
}

// Having exactly the price is enough. Dollars are compared because GoPurchaseAndEquip charges the
// price in dollars.
bool UnlockPanel::CanPurChase(const pd::Weapon& weapon) {
    return tarnix::Player::instance().dollars() >= weapon.price();
}

void UnlockPanel::SetWeaponLevel(pd::WeaponGrade grade) {
    if (weaponLv) weaponLv->setSprite(GradeIcon(grade));
}

// Shows a single weapon. The id is kept for the button handlers, which look the design up again on
// a click.
void UnlockPanel::OnShow(int32_t weaponId, const std::string& displayName) {
    tarnix::Player::instance().SetWeaponInStock(weaponId);
    currUnlockWeaponID = weaponId;
    const pd::Weapon* w = economy::WeaponDesign(weaponId);
    if (price) price->setText(w ? std::to_string(w->price()) : "");
    if (w) SetWeaponLevel(w->grade());
    // Exactly one of the two buttons is shown. A weapon without a design counts as not affordable,
    // so the player can still close the panel.
    const bool affordable = w && CanPurChase(*w);
    if (btnPurchase) btnPurchase->gameObject().SetActive(affordable);
    if (btnClose) btnClose->gameObject().SetActive(!affordable);
    if (gun && w)
        if (engine::Sprite* picture = LoadWeaponShowImg(*w)) gun->setSprite(picture);
    if (gunName) gunName->setText(displayName);
}

// Adds one row per known weapon under content. Each row also puts its weapon in stock, so ids
// without a design get neither a row nor a stock entry.
void UnlockPanel::BatchActive(const std::vector<int32_t>& ids) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ItemPath);
    if (!bp || !content) return;
    for (int32_t id : ids) {
        const pd::Weapon* w = economy::WeaponDesign(id);
        if (!w) continue;
        engine::GameObject* g = engine::Instantiate(bp, &content->transform(), false);
        if (auto* item = g->GetComponent<UnlockItem>()) item->SetWeaponInfo(*w, this);
    }
}

// Scales the single or the batch layout up to full size. What follows waits for the end of that
// tween: the list becomes visible for a batch, the light starts turning for a single weapon.
void UnlockPanel::PopupAni(bool isBatch) {
    mTrans = isBatch ? go_Batch : go_Single;
    TurnOut();
    if (!mTrans) return;
    mTrans->SetActive(true);
    engine::Ref<UnlockPanel> self(this);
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
    ShowRewardCount(countDownSettle.get(), winOrLose.get(), dollars, diamonds);
    Shown(box, false);
    if (countDownSettle) countDownSettle->PalyEnterAni();
}

// Buys the shown weapon for dollars and equips it in the same grant. A purchase that does not go
// through leaves the panel open and the mark unchanged. After Done the mark becomes 1, the result
// panel redraws its currency and this panel closes.
void UnlockPanel::GoPurchaseAndEquip() {
    const pd::Weapon* w = economy::WeaponDesign(currUnlockWeaponID);
    if (!w) return;
    economy::Grant grant;
    grant.weapons = {currUnlockWeaponID};
    grant.equip = currUnlockWeaponID;
    economy::Cost cost;
    cost.dollars = w->price();
    if (economy::Purchase::Buy(cost, grant, economy::Purchase::ForWeapon) != economy::Outcome::Done) return;
    NewMark(*w, 1);
    if (winOrLose) winOrLose->SetCurrency();
    engine::Destroy(&gameObject());
}

// Declining writes -1, the same mark batch weapons get, and closes the panel without buying.
void UnlockPanel::OnClick() {
    if (const pd::Weapon* w = economy::WeaponDesign(currUnlockWeaponID)) NewMark(*w, -1);
    engine::Destroy(&gameObject());
}

// The shop is opened before the object two levels up is destroyed, which takes this panel with it.
// Without a grandparent nothing is closed and the shop opens on top.
void UnlockPanel::GoShop() {
    screens::OpenPanel(ShopPath);
    engine::Transform* parent = transform().parent();
    engine::Transform* above = parent ? parent->parent() : nullptr;
    if (above) engine::Destroy(&above->gameObject());
}

// UnlockItem

void UnlockItem::SetWeaponLevel(pd::WeaponGrade grade) {
    Sized(weaponLevel, UnlockPanel::GradeIcon(grade));
}

// Fills one batch row. A missing picture is only logged, and the name, grade, mark and stock entry
// are still set.
void UnlockItem::SetWeaponInfo(const pd::Weapon& weapon, UnlockPanel*) {
    if (engine::Sprite* picture = UnlockPanel::LoadWeaponShowImg(weapon))
        Sized(gun, picture);
    else
        engine::Debug::Log(">>>>>>>>>>>>当前武器解锁图缺失");
    if (weaponName) weaponName->setText(weapon.name());
    SetWeaponLevel(weapon.grade());
    NewMark(weapon, -1);
    tarnix::Player::instance().SetWeaponInStock(weapon.id());
}

// Ties member names to member pointers for the engine's component types. State that is built at
// run time, such as dicWeaponModel, points or mTrans, is left out. A renamed member needs its
// string checked too, as the compiler sees only the pointer.
ENGINE_COMPONENT_TYPES(UnlockScreens) {
    engine::ComponentTypes::Define<UnlockLevelInfo>("UnlockLevelInfo")
        .Base<engine::Component>()
        .Field("btn_common", &UnlockLevelInfo::btn_common)
        .Field("btn_box", &UnlockLevelInfo::btn_box)
        .Field("common_btn", &UnlockLevelInfo::common_btn)
        .Field("box_btn", &UnlockLevelInfo::box_btn)
        .Field("text_common", &UnlockLevelInfo::text_common)
        .Field("text_box_open", &UnlockLevelInfo::text_box_open)
        .Field("text_box_close", &UnlockLevelInfo::text_box_close)
        .Field("currMaxLevel", &UnlockLevelInfo::currMaxLevel);
    engine::ComponentTypes::Define<UnlockProgressInfo>("UnlockProgressInfo")
        .Base<engine::Component>()
        .Field("level_1", &UnlockProgressInfo::level_1)
        .Field("level_2", &UnlockProgressInfo::level_2)
        .Field("level_3", &UnlockProgressInfo::level_3)
        .Field("goBox", &UnlockProgressInfo::goBox)
        .Field("goCover", &UnlockProgressInfo::goCover)
        .Field("gunLock", &UnlockProgressInfo::gunLock)
        .Field("gunOpen", &UnlockProgressInfo::gunOpen)
        .Field("boxAni", &UnlockProgressInfo::boxAni)
        .Field("coverAni", &UnlockProgressInfo::coverAni);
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
    engine::ComponentTypes::Define<UnlockPanel3D>("UnlockPanel3D")
        .Base<engine::Component>()
        .Field("go_Currency", &UnlockPanel3D::go_Currency)
        .Field("box", &UnlockPanel3D::box)
        .Field("countDownSettle", &UnlockPanel3D::countDownSettle)
        .Field("winOrLose", &UnlockPanel3D::winOrLose)
        .Field("clearanceDistance", &UnlockPanel3D::clearanceDistance)
        .Field("weaponUnlockInfo", &UnlockPanel3D::weaponUnlockInfo);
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
    engine::ComponentTypes::Define<UnlockItem>("UnlockItem")
        .Base<engine::Component>()
        .Field("gun", &UnlockItem::gun)
        .Field("weaponName", &UnlockItem::weaponName)
        .Field("weaponLevel", &UnlockItem::weaponLevel);
}
