// The free weapon offers of the board: when an offer qualifies, the ad that hands it out, the twelve drops
// and the interval that starts at the last one, the day's limit, and the tips of a button with no offer.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "engine/Messenger.h"
#include "engine/animation/Animation.h"
#include "frame/ComEventCenter.h"
#include "merge/Free12WeaponCtrl.h"
#include "merge/FreeGunPanel.h"
#include "screens/AlertTips.h"
#include "screens/OfflinePanel.h"

using namespace mergetest;

namespace {
// Drives the free weapon button through a whole offer, with the clock, the ads and the board's
// free spaces in the test's hands. The button and its panel share their state through the save
// record: the offer's stage, the drops left, the day's count and the time the last offer ran out.
// A click shows a tip, opens the panel or sends one drop, depending on that stage. The record and
// the board have to be set up before the button is made, because its first frame can already bring
// an offer.
class Offers : public Merge {
  protected:
    void SetUp() override {
        Merge::SetUp();
        ads.Install();
        ASSERT_NE(ContentBlueprint("UIBlueprintMerge/GetFreeGunPanel"), nullptr);
        engine::Resources::RegisterBlueprint("2DBlueprints/BoxFree12Add",
                                             [](engine::GameObject& g) { g.AddComponent<BoxScript>(); });
        engine::Resources::RegisterBlueprint(screens::AlertTips::blueprintName, [](engine::GameObject& g) {
            auto* a = g.AddComponent<screens::AlertTips>();
            a->tipsContent = g.AddComponent<engine::Text>();
        });
        engine::GameObject::Create("PopUpWindows");
        SaveDataCom& s = SaveDataCom::Instance();
        s.SetHaveComputeEnterGame(true);
        s.SetMaxGunLevel(13);
        // One gun on space 0 leaves eleven spaces free, one fewer than the twelve drops of an
        // offer, so the last drop meets a full board.
        Board({12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        // Each AddItem broadcast leaves its gun id in sent, whose size is therefore the number of
        // drops handed out.
        added = ComEventCenter::Listen<int, int>(
            ComEventTypeEnum::AddItem, EventCallBack<int, int>([this](int id, int) { sent.push_back(id); }));
    }
    // Makes the button with its count text and runs one frame. The fields are set before that
    // frame, so the component finds them when it first runs.
    Free12WeaponCtrl* Button() {
        auto* g = engine::GameObject::Create("BtnFreeAdd");
        auto* c = g->AddComponent<Free12WeaponCtrl>();
        c->btn = g->AddComponent<engine::Button>();
        c->mTextWeapons = engine::GameObject::Create("Count", &g->transform())->AddComponent<engine::Text>();
        c->goCountText = &c->mTextWeapons->gameObject();
        engine::Application::StepFrames(1);
        return c;
    }
    FreeGunPanel* Panel() {
        return dynamic_cast<FreeGunPanel*>(
            screens::PanelManager::Instance()->GetUI(screens::ComPanelType::GetFreeGunPanel));
    }
    // The tip shown, taken away again.
    std::string TakeTip() {
        // The text is copied before the tip's object goes. Removing it at once, not at the end of
        // the frame, keeps the next call from finding the same tip; with no tip shown the result
        // is empty.
        auto* a = engine::FindObjectOfType<screens::AlertTips>();
        std::string text = a && a->tipsContent ? a->tipsContent->text() : "";
        if (a) engine::DestroyImmediate(&a->gameObject());
        return text;
    }
    AdStandIn ads;
    engine::Connection added;
    std::vector<int> sent;
};
}  // namespace

TEST_F(Offers, AnOfferQualifiesOnlyAtLevelThirteenOnTheBoardsDayAndBelowTenADay) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Four hours before the fixture's noon: the day has to match, not the hour.
    const ComDateTime today = At(2026, 6, 1, 8);
    struct Case {
        bool started;
        Free12State state;
        int maxLevel, dayCount;
        ComDateTime day;
        bool qualifies;
    } cases[] = {
        {true, Free12State::None, 13, 0, today, true},
        {true, Free12State::None, 13, 9, today, true},
        {true, Free12State::None, 13, 10, today, false},
        {true, Free12State::None, 12, 0, today, false},
        {false, Free12State::None, 13, 0, today, false},
        {true, Free12State::GetWeapons, 13, 0, today, false},
        {true, Free12State::None, 13, 0, At(2026, 5, 31, 8), false},
    };
    // The first row qualifies, and each refused row differs from it in one value: the tenth offer
    // taken, level 12, a game not entered, an offer already handed out, or the day before.
    for (const Case& c : cases) {
        s.SetHaveComputeEnterGame(c.started);
        s.Setfrew12State(c.state);
        s.SetMaxGunLevel(c.maxLevel);
        s.SetDayGetCount(c.dayCount);
        s.SetlastGetFreeGunTime(c.day);
        EXPECT_EQ(Free12WeaponCtrl::CanRefreshFree12Weapons(), c.qualifies)
            << c.maxLevel << " " << c.dayCount << " " << static_cast<int>(c.state);
    }
    // A new day starts the count again when the button is made.
    s.SetHaveComputeEnterGame(true);
    s.Setfrew12State(Free12State::None);
    s.SetMaxGunLevel(13);
    // The last row left 31 May as the record's day, so the button made here on 1 June meets a new
    // day.
    Button();
    EXPECT_EQ(s.DayGetCount(), 0);
    EXPECT_EQ(s.frew12State(), Free12State::GetQualified) << "the first offer comes on the new day";

