/*
 * Runs the reward box from its entry clip to the next level. Start draws the prizes into Datas and
 * builds the cards in ItemList; both share one index, where 0 is the free prize and the rest are
 * the ad prizes. The box then opens, the free card flies out, and its landing pays it and shows
 * the buttons. A rewarded ad opens the box again for the other cards. Payouts hand MaxRewardWeapon
 * to prizes::Pay, and the weapons listed there are offered for purchase one after another.
 */
#include "economy/RewardBoxViwe.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "ProxyView.h"
#include "data/Player.h"
#include "economy/EconomyHooks.h"
#include "economy/Prizes.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/RewardedAd.h"
#include "economy/ScreenEffects.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using namespace proxy_view;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
using game::ui::PlaySound;
using game::ui::Say;
using game::ui::Shown;
}  // namespace

void RewardBoxViwe::Start() {
    tarnix::PmzExt::LogRewardBoxOpen(tarnix::Pmz::instance());
    fx::UseShopCamera(*this);
    if (BtnNext) fx::EditionLabel(&BtnNext->gameObject());
    const auto param = Proxy().param;
    // Must be set before InitRewardItem, which picks the prizes by it. It needs both values to
    // match: field 5 with maxlevel 5 counts, field 5 with maxlevel 7 does not.
    IsLevel5or10 = (param.choosenFieldID == 10 && Proxy().maxlevel == 10) ||
                   (param.choosenFieldID == 5 && Proxy().maxlevel == 5);
    Shown(BtnLoading, false);
    InitRewardItem();
    engine::Transform* parent = Container ? &Container->transform() : &transform();
    // Four cards are made however many prizes there are. A card without a prize is left unfilled
    // and hidden, as the flights stop at the end of Datas.
    for (int i = 0; i < 4; ++i) {
        RewardBoxItem* item = RewardBoxItem::Create(parent);
        item->transform().setLocalScale({1, 1, 1});
        item->transform().setLocalPosition({0, 0, 0});
        item->gameObject().SetActive(false);
        if (i < static_cast<int>(Datas.size())) item->InitData(Datas[static_cast<std::size_t>(i)]);
        ItemList.emplace_back(item);
    }
    // The free prize isn't counted: four prizes show 3, while a single one gives 0 and hides the
    // counter.
    SetBoxTxt(static_cast<int>(Datas.size()) - 1);
    engine::Ref<RewardBoxViwe> me(this);
    if (BtnNext)
        listeners_ += BtnNext->onClick.AddListener([me] {
            if (me && me->btnNextShown && me->btnNextInteractable) me->OnNextLevel();
        });
    if (BtnAd)
        listeners_ += BtnAd->onClick.AddListener([me] {
            if (me) me->PlayRewardAd();
        });
    PlaySound("SE_RESULT_TROPHY");
    // Next stays hidden until the free prize is paid: leaving earlier would cancel its landing.
    ShowButtons();
    // The box opens when its entry clip has played.
    anim_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->PlayOpenBoxAnim(RewardBoxType::Normal);
        },
        fx::PlayClip(Anim, "RewardBoxViewAni", Path));
}

// The value returned by PlayClip serves as the delay, so the cards fly once the opening clip is
// over. The type is passed on to choose between the free and the ad flight.
void RewardBoxViwe::PlayOpenBoxAnim(RewardBoxType type) {
    PlaySound("SE_OPEN_BOX");
    engine::Ref<RewardBoxViwe> me(this);
    anim_ = tarnix::Game::DelayedCall(
        [me, type] {
            if (me) me->PlayFlyAnim(type);
        },
        fx::PlayClip(Anim, "RewardBoxOpenAni", Path));
}

// Negative counts, as from an empty Datas, are stored as 0. At 0 the counter is hidden and its old
// text left alone.
void RewardBoxViwe::SetBoxTxt(int count) {
    boxText = std::max(0, count);
    Shown(Box_OpenImg, count >= 1);
    if (count >= 1) Say(Box_OpenTxt, std::to_string(count));
}

