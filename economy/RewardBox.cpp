/*
 * Draws the prizes of a reward box, flies them out and pays them. RewardBoxViwe fills Datas at its
 * start, then runs opening and flight once for the free prize and again for the others after a
 * rewarded ad. Datas and ItemList share an index: entry 0 is free, the later ones belong to the
 * ad. prizes::Pay hands everything over and notes weapons with full fragments in MaxRewardWeapon,
 * which OnPurchaseClose offers one by one. Payment hangs on the freeGranted and adGranted flags,
 * so a repeated landing or reward pays nothing more.
 */
#include "economy/RewardBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/LevelRows.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "economy/EconomyHooks.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "economy/ScreenEffects.h"
#include "economy/WeaponPanels.h"
#include "economy/WeaponRules.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"
#include "frame/util/random/WeightNum.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
// The match parameters and the proxy's highest level; a fresh default before any match.
struct ProxyView {
    Zt::Data::PlayerParameter param;
    int32_t maxlevel = 1;
};
using game::ui::PlaySound;
using game::ui::Say;
using game::ui::Shown;
ProxyView Proxy() {
    ProxyView v;
    if (auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>()) {
        v.param = proxy->param();
        v.maxlevel = proxy->maxlevel();
    }
    return v;
}
}  // namespace

namespace prizes {

// Gives the base for dollar prizes, taken from the highest level reached. A level missing from the
// table gives 0, and every dollar prize drawn with it is then 0 too.
float LuckyDrawDollars() {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(Proxy().maxlevel);
    if (it == levels.end()) return 0;
    return static_cast<float>(tarnix::LevelRows::AllStarCoins(it->second));
}

// Makes fragment prizes first and fills the remaining places with dollars. Draw i looks only at
// the first ranges[i] candidates and gives at most counts[i] fragments. ranges needs an entry of 1
// or more for each count that is used.
std::vector<RewardItemData> Draw(const std::vector<int>& counts, const std::vector<int>& ranges, int places) {
    std::vector<const pd::Weapon*> candidates = LuckyDrawList();
    std::vector<RewardItemData> out;
    const int n = std::min<int>(static_cast<int>(candidates.size()), static_cast<int>(counts.size()));
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        // m is the last position the draw may consider: a range of 3 over 5 candidates gives 2,
        // over 2 candidates it gives 1. At 0 there is no choice, and no random number is used up.
        const int m = std::min(ranges[static_cast<std::size_t>(i)], static_cast<int>(candidates.size())) - 1;
        const int index = m == 0 ? 0 : GameRandom::Get().Range(0, m);
        const pd::Weapon& w = *candidates[static_cast<std::size_t>(index)];
        int32_t given = 0;
        // Prizes drawn so far are not paid yet, so the player's own count does not include them
        // and they are added up here.
        for (const RewardItemData& d : out)
            if (d.Type == RewardItemType::WeaponFagments && d.Id == w.id()) given += d.Count;
        // With 10 fragments required, 6 held and 3 drawn before, need is 1. A count of 2 is then
        // cut to 1 and the weapon leaves the list, so later draws cannot give it more than it
        // needs.
        const int32_t need = std::max(0, w.rewardfragmentcount() - P().GetFragmentCounts(w.id()) - given);
        int32_t c = counts[static_cast<std::size_t>(i)];
        if (c >= need) {
            // w refers to the weapon design and not to the list entry, so it can still be read
            // after this erase.
            candidates.erase(candidates.begin() + index);
            c = need;
        }
        RewardItemData d;
        d.Init(RewardItemType::WeaponFagments, c, w.id());
        out.push_back(d);
    }
    WeightNum pick;
    pick.InitData(DollarNum, DollarWei);
    // The id 1000 + place is different for each dollar prize: two weapon prizes leave places 2 and
    // 3 with the ids 1002 and 1003. Columns and GetAppendCount compare ids, so equal ones would
    // put the dollars in one column.
    for (int place = static_cast<int>(out.size()); place < places; ++place) {
        RewardItemData d;
        d.Init(RewardItemType::Dollars,
               static_cast<int32_t>(LuckyDrawDollars() *
                                    pick.GetDataFor(GameRandom::Get().Range(1.0f, pick.Total))),
               1000 + place);
        out.push_back(d);
    }
    return out;
}

