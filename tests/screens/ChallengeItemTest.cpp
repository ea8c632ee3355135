// The level map's cards: passed, current and locked, and the rating or gift prompt a card asks first.
#include <gtest/gtest.h>

#include "ContentBlueprints.h"
#include "LevelMapFixture.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/boot/Global.h"
#include "match/MatchComponentTypes.h"
#include "screens/ChallengeItem.h"
#include "screens/ChallengeManager.h"
#include "screens/ChallengeView.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// With level 1 as the highest one passed, card 0 (level 1) is passed, card 1 (level 2) is current
// and the two after it are locked. The test checks the look of the cards first, then presses a
// locked card and a passed one by their paths in the scene.
TEST_F(LevelMap, CardsShowPassedCurrentAndLockedAndOnlyOpenOnesEnter) {
    Reach(1);
    ChallengeView* view = MakeMap();
    view->showChallenge(Challenges(4), nullptr);
    engine::Application::StepFrames(2, 0.02f);
    struct Case {
        int card;
        CardStatus status;
        bool interactable;
    } cases[] = {{0, CardStatus::Passed, true},
                 {1, CardStatus::Current, true},
                 // A timed level: locked, and its time layout.
                 {2, CardStatus::Locked, false},
                 {3, CardStatus::Locked, false}};
    for (const Case& c : cases) {
        ChallengeItem* card = Card(view, c.card);
        EXPECT_EQ(card->status(), c.status) << card->id;
        EXPECT_EQ(card->button->interactable(), c.interactable) << card->id;
    }
    // Card 2 is level 3, the timed one. The two groups exclude each other, so both are checked: a
    // card showing both layouts would otherwise get through.
    EXPECT_TRUE(Card(view, 2)->timeGroup->activeSelf());
    EXPECT_FALSE(Card(view, 2)->commonGroup->activeSelf());
    // No medal: hidden by transparency.
    EXPECT_EQ(Card(view, 0)->medal->color().a, 0.0f);

    // A press on a locked card opens nothing; one on the passed card opens its entry card.
    EXPECT_TRUE(engine::EventSystem::current().PressPath("Map/Page/Card3"));
    // The frames matter here: a press lands at the next frame, so checking at once would find no
    // entry card even if the locked card had opened one.
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr);
    // The object is called Card3 by its index from 0, while the trace gives its level number, 4.
    // The trace also proves that the press reached the card and was refused there.
    EXPECT_TRUE(Traced("level map: card 4 can't be pressed"));
    EXPECT_TRUE(engine::EventSystem::current().PressPath("Map/Page/Card0"));
    engine::Application::StepFrames(3, 0.02f);
    auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
    ASSERT_NE(entry, nullptr);
    // Card0 carries level 1, so the entry card has to hold the record with ID 1 and not the index
    // of the card.
    EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, 1);
    EXPECT_EQ(Global::currLevel, 1) << "the level entered last, for the next visit of the map";
}

// Unlike the passed card of an ordinary level, which can be pressed again, a timed one keeps the
// status Passed and still has its button switched off. It then shows its level number where the
// time stood.
TEST_F(LevelMap, APassedTimedLevelIsShownButCannotBePlayedAgain) {
    Reach(3);
    ChallengeView* view = MakeMap();
    view->showChallenge(Challenges(4), nullptr);
    ChallengeItem* timed = Card(view, 2);
    EXPECT_EQ(timed->status(), CardStatus::Passed);
    EXPECT_FALSE(timed->button->interactable());
    EXPECT_TRUE(timed->openText->gameObject().activeSelf());
    EXPECT_EQ(timed->openText->text(), "3");
    EXPECT_FALSE(timed->timeText->gameObject().activeSelf());
}

TEST_F(LevelMap, TheCardOfTheRatingLevelAsksFirstThenEnters) {
    // The new-evaluation group rates with stars, the others with the two-button prompt.
    struct Case {
        bool newEvaluate;
        const char* prompt;
        const char* answer;
    } cases[] = {{false, "EvaluationOfPromptNew(Clone)", "EvaluationOfPromptNew(Clone)/Box/BtnLater"},
                 {true, "EvaluationPanel(Clone)", "beside the box"}};
    // Level 8 passed makes level 9 the next one. Nine records fill pages of four, four and one, so
    // the map opens on the third page and card 0 there is level 9, as asserted before the click.
    Reach(8);
    for (const Case& c : cases) {
        UIManager::isNewEvaluate = c.newEvaluate;
        // Set again for each row, because answering a prompt can change the stored rating level; a
        // value left by the row before could keep the prompt from coming up.
        Global::setAssessmentLevel(9);
        ChallengeView* view = MakeMap();
        view->showChallenge(Challenges(9), nullptr);
        engine::Application::StepFrames(2, 0.02f);
        ChallengeItem* card = Card(view, 0);
        ASSERT_EQ(card->id, 9);
        card->OnClick();
        engine::Application::StepFrames(2, 0.02f);
        // The entry card has to wait for the answer. Seeing the prompt alone would not show that,
        // since both could be open together.
        EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr) << "the prompt comes first";
        EXPECT_NE(engine::GameObject::Find(c.prompt), nullptr) << c.prompt;
        AnswerFiveStar(c.answer);
        engine::Application::StepFrames(2, 0.02f);
        auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
        ASSERT_NE(entry, nullptr) << "answered, the card enters its level";
        EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, 9);
        EXPECT_EQ(engine::GameObject::Find(c.prompt), nullptr) << "the prompt is gone";
        // The next row looks for its prompt, entry and map under the same names, so this row's
        // objects have to be gone before it starts or it could find the old ones.
        engine::Destroy(entry);
        engine::Destroy(&view->gameObject());
        engine::Application::StepFrames(1, 0.02f);
    }
}