// The free card flies to the middle and lands through LandFree. For the ad, that card first moves
// aside to its column, then cards 1 to 3 start one second apart. Each flies for 0.2 s, waits 0.5 s
// and slides for 0.1 s, so they land about 0.8, 1.8 and 2.8 s after this call. The callbacks test
// their references because the view or a card may be destroyed in between.
void RewardBoxViwe::PlayFlyAnim(RewardBoxType type) {
    engine::Ref<RewardBoxViwe> me(this);
    // Flies one prize out of the box; `landed` runs when it has reached the middle.
    auto fly = [](RewardBoxItem& item, float length, std::function<void()> landed) {
        auto& t = item.transform();
        t.setLocalScale({0.4f, 0.4f, 0.4f});
        t.setLocalPosition({0, -350, 0});
        item.gameObject().SetActive(true);
        PlaySound("UI_TURN_OUT");
        engine::Tweens::Scale(t, 1.8f, 0.2f);
        // 720 degrees make two full turns during the flight.
        engine::Tweens::LocalRotateAxis(t, engine::Axis::Z, 720, length, engine::RotateMode::FastBeyond360);
        engine::Tweens::LocalMoveY(t, 0, length).OnComplete(std::move(landed));
    };
    if (type == RewardBoxType::Normal) {
        // With nothing to fly, the landing runs at once, since it is the step that brings up the
        // Next button.
        if (ItemList.empty() || !ItemList.front() || Datas.empty()) return LandFree();
        PlaySettleFx();
        fly(*ItemList.front(), 0.3f, [me] {
            if (me) me->LandFree();
        });
        return;
    }
    const std::vector<float> columns = Columns();
    const float scale = ColumnScale();
    if (!ItemList.empty() && ItemList.front() && !columns.empty()) {
        auto& t = ItemList.front()->transform();
        engine::Tweens::Scale(t, scale, 0.1f);
        engine::Tweens::LocalMoveX(t, columns.front(), 0.1f);
    }
    PlaySound("SE_MISS_ROCKS");
    SetBoxTxt(3);
    // Columns returns one entry for each prize, so the bound on columns.size() also keeps the
    // Datas index below in range.
    for (int j = 1; j < 4 && j < static_cast<int>(ItemList.size()) && j < static_cast<int>(columns.size());
         ++j) {
        engine::Ref<RewardBoxItem> item = ItemList[static_cast<std::size_t>(j)];
        if (!item) continue;
        const RewardItemData data = Datas[static_cast<std::size_t>(j)];
        // The card was filled in Start. This reads the player's fragment count again, so payouts
        // made since then show on the bar before the card appears.
        if (data.Type == RewardItemType::WeaponFagments) item->UpdateWeaponData(data.Count);
        const float column = columns[static_cast<std::size_t>(j)];
        engine::Tweens::DelayedCall(static_cast<float>(j - 1), [me, item, j, data, column, scale, fly] {
            if (!me || !item) return;
            me->PlaySettleFx();
            fly(*item, 0.2f, [me, item, j, data, column, scale] {
                engine::Tweens::DelayedCall(0.5f, [me, item, j, data, column, scale] {
                    if (!me || !item) return;
                    engine::Tweens::Scale(item->transform(), scale, 0.1f);
                    engine::Tweens::LocalMoveX(item->transform(), column, 0.1f)
                        .OnComplete([me, item, j, data] {
                            if (!me || !item) return;
                            PlaySound("SE_MISS_ROCKS");
                            // Counts down as the cards land: 2, 1, then 0, which hides the
                            // counter.
                            me->SetBoxTxt(3 - j);
                            // Same weapon, same column: the landing shows the running total.
                            if (data.Type == RewardItemType::WeaponFagments)
                                item->UpdateWeaponData(me->GetAppendCount(j, data.Id));
                            screens::Trace(
                                fmt::format("{}: ad prize {} lands: {} {} {}", Path, j,
                                            data.Type == RewardItemType::Dollars ? "dollars" : "fragments",
                                            data.Count, data.Id));
                        });
                });
            });
        });
    }
}

