// Stamina: the catch-up at the first frame, the countdown to the next point, spending and refilling.
#include <gtest/gtest.h>

#include "economy/EconomyHooks.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace {

// The hooks read and write the two members below, so time stands still unless a test moves the
// clock, and stored stamina can be checked directly.
class Stamina : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stamina value is static and would otherwise carry over from one test to the next.
        PhysicalContrl::ResetStatics();
        EconomyHooks& hooks = EconomyHooks::Get();
        hooks.staminaNow = [this] { return clock; };
        hooks.playerHp = [this] { return hp; };
        hooks.setPlayerHp = [this](int v) { hp = v; };
    }
    void TearDown() override { PhysicalContrl::ResetStatics(); }
    PhysicalContrl* make() { return engine::GameObject::Create("Global")->AddComponent<PhysicalContrl>(); }
    int clock = 100000;
    int hp = 5;
};

}  // namespace

TEST_F(Stamina, CatchUpAddsWholePeriodsOrFillsUp) {
    // A point takes 1800 s and 5 is full. 1799 s add nothing, 3600 s turn 2 into 4, and 5400 s
    // reach 5. The catch-up is stored only when it fills up, so the second case keeps a stored 2.
    struct Case {
        int hp, elapsed;
        int value;
        bool show;
        int storedHp;
    } cases[] = {{2, 1799, 2, true, 2},
                 {2, 3600, 4, true, 2},
                 {2, 5400, 5, false, 5},
                 {5, 0, 5, false, 5},
                 {0, 9000, 5, false, 5}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt("CURR_TIMESTAMP", clock - c.elapsed);
        hp = c.hp;
        PhysicalContrl p;
        p.Init();
        EXPECT_EQ(PhysicalContrl::physicalVaule, c.value) << c.hp << "+" << c.elapsed;
        EXPECT_EQ(p.isShow, c.show) << c.hp << "+" << c.elapsed;
        EXPECT_EQ(hp, c.storedHp) << c.hp << "+" << c.elapsed;
        // Once full, the time stamp moves to now.
        if (!c.show) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt("CURR_TIMESTAMP"), clock);
        }
    }
    engine::PlayerPrefs::DeleteKey("CURR_TIMESTAMP");
    hp = 3;
    PhysicalContrl p;
    p.Init();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CURR_TIMESTAMP"), clock)
        << "a missing time stamp starts the clock now";
    EXPECT_EQ(PhysicalContrl::physicalVaule, 3);
}

TEST_F(Stamina, TheCountdownRunsToTheNextPointAndTellsTheListenersEachFrame) {
    // 1797 of 1800 s have passed, which leaves three seconds on the countdown.
    engine::PlayerPrefs::SetInt("CURR_TIMESTAMP", clock - 1797);
    hp = 3;
    PhysicalContrl* p = make();
    std::vector<std::string> texts;
    p->OnChange = [&](int, const std::string& text, bool) { texts.push_back(text); };
    engine::Application::StepFrames(2, 0.1f);
    EXPECT_TRUE(p->isCountDown);
    EXPECT_EQ(p->countDown_text, "00:03");
    // The clock hook does not move here; frame time alone runs the countdown. Forty steps give 4 s
    // for the 3 s left, and the loop stops at the new point, so the text still reads a full
    // period.
    for (int i = 0; i < 40 && PhysicalContrl::physicalVaule == 3; ++i) engine::Application::Step(0.1f);
    EXPECT_EQ(PhysicalContrl::physicalVaule, 4);
    EXPECT_EQ(hp, 4);
    EXPECT_TRUE(p->isCountDown) << "the next period starts at once";
    EXPECT_EQ(p->countDown_text, "30:00");
    EXPECT_FALSE(texts.empty());
}

TEST_F(Stamina, SpendingFromFullRestartsThePeriodAndRefillFillsUp) {
    PhysicalContrl::physicalVaule = 5;
    // An old stamp shows clearly whether Spend replaced it.
    engine::PlayerPrefs::SetInt("CURR_TIMESTAMP", 1);
    PhysicalContrl::Spend();
    EXPECT_EQ(PhysicalContrl::physicalVaule, 4);
    EXPECT_EQ(hp, 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CURR_TIMESTAMP"), clock);
    // The second spend goes from 4 to 3, so the stamp of the first must stay, now 10 s behind the
    // clock.
    clock += 10;
    PhysicalContrl::Spend();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CURR_TIMESTAMP"), clock - 10) << "below full the period goes on";
    PhysicalContrl::physicalVaule = 0;
    EXPECT_FALSE(PhysicalContrl::CanEnter());
    PhysicalContrl::Refill();
    EXPECT_EQ(PhysicalContrl::physicalVaule, 5);
    EXPECT_EQ(hp, 5);
    EXPECT_TRUE(PhysicalContrl::CanEnter());
}