// Collects all items into one Grant and gives it at the end. A weapon whose fragments reach
// maxfragmentcount goes into the grant's inStock and into the caller's completed list.
void Pay(const std::vector<RewardItemData>& items, std::vector<int32_t>& completed) {
    Grant g;
    std::map<int32_t, int32_t> totals;
    for (const RewardItemData& d : items) {
        if (d.Type == RewardItemType::Dollars) g.dollars += d.Count;
        if (d.Type != RewardItemType::WeaponFagments) continue;
        g.fragments[d.Id] += d.Count;
        const pd::Weapon* w = WeaponDesign(d.Id);
        if (!w) continue;
        // The held count is read once per weapon, because nothing is given before the loop ends.
        // With 8 held, a limit of 10 and two prizes of 1, the running total goes 9, 10 and the
        // second prize completes the weapon.
        if (!totals.contains(d.Id)) totals[d.Id] = P().GetFragmentCounts(d.Id);
        totals[d.Id] += d.Count;
        if (totals[d.Id] >= w->maxfragmentcount()) {
            g.inStock.push_back(d.Id);
            // completed can already hold weapons from an earlier payment, so each id is added only
            // once and is offered only once.
            if (std::find(completed.begin(), completed.end(), d.Id) == completed.end())
                completed.push_back(d.Id);
        }
    }
    Purchase::Give(g, Purchase::ForRewardedAd);
}

}  // namespace prizes

// Without the blueprint a bare object takes its place, and a missing component is added. Such an
// item has unset fields, which is why the methods below test each one before use.
RewardBoxItem* RewardBoxItem::Create(engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(Path)) go = engine::Instantiate(bp, parent);
    if (!go) go = engine::GameObject::Create("RewardBoxItem", parent);
    auto* item = go->GetComponent<RewardBoxItem>();
    if (!item) item = go->AddComponent<RewardBoxItem>();
    return item;
}

void RewardBoxItem::InitData(const RewardItemData& data) {
    Data = data;
    if (data.Type == RewardItemType::WeaponFagments) {
        if (CountTxt) CountTxt->gameObject().SetActive(false);
        Shown(WeaponObj, true);
        InitStateWeaponFagments(data, false);
    } else {
        InitStateDollars(data);
    }
}

void RewardBoxItem::Background(const engine::Ref<engine::GameObject>& shown) {
    for (const auto* bg : {&Bg_A, &Bg_B, &Bg_S}) Shown(*bg, bg->get() == shown.get());
}

void RewardBoxItem::InitStateDollars(const RewardItemData& data) {
    Shown(Progress, false);
    Shown(LevelBack, false);
    Shown(WeaponObj, false);
    if (Icon_Weapon) Icon_Weapon->gameObject().SetActive(false);
    if (CountTxt) CountTxt->gameObject().SetActive(true);
    Say(CountTxt, "x " + std::to_string(data.Count));
    Shown(Icon_Dollar, true);
    // 999 dollars still get Bg_B, 1000 to 1999 get Bg_A, and 2000 or more get Bg_S.
    Background(data.Count <= 999 ? Bg_B : data.Count <= 1999 ? Bg_A : Bg_S);
}

// The bar shows what the player holds at the time of the call, so a prize has to be paid before it
// appears there. onlyUpdateData leaves the pictures alone and refreshes only the bar and the
// count.
void RewardBoxItem::InitStateWeaponFagments(const RewardItemData& data, bool onlyUpdateData) {
    const pd::Weapon* w = WeaponDesign(data.Id);
    if (!w) return;
    if (!onlyUpdateData) {
        LoadLevelImg(w->grade());
        LoadWeaponShowImg(w->id());
    }
    LoadWeaponFagments(P().GetFragmentCounts(w->id()), w->maxfragmentcount());
    Say(WeaponTxt, "x " + std::to_string(data.Count));
}

// Replaces the shown count; it does not add to it, so callers pass the full total. The text then
// swells to 1.3 and shrinks back. Dollar prizes skip the count but still pass through the text
// effect.
void RewardBoxItem::UpdateWeaponData(int32_t count) {
    if (Data.Type == RewardItemType::WeaponFagments) {
        Data.Count = count;
        InitStateWeaponFagments(Data, true);
    }
    if (!WeaponTxt) return;
    engine::Ref<engine::Text> txt = WeaponTxt;
    engine::Tweens::Scale(txt->transform(), engine::Vector3{1.3f, 1.3f, 1}, 0.2f).OnComplete([txt] {
        if (txt) engine::Tweens::Scale(txt->transform(), engine::Vector3{1, 1, 1}, 0.2f);
    });
}