    // The first level is taken only while the draw is below the weight: with 0.3, a draw of 0.29
    // gives level 4 and a draw of 0.3 gives level 7. A weight of 0 therefore never gives the first
    // level, even for a draw of 0.
    struct Draw {
        float weight, draw;
        int level;
    } draws[] = {{1, 0.99f, 4}, {0, 0, 7}, {0.3f, 0.29f, 4}, {0.3f, 0.3f, 7}};
    for (const Draw& d : draws)
        EXPECT_EQ(Free12WeaponCtrl::DrawLevel(d.weight, 4, 7, d.draw), d.level) << d.draw;
}

TEST_F(Offers, AWatchedAdHandsOutTwelveDropsAndTheIntervalStartsAtTheLast) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetlastGet12WeaponsTime(static_cast<int32_t>(merge::UnixNow()));  // an offer ran out just now
    s.SetFreeAddCount(0);
    Free12WeaponCtrl* b = Button();
    engine::Application::StepFrames(2);
    EXPECT_EQ(b->free12State(), Free12State::None) << "the interval has not passed";
    b->OnClickBtn();
    EXPECT_EQ(TakeTip(), "Complete the level challenge");
    // With no offer on, the tip depends on the highest gun level: 13 is told to play on, 11 that
    // the offer is still to come.
    s.SetMaxGunLevel(11);
    b->OnClickBtn();
    EXPECT_EQ(TakeTip(), "Comming Soon");
    s.SetMaxGunLevel(13);

    // Exactly 120 seconds after the last offer ran out, which is already enough. The new offer
    // also fills the count from 0 back to 12.
    SetNow(At(2026, 6, 1, 12, 2, 0));
    engine::Application::StepFrames(1);
    ASSERT_EQ(b->free12State(), Free12State::GetQualified);
    EXPECT_EQ(s.FreeAddCount(), 12);
    EXPECT_EQ(b->mTextWeapons->text(), "12");
    b->OnClickBtn();
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnClickAd();
    ASSERT_TRUE(ads.Answer(false));
    EXPECT_EQ(s.frew12State(), Free12State::GetQualified) << "an ad not watched gives nothing";
    int refreshed = 0;
    engine::Connection refresh = engine::Messenger::Listen("REFRESH_LAST_AD_TIME", [&] { ++refreshed; });
    // The panel is still open after the unwatched ad, so the same offer can be tried again.
    Panel()->OnClickAd();
    ASSERT_TRUE(ads.Answer(true));
    EXPECT_EQ(b->free12State(), Free12State::GetWeapons);
    EXPECT_EQ(refreshed, 0) << "this offer's ad leaves the interstitial wait alone";
    EXPECT_EQ(s.DayGetCount(), 1);

    // Eleven free spaces, then a full board keeps the count.
    ScriptRealDraws([] { return 0.0f; });
    // Each click sends one gun and takes one from the count, so 12 goes down to 1 as the free
    // spaces run out.
    for (int i = 0; i < 11; ++i) b->OnClickBtn();
    EXPECT_EQ(sent.size(), 11u);
    EXPECT_EQ(s.FreeAddCount(), 1);
    b->OnClickBtn();
    EXPECT_EQ(sent.size(), 11u);
    EXPECT_EQ(s.FreeAddCount(), 1);

    // The last drop a minute later: the offer ends and the next waits two minutes from here.
    SetNow(At(2026, 6, 1, 12, 3, 0));
    // Frees one space by hand, so that the drop held back by the full board can go out.
    controller->spacesManager->SpaceList[11]->gameObject().GetComponent<DroppableSpace>()->isOccupied = false;
    b->OnClickBtn();
    EXPECT_EQ(sent.size(), 12u);
    EXPECT_EQ(b->free12State(), Free12State::None);
    EXPECT_EQ(s.lastGet12WeaponsTime(), static_cast<int32_t>(merge::UnixNow()));
    // The wait runs from the last drop at 12:03, not from the ad at 12:02, which would have ended
    // it at 12:04. At 119 seconds there is still no offer, at 120 there is.
    SetNow(At(2026, 6, 1, 12, 4, 59));
    engine::Application::StepFrames(1);
    EXPECT_EQ(b->free12State(), Free12State::None);
    SetNow(At(2026, 6, 1, 12, 5, 0));
    engine::Application::StepFrames(1);
    EXPECT_EQ(b->free12State(), Free12State::GetQualified);
}

TEST_F(Offers, AnAdEndingAfterThePanelWentStillHandsOutTheOfferOnce) {
    SaveDataCom& s = SaveDataCom::Instance();
    Free12WeaponCtrl* b = Button();
    engine::Application::StepFrames(1);
    ASSERT_EQ(b->free12State(), Free12State::GetQualified) << "a fresh record's first offer";
    b->OnClickBtn();
    Panel()->OnClickAd();
    // The object goes at the end of the frame, so a frame is run before the ad is answered. The
    // grant cannot lean on the panel: GrantOffer is static and works on the save record.
    engine::Destroy(&Panel()->gameObject());
    engine::Application::StepFrames(1);
    ASSERT_TRUE(ads.Answer(true));
    EXPECT_EQ(b->free12State(), Free12State::GetWeapons);
    EXPECT_EQ(s.DayGetCount(), 1);
    // The stage is GetWeapons by now, so a second grant is refused and the day's count is not
    // raised twice.
    FreeGunPanel::GrantOffer();
    EXPECT_EQ(s.DayGetCount(), 1) << "an offer handed out already";
}
