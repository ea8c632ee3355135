// The result screens' tests: a design data of forty levels (a shotgun crown level, levels with unlock
// rewards), the blueprint files, a fresh player proxy, and the trace of what the panels did.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>

#include "config/ConfigFixture.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/EconomyFixture.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardBoxViwe.h"
#include "economy/SlotMachineView.h"
#include "engine/Blueprints.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "match/BattleResultPanel.h"
#include "match/FigureAniEvent.h"
#include "match/MatchComponentTypes.h"
#include "match/MatchHooks.h"
#include "match/ShootMediator.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/PrventMultipleCall.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ToEvaluate.h"

namespace resulttest {

using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

// Builds the small world the result screens are tested in. The design data holds forty like levels
// with a few special ones; the fixture installs it, links the component types, loads the
// blueprints and resets static state before a test body runs. A test then puts the player on a
// level, opens a panel, presses its buttons and reads the outcome from the trace lines and the
// count of "ready" notices. Both records last for the whole test, so one with several rounds has
// to clear them itself.
inline std::shared_ptr<tarnix::DesignData> ResultDesign() {
    using namespace tarnix::data;
    GamePredata root;
    for (int id = 1; id <= 40; ++id) {
        Level& l = (*root.mutable_levels())[id];
        l.set_id(id);
        l.set_fittedweapon(Riflt);
        l.set_coinsstar1(10), l.set_coinsstar2(20), l.set_coinsstar3(30);
    }
    // Level 5 is a shotgun crown level of three cells.
    (*root.mutable_levels())[5].set_fittedweapon(Shotgun);
    (*root.mutable_levels())[5].set_crownpower(3);
    // Level 12 unlocks 300 dollars and 5 diamonds.
    auto add = [&](int sub, int num) {
        // Each call appends another entry, so the two calls below leave level 12 with two rewards:
        // subtype 1 with 300 and subtype 2 with 5.
        RewardedItem* r = (*root.mutable_levels())[12].add_rewardeditems();
        r->set_type(CurrencyItem);
        r->set_subtype(sub);
        r->set_num(num);
    };
    add(1, 300);
    add(2, 5);
    // Levels 13 and 14 unlock a weapon: a gift in no currency, and one priced in dollars.
    auto weapon = [&](int id, int price, CurrencyType currency, int level) {
        // One call writes two linked records: the weapon under its id, and a reward whose subtype
        // is that same id. weapon(3, 300, Dollar, 14) makes "W3" at 300 dollars and gives level 14
        // a WeaponItem of subtype 3.
        Weapon& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_name("W" + std::to_string(id));
        w.set_price(price);
        w.set_currentcytype(currency);
        RewardedItem* r = (*root.mutable_levels())[level].add_rewardeditems();
        r->set_type(WeaponItem);
        r->set_subtype(id);
        r->set_num(1);
    };
    weapon(2, 0, Coin, 13);
    weapon(3, 300, Dollar, 14);
    return tarnix::DesignData::FromRoot(std::move(root));
}

// Fields not set here keep the defaults of PlayerShootParam.
inline PlayerShootParam Result(WinOrLose w, ShootPhase phase, int score, bool dropKey = false) {
    PlayerShootParam p;
    p.winLose = w;
    p.phase = phase;
    p.score = score;
    p.dropKey = dropKey;
    return p;
}

// Whatever the mediator takes beyond the match itself, defaulted.
struct Defaults {
    // Converts to whatever type a parameter asks for by value-initialising it, so that type must
    // be default constructible.
    template <class T>
    operator T() const {
        return T{};
    }
};
// Uses the arguments as they are if a ShootMediator constructor accepts them, and otherwise adds
// one Defaults at the end. That fills a single trailing parameter; a constructor lacking two
// arguments would not compile.
template <class... A>
std::unique_ptr<ShootMediator> MakeMediator(A&&... a) {
    if constexpr (std::is_constructible_v<ShootMediator, A...>)
        return std::make_unique<ShootMediator>(std::forward<A>(a)...);
    else
        return std::make_unique<ShootMediator>(std::forward<A>(a)..., Defaults{});
}

class Results : public ecotest::Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        design_ = ResultDesign();
        match::LinkComponentTypes();
        economy::LinkComponentTypes();
        screens::LinkComponentTypes();
        (void)engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The registry and the fixture share this one proxy, so a level begun through Play is the
        // one found through DataCore.
        Zt::Data::DataCore::Instance().registerNetworkProxy(proxy);
        // Forty plain levels.
        std::vector<int> levels(40);
        // Gives 1 to 40, the same ids that ResultDesign fills.
        std::iota(levels.begin(), levels.end(), 1);
        configtest::writeChallengeLevels(levels);
        // Statics outlive a test in the same process; without the resets a current level left by
        // one test would show up in the next.
        Global::ResetStatics();
        PhysicalContrl::ResetStatics();
        screens::PrventMultipleCall::reset();
        // This callback and the watcher below capture the fixture, which gtest destroys after each
        // test, so TearDown has to detach both.
        screens::SetTrace([this](const std::string& l) { traced.push_back(l); });
        watcher = ZtCore::HostFacade::Instance().AddWatcher([this](const ZtCore::Notification& n) {
            if (n.Name() == "ready") ++readies;
        });
    }
    // The callbacks go first, so nothing sent during the rest of the teardown is recorded.
    void TearDown() override {
        watcher.disconnect();
        screens::SetTrace(nullptr);
        Economy::TearDown();
        engine::Application::Reset();
    }
    void Play(int level) { proxy->create(1, 100, 100, 100, level, {}, Zt::Data::GameMode::Play, {}); }
    // The level lottery's buffs come from `lottery`, each id taken once.
    static void TakeLotteryFrom(std::map<int, int>& lottery) {
        // The map is held by reference and must outlive calls through the hook. With {5: 2} the
        // first request for 5 returns 2 and erases the entry, and a second returns nullopt.
        MatchHooks::Get().takeLotteryBuff = [&lottery](int id) -> std::optional<int> {
            auto it = lottery.find(id);
            if (it == lottery.end()) return std::nullopt;
            int v = it->second;
            lottery.erase(it);
            return v;
        };
    }
    template <class T>
    T* Open(const std::string& path) {
        // A blueprint that does not load marks the test failed but does not stop it; the caller
        // gets nullptr and has to check for it.
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        auto* go = bp ? engine::Instantiate(bp) : nullptr;
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    // Closes what a result opened.
    static void Clear() {
        // Destroys from the root down, not just the object carrying the component. Each type below
        // is searched for after the earlier ones are gone.
        auto close = [](auto* c) {
            if (c) engine::DestroyImmediate(&c->transform().root().gameObject());
        };
        for (auto* c : engine::FindObjectsOfType<BattleResultPanel>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<economy::RewardBoxViwe>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<economy::SlotMachineView>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<screens::EnterViewPanel>(true)) close(c);
    }
    // Matches a whole line exactly; neither order nor repetition is checked.
    bool Traced(const std::string& line) const {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
    // The assertion leaves this helper only: an unset button fails the test, yet the caller runs
    // on.
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }

    std::shared_ptr<Zt::Data::PlayerProxy> proxy = std::make_shared<Zt::Data::PlayerProxy>();
    std::vector<std::string> traced;
    int readies = 0;
    engine::Connection watcher;
};

}  // namespace resulttest
