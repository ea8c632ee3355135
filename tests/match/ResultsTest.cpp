// The rules of the result screens: the parachute offer, the follow-up after a win, the progress bar and the
// panel paths, the way on after a loss and the rating prompt at its level.
#include <gtest/gtest.h>

#include "match/BattleResultPanel.h"
#include "match/Results.h"
#include "match/ResultsFixture.h"
#include "match/WinOrLosePanel.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Checks the result screens at two levels. The ResultRules tests feed tables to plain functions,
// with the random draw and weapon ownership passed in as lambdas, so they need no scene. The
// fixture tests open real panels, press a button, let some seconds pass and look at the trace, the
// "ready" count and which objects are still alive.
TEST(ResultRules, ParachuteOffer) {
    struct Row {
        int level, maxLevel;
        bool ad;
        int shown;
        float draw;
        bool offered;
    };
    // The rows pin both sides of each limit: five showings pass and six do not, a draw of 2.5
    // passes and 2.51 does not. The first row is offered despite a draw of 9 because level and
    // highest level are both 15; with a highest level of 1, level 15 depends on the draw and 2.6
    // fails.
    const Row rows[] = {
        {15, 15, true, 5, 9.0f, true},    // first time at 15: always
        {15, 15, true, 6, 1.0f, false},   // six showings today
        {15, 15, false, 0, 1.0f, false},  // no ad loaded
        {14, 14, true, 0, 1.0f, false},   // too early
        {16, 1, true, 0, 1.0f, false},   {20, 1, true, 0, 1.0f, false}, {26, 1, true, 0, 1.0f, false},
        {30, 1, true, 0, 1.0f, false},   {17, 1, true, 0, 2.5f, true},  {17, 1, true, 0, 2.51f, false},
        {15, 1, true, 0, 2.6f, false},  // 15 again later: by the draw
    };
    for (const auto& r : rows) {
        int draws = 0;
        bool got =
            results::ParachuteOffered(r.level, r.maxLevel, r.ad, r.shown, [&] { return ++draws, r.draw; });
        EXPECT_EQ(got, r.offered) << r.level << " max " << r.maxLevel << " shown " << r.shown;
        // One question may use up at most one random number, and may also be settled without any.
        EXPECT_LE(draws, 1);
    }
}

TEST(ResultRules, FollowUpAfterAWin) {
    using K = results::FollowUp::Kind;
    struct Row {
        int id;
        bool prompt;
        int maxLevel;
        bool received;
        bool owns16, owns2;
        results::FollowUp want;
    };
    // Order of precedence shows in the pairs. At level 7 an unreceived currency gift beats the
    // prompt. At level 25 weapon 16 also beats it, and the last field of the result is true just
    // when no prompt is due. At level 38 the prompt beats weapon 2.
    const Row rows[] = {
        {7, true, 6, false, true, true, {K::CurrencyGift, 0, false}},
        {7, true, 6, true, true, true, {K::RatingPrompt, 0, false}},
        {25, true, 1, false, false, true, {K::WeaponGift, 16, false}},
        {25, false, 1, false, false, true, {K::WeaponGift, 16, true}},
        {25, false, 1, false, true, true, {K::LevelCard, 0, false}},
        {38, false, 1, false, true, false, {K::WeaponGift, 2, true}},
        {38, true, 1, false, true, false, {K::RatingPrompt, 0, false}},
        {9, false, 1, false, false, false, {K::LevelCard, 0, false}},
    };
    for (const auto& r : rows) {
        // Ids other than 16 are answered with owns2.
        auto owned = [&](int w) { return w == 16 ? r.owns16 : r.owns2; };
        EXPECT_EQ(results::ChooseFollowUp(r.id, r.prompt, r.maxLevel, r.received, owned), r.want) << r.id;
    }
}