// The burst is placed before it is played, and kept in FxAnims so that OnDestroy can remove it.
void RewardBoxViwe::PlaySettleFx() {
    ++settleFx;
    engine::GameObject* burst = fx::MakeBurst(Fx_Box, nullptr, Path, false);
    if (!burst) return;
    burst->transform().setPosition({0, -14, 70});
    burst->transform().setRotation(engine::Quaternion::Euler(270, -90, -90));
    FxAnims.emplace_back(burst);
    fx::PlayBurst(burst, Path);
}

// Pays before refreshing the card, so the bar already includes the new fragments. Once the free
// prize is paid, freeGranted turns further calls into no-ops. The ad button stays hidden on the
// level 5 and 10 boxes, which hold no ad prizes. Purchase offers begin half a second later.
void RewardBoxViwe::LandFree() {
    if (freeGranted) return;
    GetReward(RewardBoxType::Normal);
    if (!Datas.empty()) {
        const RewardItemData& d = Datas.front();
        if (!ItemList.empty() && ItemList.front()) ItemList.front()->UpdateWeaponData(d.Count);
        screens::Trace(fmt::format("{}: free prize lands: {} {} {}", Path,
                                   d.Type == RewardItemType::Dollars ? "dollars" : "fragments", d.Count,
                                   d.Id));
    }
    btnAdShown = !IsLevel5or10;
    btnNextShown = true;
    ShowButtons();
    engine::Ref<RewardBoxViwe> me(this);
    anim_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->OnPurchaseClose();
        },
        0.5f);
}

void RewardBoxViwe::TipOfNoEnoughCoin() {
    noAdTipShown = true;
    // The tip is created on first use and kept for later calls; OnDestroy removes it.
    if (!noEnoughCoin_) {
        if (auto* bp = engine::Resources::Load<engine::Blueprint>(PurchaseSuccess::TipPath))
            noEnoughCoin_ = engine::Ref<engine::GameObject>(engine::Instantiate(bp));
    }
    if (noEnoughCoin_)
        if (auto* tip = noEnoughCoin_->GetComponent<PurchaseTip>()) tip->TipsOfNoAd();
}

// Copies the button flags to the widgets. Code that changes one of them has to call this for the
// change to be seen.
void RewardBoxViwe::ShowButtons() {
    if (BtnNext) BtnNext->gameObject().SetActive(btnNextShown);
    if (BtnAd) BtnAd->gameObject().SetActive(btnAdShown);
    Shown(BtnLoading, btnLoadingShown);
}

// Cancels the pending delayed calls and destroys the objects this view created and tracks itself.
// A burst may already be gone, hence the test.
void RewardBoxViwe::OnDestroy() {
    tarnix::Game::CancelCall(anim_);
    tarnix::Game::CancelCall(next_);
    for (auto& burst : FxAnims)
        if (burst) engine::Destroy(burst.get());
    FxAnims.clear();
    if (noEnoughCoin_) engine::Destroy(noEnoughCoin_.get());
}
void RewardBoxViwe::InitRewardItem() {
    Datas.clear();
    // The level 5 and 10 boxes hold one fixed prize of 10 fragments, or nothing if that weapon has
    // no design. Callers therefore have to cope with an empty Datas.
    if (IsLevel5or10) {
        if (WeaponDesign(Level5or10RewardId)) {
            RewardItemData d;
            d.Init(RewardItemType::WeaponFagments, 10, Level5or10RewardId);
            Datas.push_back(d);
        }
        return;
    }
    Datas = prizes::Draw({3, 2, 1, 1}, {1, 2, 3, 8}, 4);
}

// Each flag is set before paying, so the free prize and the ad prizes are each paid at most once
// by this view. With fewer than two entries there is nothing to pay for an ad, and adGranted stays
// false.
void RewardBoxViwe::GetReward(RewardBoxType type) {
    if (type == RewardBoxType::Normal) {
        if (freeGranted || Datas.empty()) return;
        freeGranted = true;
        GetWeaponReward(Datas.front());
        return;
    }
    if (adGranted || Datas.size() < 2) return;
    adGranted = true;
    prizes::Pay(std::vector<RewardItemData>(Datas.begin() + 1, Datas.end()), MaxRewardWeapon);
}