void RewardBoxItem::LoadLevelImg(int grade) {
    static const char* const letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    Shown(LevelBack, true);
    std::string name;
    if (grade >= 0 && grade <= 5)
        name = letters[grade];
    else
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
    if (LevelImg) {
        // If no sprite is found, the image keeps its present picture.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>("Weapon/WeaponLevel/" + name))
            LevelImg->setSprite(sprite);
        LevelImg->SetNativeSize();
    }
    // Grades below A share Bg_B, and grades above A share Bg_S.
    Background(grade < pd::A ? Bg_B : grade == pd::A ? Bg_A : Bg_S);
}

void RewardBoxItem::LoadWeaponShowImg(int32_t weaponID) {
    Shown(Icon_Dollar, false);
    if (!Icon_Weapon) return;
    Icon_Weapon->gameObject().SetActive(true);
    Icon_Weapon->transform().setLocalScale({0.35f, 0.35f, 1});
    if (auto* sprite =
            engine::Resources::Load<engine::Sprite>("Weapon/WeaponDiagram/" + std::to_string(weaponID)))
        Icon_Weapon->setSprite(sprite);
    Icon_Weapon->SetNativeSize();
}

void RewardBoxItem::LoadWeaponFagments(int32_t curr, int32_t sum) {
    Shown(Progress, true);
    Shown(WeaponObj, true);
    // A surplus is cut off, so 12 of 10 reads 10/10 with a full green bar. 6 of 10 scales the blue
    // bar to 0.6.
    curr = std::min(curr, sum);
    const bool complete = curr >= sum;
    Shown(Progress_Blue, !complete);
    Shown(Progress_Green, complete);
    const engine::Ref<engine::GameObject>& bar = complete ? Progress_Green : Progress_Blue;
    // A sum of 0 would divide by zero; the bar then keeps its width.
    if (bar && sum > 0)
        engine::Tweens::ScaleX(bar->transform(), static_cast<float>(curr) / static_cast<float>(sum), 0.4f);
    Say(Progress_Txt, std::to_string(curr) + "/" + std::to_string(sum));
}

// The tweens act on transforms of child objects, so they are stopped before those go away.
void RewardBoxItem::OnDestroy() {
    for (const auto* bar : {&Progress_Blue, &Progress_Green})
        if (*bar) engine::Tweens::Kill(&(*bar)->transform());
    if (WeaponTxt) engine::Tweens::Kill(&WeaponTxt->transform());
}