TEST(ResultRules, ProgressBarFramesAndPanelPaths) {
    // The values fit seven frames a level, counted from level 10 up to 20 and from level 20
    // beyond: 13 gives (13 - 10) * 7 = 21, 21 starts over at 7, and 40 gives (40 - 20) * 7 = 140.
    EXPECT_EQ(WinOrLosePanel::SliderEnd(20), 70);  // advances from 63
    EXPECT_EQ(WinOrLosePanel::SliderEnd(21), 7);   // the second bar, step 20
    EXPECT_EQ(WinOrLosePanel::SliderEnd(40), 140);
    EXPECT_EQ(WinOrLosePanel::SliderEnd(13), 21);
    EXPECT_EQ(BattleResultPanel::IndexOf(20), 10);
    EXPECT_EQ(BattleResultPanel::IndexOf(14), 4);
    // The flag picks the panel of the backpack build. Paths are compared letter for letter, the
    // odd spelling included.
    EXPECT_EQ(results::PanelPath(Zt::Data::GameType::TargetPractice, true), "Unpack/BattleResultPanel");
    EXPECT_EQ(results::PanelPath(Zt::Data::GameType::TargetPractice, false), "Unpack/WinOrFai_lPanel");
}

TEST_F(Results, ALossTakesTheRetryOrTheLevelCardByStamina) {
    struct Row {
        int stamina;
        bool retried;
    };
    for (const Row& r : {Row{3, true}, Row{0, false}}) {
        SCOPED_TRACE(r.stamina);
        // Both rounds share one fixture. Without this the "level: start 9" line of the first round
        // would still be found in the second, where it must be absent.
        traced.clear();
        readies = 0;
        screens::PrventMultipleCall::reset();
        PhysicalContrl::physicalVaule = r.stamina;
        Play(9);
        auto* panel = dynamic_cast<BattleResultPanel*>(results::OpenResultPanel(
            Result(WinOrLose::Lose, ShootPhase::Fail, 42), Zt::Data::GameType::TargetPractice));
        ASSERT_TRUE(panel) << "the backpack build's panel";
        // The raw pointer dangles once the panel is destroyed, while the Ref then tests false,
        // which the checks below rely on.
        engine::Ref<BattleResultPanel> ref(panel);
        EXPECT_TRUE(panel->FailState->activeSelf());
        EXPECT_FALSE(panel->WinState->activeSelf());
        EXPECT_EQ(panel->TxtFailScore->text(), "42");
        EXPECT_TRUE(panel->buttonsLive) << "a loss has its buttons at once";
        Press(panel->BtnFailReplay);
        // Long enough to cover the 2.3 s wait before the level card.
        Seconds(3);
        EXPECT_EQ(Traced("level: start 9 (target)"), r.retried) << "the same level again";
        if (r.retried) {
            EXPECT_FALSE(ref) << "the level starts without the panel over it";
        }
        if (!r.retried) {
            EXPECT_EQ(readies, 1);
            EXPECT_FALSE(ref) << "the level switch closes the panel";
            EXPECT_EQ(Global::currLevel, 9);
            EXPECT_TRUE(Traced("UnPack/LeveLEnterInfo: open")) << "the same level's card 2.3 s later";
        }
        Clear();
    }
    screens::UIManager::isOpenBackPack = false;
    auto* plain = results::OpenResultPanel(Result(WinOrLose::Lose, ShootPhase::Fail, 1),
                                           Zt::Data::GameType::TargetPractice);
    EXPECT_TRUE(dynamic_cast<WinOrLosePanel*>(plain)) << "the panel of the build without the backpack";
}

TEST_F(Results, AWinAtThePromptLevelOpensTheRatingPromptWithTheLevel) {
    engine::PlayerPrefs::SetInt(Global::Evaluation, 12);
    results::OnPhysicalVauleNone(12);
    // Just past the 2.3 s at which the card would open, so its missing trace below means it was
    // replaced, not that it is still due.
    Seconds(2.4f);
    auto* prompt = engine::FindObjectOfType<screens::ToEvaluate>();
    ASSERT_TRUE(prompt) << "the rating prompt instead of the level card";
    EXPECT_EQ(prompt->level, 12) << "its answer leads to this level's card";
    EXPECT_FALSE(Traced("UnPack/LeveLEnterInfo: open"));
    // Clear does not look for this type, so the test removes the prompt itself.
    engine::DestroyImmediate(&prompt->gameObject());
}

}  // namespace