void RewardBoxViwe::GetWeaponReward(const RewardItemData& data) {
    prizes::Pay({data}, MaxRewardWeapon);
}

// Sums over the free and the ad prizes alike, matching on Id alone.
int32_t RewardBoxViwe::GetRemainCount(int32_t weaponId) const {
    int32_t n = 0;
    for (const RewardItemData& d : Datas)
        if (d.Id == weaponId) n += d.Count;
    return n;
}

// Running total up to and including index. With 10 of weapon 7, 5 of weapon 9 and 20 of weapon 7,
// index 2 and id 7 give 30, while index 1 gives 10.
int32_t RewardBoxViwe::GetAppendCount(int index, int32_t id) const {
    int32_t n = 0;
    for (int i = 0; i <= index && i < static_cast<int>(Datas.size()); ++i)
        if (Datas[static_cast<std::size_t>(i)].Id == id) n += Datas[static_cast<std::size_t>(i)].Count;
    return n;
}

// Gives each prize the x position of its id, in order of first appearance, so equal ids share a
// column. Ids 7, 9, 7, 4 have three distinct values and yield -200, 0, -200, 200. More than four
// distinct ids would make at() throw.
std::vector<float> RewardBoxViwe::Columns() const {
    static const std::map<int, std::vector<float>> PositDic{
        {1, {0}}, {2, {-120, 120}}, {3, {-200, 0, 200}}, {4, {-225, -75, 75, 225}}};
    std::vector<int32_t> ids;
    for (const RewardItemData& d : Datas)
        if (std::find(ids.begin(), ids.end(), d.Id) == ids.end()) ids.push_back(d.Id);
    std::vector<float> out;
    if (ids.empty()) return out;
    const std::vector<float>& cols = PositDic.at(static_cast<int>(ids.size()));
    for (const RewardItemData& d : Datas)
        out.push_back(cols[static_cast<std::size_t>(std::find(ids.begin(), ids.end(), d.Id) - ids.begin())]);
    return out;
}

// Fewer distinct ids leave room for larger cards: one gives 1.5, three give 1.3. The empty case is
// handled apart because size() - 1 would wrap around.
float RewardBoxViwe::ColumnScale() const {
    static const float ScaleDic[] = {1.5f, 1.4f, 1.3f, 1.0f};
    std::vector<int32_t> ids;
    for (const RewardItemData& d : Datas)
        if (std::find(ids.begin(), ids.end(), d.Id) == ids.end()) ids.push_back(d.Id);
    return ids.empty() ? 1.0f : ScaleDic[ids.size() - 1];
}