void RewardBoxViwe::Start() {
    tarnix::PmzExt::LogRewardBoxOpen(tarnix::Pmz::instance());
    fx::UseShopCamera(*this);
    if (BtnNext) fx::EditionLabel(&BtnNext->gameObject());
    const auto param = Proxy().param;
    // Both numbers must match: replaying level 5 with a highest level of 8 gives a normal box. The
    // flag has to be set before InitRewardItem, which chooses the prizes by it.
    IsLevel5or10 = (param.choosenFieldID == 10 && Proxy().maxlevel == 10) ||
                   (param.choosenFieldID == 5 && Proxy().maxlevel == 5);
    Shown(BtnLoading, false);
    InitRewardItem();
    engine::Transform* parent = Container ? &Container->transform() : &transform();
    for (int i = 0; i < 4; ++i) {
        RewardBoxItem* item = RewardBoxItem::Create(parent);
        item->transform().setLocalScale({1, 1, 1});
        item->transform().setLocalPosition({0, 0, 0});
        item->gameObject().SetActive(false);
        // There are four items even when fewer prizes exist; an item without data stays inactive
        // and unfilled.
        if (i < static_cast<int>(Datas.size())) item->InitData(Datas[static_cast<std::size_t>(i)]);
        ItemList.emplace_back(item);
    }
    // The box shows how many prizes remain after the free one: 3 for four prizes. With one prize
    // the count is 0 and the badge is hidden.
    SetBoxTxt(static_cast<int>(Datas.size()) - 1);
    engine::Ref<RewardBoxViwe> me(this);
    if (BtnNext)
        listeners_ += BtnNext->onClick.AddListener([me] {
            // ShowButtons only sets visibility, so the block on Next during an ad takes effect
            // through this test alone.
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

void RewardBoxViwe::PlayOpenBoxAnim(RewardBoxType type) {
    PlaySound("SE_OPEN_BOX");
    engine::Ref<RewardBoxViwe> me(this);
    // The steps that follow one another share anim_, so OnDestroy has a single call to cancel for
    // them.
    anim_ = tarnix::Game::DelayedCall(
        [me, type] {
            if (me) me->PlayFlyAnim(type);
        },
        fx::PlayClip(Anim, "RewardBoxOpenAni", Path));
}

void RewardBoxViwe::SetBoxTxt(int count) {
    // An empty Datas makes Start pass -1, which counts as 0.
    boxText = std::max(0, count);
    Shown(Box_OpenImg, count >= 1);
    if (count >= 1) Say(Box_OpenTxt, std::to_string(count));
}

// The free run flies item 0 to the middle and ends in LandFree. The ad run moves item 0 to its
// column and then sends the others after it, one second apart.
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
        // 720 degrees are two full turns, spread over the whole flight.
        engine::Tweens::LocalRotateAxis(t, engine::Axis::Z, 720, length, engine::RotateMode::FastBeyond360);
        engine::Tweens::LocalMoveY(t, 0, length).OnComplete(std::move(landed));
    };
    if (type == RewardBoxType::Normal) {
        // With nothing to fly, the free prize still lands at once; otherwise Next would stay
        // hidden.
        if (ItemList.empty() || !ItemList.front() || Datas.empty()) return LandFree();
        PlaySettleFx();
        fly(*ItemList.front(), 0.3f, [me] {
            if (me) me->LandFree();
        });
        return;
    }
    // There is one column for each entry of Datas, in the same order, so j indexes data, item and
    // column alike.
    const std::vector<float> columns = Columns();
    const float scale = ColumnScale();
    if (!ItemList.empty() && ItemList.front() && !columns.empty()) {
        auto& t = ItemList.front()->transform();
        engine::Tweens::Scale(t, scale, 0.1f);
        engine::Tweens::LocalMoveX(t, columns.front(), 0.1f);
    }
    PlaySound("SE_MISS_ROCKS");
    SetBoxTxt(3);
    for (int j = 1; j < 4 && j < static_cast<int>(ItemList.size()) && j < static_cast<int>(columns.size());
         ++j) {
        engine::Ref<RewardBoxItem> item = ItemList[static_cast<std::size_t>(j)];
        if (!item) continue;
        const RewardItemData data = Datas[static_cast<std::size_t>(j)];
        if (data.Type == RewardItemType::WeaponFagments) item->UpdateWeaponData(data.Count);
        const float column = columns[static_cast<std::size_t>(j)];
        // Item j starts after j - 1 seconds, flies for 0.2, waits 0.5 and slides for 0.1. The
        // third ad prize therefore lands 2.8 seconds after this method runs.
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
                            // Counts the box down as the prizes land: 2, 1, 0 for j = 1, 2, 3.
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

// Each burst is kept in FxAnims so that OnDestroy can remove it. settleFx counts the request even
// when no burst could be made.
void RewardBoxViwe::PlaySettleFx() {
    ++settleFx;
    engine::GameObject* burst = fx::MakeBurst(Fx_Box, nullptr, Path, false);
    if (!burst) return;
    burst->transform().setPosition({0, -14, 70});
    burst->transform().setRotation(engine::Quaternion::Euler(270, -90, -90));
    FxAnims.emplace_back(burst);
    fx::PlayBurst(burst, Path);
}

// Pays the free prize, shows the result and only then opens the way on, through Next and, in a
// normal box, the ad button.
void RewardBoxViwe::LandFree() {
    if (freeGranted) return;
    // Payment comes before UpdateWeaponData, so the bar read there already includes the prize.
    GetReward(RewardBoxType::Normal);
    if (!Datas.empty()) {
        const RewardItemData& d = Datas.front();
        if (!ItemList.empty() && ItemList.front()) ItemList.front()->UpdateWeaponData(d.Count);
        screens::Trace(fmt::format("{}: free prize lands: {} {} {}", Path,
                                   d.Type == RewardItemType::Dollars ? "dollars" : "fragments", d.Count,
                                   d.Id));
    }
    // A box for level 5 or 10 holds at most one prize, so an ad would have nothing to pay.
    btnAdShown = !IsLevel5or10;
    btnNextShown = true;
    ShowButtons();
    engine::Ref<RewardBoxViwe> me(this);
    // Any weapon completed by the free prize is offered half a second after the landing.
    anim_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->OnPurchaseClose();
        },
        0.5f);
}

// The tip object is made on first use and reused for later failures.
void RewardBoxViwe::TipOfNoEnoughCoin() {
    noAdTipShown = true;
    if (!noEnoughCoin_) {
        if (auto* bp = engine::Resources::Load<engine::Blueprint>(PurchaseSuccess::TipPath))
            noEnoughCoin_ = engine::Ref<engine::GameObject>(engine::Instantiate(bp));
    }
    if (noEnoughCoin_)
        if (auto* tip = noEnoughCoin_->GetComponent<PurchaseTip>()) tip->TipsOfNoAd();
}

void RewardBoxViwe::ShowButtons() {
    if (BtnNext) BtnNext->gameObject().SetActive(btnNextShown);
    if (BtnAd) BtnAd->gameObject().SetActive(btnAdShown);
    Shown(BtnLoading, btnLoadingShown);
}

void RewardBoxViwe::OnDestroy() {
    tarnix::Game::CancelCall(anim_);
    tarnix::Game::CancelCall(next_);
    for (auto& burst : FxAnims)
        if (burst) engine::Destroy(burst.get());
    FxAnims.clear();
    // The tip was created without a parent, so it does not go away together with the box.
    if (noEnoughCoin_) engine::Destroy(noEnoughCoin_.get());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardBox) {
    using economy::RewardBoxItem;
    using economy::RewardBoxViwe;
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
    engine::ComponentTypes::Define<RewardBoxItem>("RewardBoxItem")
        .Base<engine::Component>()
        .Field("LevelBack", &RewardBoxItem::LevelBack)
        .Field("LevelImg", &RewardBoxItem::LevelImg)
        .Field("Icon_Dollar", &RewardBoxItem::Icon_Dollar)
        .Field("Icon_Weapon", &RewardBoxItem::Icon_Weapon)
        .Field("CountTxt", &RewardBoxItem::CountTxt)
        .Field("WeaponTxt", &RewardBoxItem::WeaponTxt)
        .Field("WeaponObj", &RewardBoxItem::WeaponObj)
        .Field("Progress", &RewardBoxItem::Progress)
        .Field("Progress_Blue", &RewardBoxItem::Progress_Blue)
        .Field("Progress_Green", &RewardBoxItem::Progress_Green)
        .Field("Progress_Txt", &RewardBoxItem::Progress_Txt)
        .Field("Bg_A", &RewardBoxItem::Bg_A)
        .Field("Bg_B", &RewardBoxItem::Bg_B)
        .Field("Bg_S", &RewardBoxItem::Bg_S);
}

namespace economy {

void RewardBoxViwe::InitRewardItem() {
    Datas.clear();
    if (IsLevel5or10) {
        // If this weapon has no design, Datas stays empty and the box opens without a prize.
        if (WeaponDesign(Level5or10RewardId)) {
            RewardItemData d;
            d.Init(RewardItemType::WeaponFagments, 10, Level5or10RewardId);
            Datas.push_back(d);
        }
        return;
    }
    // The first draw gives up to 3 fragments of the leading candidate, the second up to 2 from the
    // first two, then 1 each from the first three and the first eight. Places left over become
    // dollars, so a normal box has four prizes.
    Datas = prizes::Draw({3, 2, 1, 1}, {1, 2, 3, 8}, 4);
}

// Each part sets its flag before paying, so a second call finds the part already done. The ad part
// needs at least two entries, because entry 0 belongs to the free prize.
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

int32_t RewardBoxViwe::GetRemainCount(int32_t weaponId) const {
    int32_t n = 0;
    for (const RewardItemData& d : Datas)
        if (d.Id == weaponId) n += d.Count;
    return n;
}

// Sums the prizes with this id up to and including index. For weapon 7 with 3, weapon 9 with 2 and
// weapon 7 with 1, index 2 and id 7 give 4.
int32_t RewardBoxViwe::GetAppendCount(int index, int32_t id) const {
    int32_t n = 0;
    for (int i = 0; i <= index && i < static_cast<int>(Datas.size()); ++i)
        if (Datas[static_cast<std::size_t>(i)].Id == id) n += Datas[static_cast<std::size_t>(i)].Count;
    return n;
}

// Prizes with the same id share a column, numbered by first appearance. The ids 7, 9, 7, 1003 make
// three columns, so the result is -200, 0, -200, 200. The table ends at four different ids, and
// at() throws beyond that, so more prizes per box need more rows here and in ColumnScale.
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

// The scale shrinks with the number of different ids, not of prizes: four prizes in three columns
// get 1.3.
float RewardBoxViwe::ColumnScale() const {
    static const float ScaleDic[] = {1.5f, 1.4f, 1.3f, 1.0f};
    std::vector<int32_t> ids;
    for (const RewardItemData& d : Datas)
        if (std::find(ids.begin(), ids.end(), d.Id) == ids.end()) ids.push_back(d.Id);
    return ids.empty() ? 1.0f : ScaleDic[ids.size() - 1];
}

void RewardBoxViwe::PlayRewardAd() {
    // One ad at a time, and none once its prizes are paid or when the box has no ad part.
    if (btnLoadingShown || adGranted || IsLevel5or10) return;
    btnLoadingShown = true;
    btnNextInteractable = false;
    ShowButtons();
    tarnix::PmzExt::LogRewardBoxAdRequest(tarnix::Pmz::instance());
    AdRequest r;
    r.times = TimesOf("RewardBoxViwe");
    // The ad prizes are paid when the ad's reward arrives, also if the box has closed meanwhile.
    engine::Ref<RewardBoxViwe> self(this);
    // The closure owns its own copy of the prizes, so payment does not depend on the box's Datas.
    auto datas = std::make_shared<std::vector<RewardItemData>>(Datas);
    r.grant = [self, datas] {
        if (self) {
            self->GetReward(RewardBoxType::Ad);
            return;
        }
        // With the box gone nobody is left to offer completed weapons, so that list is dropped.
        std::vector<int32_t> ignored;
        if (datas->size() > 1)
            prizes::Pay(std::vector<RewardItemData>(datas->begin() + 1, datas->end()), ignored);
    };
    r.onResult = [this](bool success) {
        btnLoadingShown = false;
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "WEAPON");
        if (!success) {
            TipOfNoEnoughCoin();
            // A failed ad gives Next back and leaves the ad button in place, so the player can try
            // again.
            btnNextInteractable = true;
            ShowButtons();
            return;
        }
        btnAdShown = false;
        ShowButtons();
        Shown(Box_Open, false);
        Shown(Box_Close, true);
        engine::Ref<RewardBoxViwe> me(this);
        // The box stands closed for half a second before it opens again for the ad prizes.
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
    // Giving up ends like a failed ad: both buttons work again and the tip appears.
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

// Takes the weapon off the list before offering it. Closing an offer calls this again, so several
// completed weapons follow one another until the list is empty.
void RewardBoxViwe::OnPurchaseClose() {
    if (MaxRewardWeapon.empty()) return;
    const int32_t id = MaxRewardWeapon.front();
    MaxRewardWeapon.erase(MaxRewardWeapon.begin());
    OnPurchaseSuccess(id);
}

void RewardBoxViwe::OnPurchaseSuccess(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    const bool level10 = Level10Case();
    // Outside the level 10 case a weapon the player cannot pay for is not offered.
    if (!level10 && P().dollars() < w->price()) return;
    // In the level 10 case the dollars are raised to the price: with 300 held and a price of 500
    // the player gets 500. A richer player keeps the amount as it is.
    if (level10 && P().dollars() < w->price()) P().SetDollars(w->price());
    if (const auto& offer = EconomyHooks::Get().offerWeapon) {
        engine::Ref<RewardBoxViwe> me(this);
        offer(weaponId, level10, [me] {
            if (me) me->OnPurchaseClose();
        });
    }
}

void RewardBoxViwe::OnNextLevel() {
    // Listeners are told first, while the box still exists.
    OnNextLevelAction.Invoke();
    engine::Destroy(&gameObject());
}

}  // namespace economy
