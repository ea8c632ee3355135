#include "economy/RewardBox.h"

#include <algorithm>
#include <map>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "economy/EconomyHooks.h"
#include "economy/Purchase.h"
#include "economy/RewardedAd.h"
#include "economy/WeaponRules.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "frame/Game.h"
#include "frame/util/random/WeightNum.h"
#include "game/GameRandom.h"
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

float LuckyDrawDollars() {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(Proxy().maxlevel);
    if (it == levels.end()) return 0;
    return static_cast<float>(it->second.coinsstar1() + it->second.coinsstar2() + it->second.coinsstar3());
}

std::vector<RewardItemData> Draw(const std::vector<int>& counts, const std::vector<int>& ranges, int places) {
    std::vector<const pd::Weapon*> candidates = LuckyDrawList();
    std::vector<RewardItemData> out;
    const int n = std::min<int>(static_cast<int>(candidates.size()), static_cast<int>(counts.size()));
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const int m = std::min(ranges[static_cast<std::size_t>(i)], static_cast<int>(candidates.size())) - 1;
        const int index = m == 0 ? 0 : GameRandom::Get().Range(0, m);
        const pd::Weapon& w = *candidates[static_cast<std::size_t>(index)];
        int32_t given = 0;
        for (const RewardItemData& d : out)
            if (d.Type == RewardItemType::WeaponFagments && d.Id == w.id()) given += d.Count;
        const int32_t need = std::max(0, w.rewardfragmentcount() - P().GetFragmentCounts(w.id()) - given);
        int32_t c = counts[static_cast<std::size_t>(i)];
        if (c >= need) {
            candidates.erase(candidates.begin() + index);
            c = need;
        }
        RewardItemData d;
        d.Init(RewardItemType::WeaponFagments, c, w.id());
        out.push_back(d);
    }
    WeightNum pick;
    pick.InitData(DollarNum, DollarWei);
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

void Pay(const std::vector<RewardItemData>& items, std::vector<int32_t>& completed) {
    Grant g;
    std::map<int32_t, int32_t> totals;
    for (const RewardItemData& d : items) {
        if (d.Type == RewardItemType::Dollars) g.dollars += d.Count;
        if (d.Type != RewardItemType::WeaponFagments) continue;
        g.fragments[d.Id] += d.Count;
        const pd::Weapon* w = WeaponDesign(d.Id);
        if (!w) continue;
        if (!totals.contains(d.Id)) totals[d.Id] = P().GetFragmentCounts(d.Id);
        totals[d.Id] += d.Count;
        if (totals[d.Id] >= w->maxfragmentcount()) {
            g.inStock.push_back(d.Id);
            if (std::find(completed.begin(), completed.end(), d.Id) == completed.end())
                completed.push_back(d.Id);
        }
    }
    Purchase::Give(g, Purchase::ForRewardedAd);
}

}  // namespace prizes

void RewardBoxViwe::Start() {
    tarnix::PmzExt::LogRewardBoxOpen(tarnix::Pmz::instance());
    const auto param = Proxy().param;
    IsLevel5or10 = (param.choosenFieldID == 10 && Proxy().maxlevel == 10) ||
                   (param.choosenFieldID == 5 && Proxy().maxlevel == 5);
    InitRewardItem();
    boxText = 3;
    engine::Ref<RewardBoxViwe> me(this);
    // Next stays hidden until the free prize is paid: leaving earlier would cancel its landing.
    ShowButtons();
    if (BtnNext)
        listeners_ += BtnNext->onClick.AddListener([me] {
            if (me && me->btnNextShown && me->btnNextInteractable) me->OnNextLevel();
        });
    if (BtnAd)
        listeners_ += BtnAd->onClick.AddListener([me] {
            if (me) me->PlayRewardAd();
        });
    // The free prize lands when the opening clip has played.
    engine::Ref<RewardBoxViwe> self(this);
    anim_ = tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->GetReward(RewardBoxType::Normal);
            self->btnAdShown = !self->IsLevel5or10;
            self->btnNextShown = true;
            self->ShowButtons();
            self->OnPurchaseClose();
        },
        1.0f);
}

void RewardBoxViwe::ShowButtons() {
    if (BtnNext) BtnNext->gameObject().SetActive(btnNextShown);
    if (BtnAd) BtnAd->gameObject().SetActive(btnAdShown);
}

void RewardBoxViwe::OnDestroy() {
    tarnix::Game::CancelCall(anim_);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardBox) {
    using economy::RewardBoxViwe;
    engine::ComponentTypes::Define<RewardBoxViwe>("RewardBoxViwe")
        .Base<engine::Component>()
        .Field("BtnAd", &RewardBoxViwe::BtnAd)
        .Field("BtnNext", &RewardBoxViwe::BtnNext);
}

namespace economy {

void RewardBoxViwe::InitRewardItem() {
    Datas.clear();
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

int32_t RewardBoxViwe::GetAppendCount(int index, int32_t id) const {
    int32_t n = 0;
    for (int i = 0; i <= index && i < static_cast<int>(Datas.size()); ++i)
        if (Datas[static_cast<std::size_t>(i)].Id == id) n += Datas[static_cast<std::size_t>(i)].Count;
    return n;
}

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

float RewardBoxViwe::ColumnScale() const {
    static const float ScaleDic[] = {1.5f, 1.4f, 1.3f, 1.0f};
    std::vector<int32_t> ids;
    for (const RewardItemData& d : Datas)
        if (std::find(ids.begin(), ids.end(), d.Id) == ids.end()) ids.push_back(d.Id);
    return ids.empty() ? 1.0f : ScaleDic[ids.size() - 1];
}

void RewardBoxViwe::PlayRewardAd() {
    if (btnLoadingShown || adGranted || IsLevel5or10) return;
    btnLoadingShown = true;
    btnNextInteractable = false;
    tarnix::PmzExt::LogRewardBoxAdRequest(tarnix::Pmz::instance());
    AdRequest r;
    r.times = TimesOf("RewardBoxViwe");
    // The ad prizes are paid when the ad's reward arrives, also if the box has closed meanwhile.
    engine::Ref<RewardBoxViwe> self(this);
    auto datas = std::make_shared<std::vector<RewardItemData>>(Datas);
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
        if (!success) {
            noAdTipShown = true;
            btnNextInteractable = true;
            return;
        }
        btnAdShown = false;
        ShowButtons();
        engine::Ref<RewardBoxViwe> me(this);
        anim_ = tarnix::Game::DelayedCall(
            [me] {
                if (!me) return;
                me->boxText = 0;
                me->OnPurchaseClose();
                me->btnNextInteractable = true;
            },
            4.5f);
    };
    r.onGiveUp = [this] {
        btnLoadingShown = false;
        btnNextInteractable = true;
        noAdTipShown = true;
    };
    RewardedAd::Start(*this, std::move(r));
}

bool RewardBoxViwe::Level10Case() const {
    return Proxy().param.choosenFieldID == 10 && Proxy().maxlevel == 10;
}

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
    if (!level10 && P().dollars() < w->price()) return;
    if (level10 && P().dollars() < w->price()) P().SetDollars(w->price());
    if (const auto& offer = EconomyHooks::Get().offerWeapon) {
        engine::Ref<RewardBoxViwe> me(this);
        offer(weaponId, level10, [me] {
            if (me) me->OnPurchaseClose();
        });
    }
}

void RewardBoxViwe::OnNextLevel() {
    if (OnNextLevelAction) {
        auto action = std::move(OnNextLevelAction);
        OnNextLevelAction = nullptr;
        action();
    }
    engine::Destroy(&gameObject());
}

}  // namespace economy