// Ignored while an ad is loading, after the ad prizes are paid, and on the level 5 and 10 boxes.
// Next is blocked meanwhile, because leaving destroys this view.
void RewardBoxViwe::PlayRewardAd() {
    if (btnLoadingShown || adGranted || IsLevel5or10) return;
    btnLoadingShown = true;
    btnNextInteractable = false;
    ShowButtons();
    tarnix::PmzExt::LogRewardBoxAdRequest(tarnix::Pmz::instance());
    AdRequest r;
    r.times = TimesOf("RewardBoxViwe");
    // The ad prizes are paid when the ad's reward arrives, also if the box has closed meanwhile.
    engine::Ref<RewardBoxViwe> self(this);
    // A shared copy of the prizes, since Datas goes away with the view.
    auto datas = std::make_shared<std::vector<RewardItemData>>(Datas);
    // While the view lives, GetReward pays and guards against a second payout. Otherwise the copy
    // is paid from index 1 on, and the weapon list is dropped because no view remains to make
    // offers.
    r.grant = [self, datas] {
        if (self) {
            self->GetReward(RewardBoxType::Ad);
            return;
        }
        std::vector<int32_t> ignored;
        if (datas->size() > 1)
            prizes::Pay(std::vector<RewardItemData>(datas->begin() + 1, datas->end()), ignored);
    };
    r.onResult = [this](bool success) {
        btnLoadingShown = false;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "WEAPON");
        // After a failure the ad button is left as it was, so the player can try again or go on
        // with Next.
        if (!success) {
            TipOfNoEnoughCoin();
            btnNextInteractable = true;
            ShowButtons();
            return;
        }
        // On success Next stays blocked until the delayed call below has run, which leaves the
        // cards time to land. That call also empties the counter and starts the purchase offers.
        btnAdShown = false;
        ShowButtons();
        Shown(Box_Open, false);
        Shown(Box_Close, true);
        engine::Ref<RewardBoxViwe> me(this);
        anim_ = tarnix::Game::DelayedCall(
            [me] {
                if (!me) return;
                me->PlayOpenBoxAnim(RewardBoxType::Ad);
                // Counted from the opening: the last prize lands about then.
                me->next_ = tarnix::Game::DelayedCall(
                    [me] {
                        if (!me) return;
                        me->SetBoxTxt(0);
                        me->OnPurchaseClose();
                        me->btnNextInteractable = true;
                    },
                    4.0f);
            },
            0.5f);
    };
    r.onGiveUp = [this] {
        btnLoadingShown = false;
        btnNextInteractable = true;
        ShowButtons();
        TipOfNoEnoughCoin();
    };
    RewardedAd::Start(*this, std::move(r));
}

bool RewardBoxViwe::Level10Case() const {
    return Proxy().param.choosenFieldID == 10 && Proxy().maxlevel == 10;
}

// The id is removed before its offer opens. The offer's callback comes back here, so each closed
// offer leads to the next until the list is empty.
void RewardBoxViwe::OnPurchaseClose() {
    if (MaxRewardWeapon.empty()) return;
    const int32_t id = MaxRewardWeapon.front();
    MaxRewardWeapon.erase(MaxRewardWeapon.begin());
    OnPurchaseSuccess(id);
}

// Decides whether to offer the weapon; nothing is bought here. Normally the player must already
// have its price. In the level 10 case a lower balance is raised to exactly the price: with a
// price of 500, 300 becomes 500 and 800 stays.
void RewardBoxViwe::OnPurchaseSuccess(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    const bool level10 = Level10Case();
    if (!level10 && P().dollars() < w->price()) return;
    if (level10 && P().dollars() < w->price()) P().SetDollars(w->price());
    if (const auto& offer = EconomyHooks::Get().offerWeapon) {
        engine::Ref<RewardBoxViwe> me(this);
        offer(weaponId, level10, [me] {
            if (me) me->OnPurchaseClose();
        });
    }
}

// The action is invoked first, while the view has not yet been told to go.
void RewardBoxViwe::OnNextLevel() {
    OnNextLevelAction.Invoke();
    engine::Destroy(&gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardBoxViwe) {
    using economy::RewardBoxViwe;
    // Registers the widget references by name. Run-time state such as Datas, the flags and the
    // delayed calls is not registered.
    engine::ComponentTypes::Define<RewardBoxViwe>("RewardBoxViwe")
        .Base<engine::Component>()
        .Field("BtnAd", &RewardBoxViwe::BtnAd)
        .Field("BtnNext", &RewardBoxViwe::BtnNext)
        .Field("BtnLoading", &RewardBoxViwe::BtnLoading)
        .Field("Container", &RewardBoxViwe::Container)
        .Field("Box_Open", &RewardBoxViwe::Box_Open)
        .Field("Box_Close", &RewardBoxViwe::Box_Close)
        .Field("Box_OpenImg", &RewardBoxViwe::Box_OpenImg)
        .Field("Box_OpenTxt", &RewardBoxViwe::Box_OpenTxt)
        .Field("Anim", &RewardBoxViwe::Anim)
        .Field("Fx_Box", &RewardBoxViwe::Fx_Box);
}