// Takes three gift cards through the whole chain: click, present, an optional rating prompt, level
// entry. After each step the test also checks that the following one has not opened yet, so a
// chain that skips or overlaps a step fails at that step.
TEST_F(LevelMap, TheGiftCardsGiveTheirPresentThenLeadToTheLevel) {
    // Each row presses the card, takes the present and answers any rating prompt; the card's level entry
    // follows once.
    struct Case {
        int card, maxLevel, ratingLevel;
        int weapon;         // the weapon given; 0 for the currency gift
        bool ratingPrompt;  // the rating prompt comes between the present and the level
    } cases[] = {
        {7, 6, 7, 0, true},     // the currency gift, counted up and paid, then the prompt
        {38, 6, 7, 2, false},   // a free weapon: straight on to the level
        {25, 24, 25, 16, true}  // the weapon of the rating level: the prompt first
    };
    UIManager::isNewEvaluate = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reach(c.maxLevel);
        // The prompt follows the present where the card is the rating level itself, as with 7 and
        // 25. Card 38 runs with rating level 7, so its present leads straight to the level.
        Global::setAssessmentLevel(c.ratingLevel);
        auto& player = tarnix::Player::instance();
        // Read before the click, so the currency gift is checked as a gain of 1000 whatever the
        // player already owned from earlier rows.
        const int dollars = player.dollars();
        ChallengeView* view = MakeMap();
        // A map of one record has one page with one card in use, which is why the card is found at
        // index 0 whatever its level number is.
        view->showChallenge({Challenge(c.card, Zt::Protobuf::Enum_ConstraintType::Count)}, nullptr);
        engine::Application::StepFrames(2, 0.02f);
        // Started just before the click, so that if the present fails to open, the assertion below
        // prints the warnings logged on the way.
        engine::LogCapture capture;
        Card(view, 0)->OnClick();
        engine::Application::StepFrames(2, 0.02f);
        ASSERT_NE(engine::GameObject::Find("GiveGiftsPanel(Clone)"), nullptr)
            << ::testing::PrintToString(capture.messages(engine::LogType::Warning));
        EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr) << "the present comes first";
        AnswerFiveStar("GiveGiftsPanel(Clone)/Panel/BtnTake");
        engine::Application::StepFrames(2, 0.02f);
        // Taking a weapon gift completes it at once, and the weapon is both owned and equipped.
        // The currency gift has a second stage, the Settle box, with a button of its own.
        if (c.weapon) {
            EXPECT_TRUE(player.IsWeaponOwn(c.weapon));
            EXPECT_TRUE(player.IsWeaponInUse(c.weapon));
        } else {
            ASSERT_NE(engine::GameObject::Find("GiveGiftsPanel(Clone)/Settle"), nullptr)
                << "the gift counts up";
            // 120 frames of 0.02 s are 2.4 s, time for the amount to count up before the receive
            // button is pressed.
            engine::Application::StepFrames(120, 0.02f);
            AnswerFiveStar("GiveGiftsPanel(Clone)/Settle/BtnReceive");
            engine::Application::StepFrames(2, 0.02f);
            EXPECT_EQ(player.dollars(), dollars + 1000);
            // The key records that the currency gift has been taken; the weapon rows do not check
            // it.
            EXPECT_TRUE(engine::PlayerPrefs::HasKey(ChallengeItem::GiftTakenKey));
        }
        EXPECT_EQ(engine::GameObject::Find("GiveGiftsPanel(Clone)"), nullptr) << "the present is gone";
        if (c.ratingPrompt) {
            EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr);
            // The prompt answered here is the two-button one although isNewEvaluate is true. The
            // rating card without a present, in the test above, shows EvaluationPanel for the same
            // setting.
            AnswerFiveStar("EvaluationOfPromptNew(Clone)/Box/BtnLater");
            engine::Application::StepFrames(2, 0.02f);
        }
        auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
        ASSERT_NE(entry, nullptr);
        // The callback has travelled through the present and perhaps the prompt by now; the ID
        // shows that it still leads to the level of the card clicked.
        EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, c.card);
        engine::Destroy(entry);
        engine::Destroy(&view->gameObject());
        engine::Application::StepFrames(1, 0.02f);
    }
}

}  // namespace
