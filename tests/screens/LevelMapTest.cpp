// The level map's cards and pages on a small map made in the test (the shipped card blueprint), the battle
// mode's rating prompt at its levels, and what its answers store.
#include <gtest/gtest.h>

#include "ContentBlueprints.h"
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
#include "match/RatingPrompts.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelMap.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"

using namespace screens;

namespace {

// Builds a small level map in code and plays it through clicks, presses and stepped frames:
// paging, card status, the prompts and gifts that come before a level opens, the progress strip
// and the key bar. Much of the state is shared and outlives a map: the SaveManager's progress,
// Global's levels, UIManager's flags and the player. A test therefore sets progress and flags
// first, then makes the map and shows its records. Where rows build objects of the same name, each
// row destroys its own and steps a frame before the next.
EnterViewPanel::Record Challenge(int id, Zt::Protobuf::Enum_ConstraintType type) {
    auto r = std::make_shared<Zt::Protobuf::ProChallengeData>();
    r->ID = id;
    r->ConstraintType = type;
    return r;
}

// Ids are 1 to `count` in order, so on the first page a card's id is its slot plus one. Record 3
// is timed, which puts the timed card in slot 2; a count of 0 gives an empty list.
std::vector<EnterViewPanel::Record> Challenges(int count) {
    std::vector<EnterViewPanel::Record> list;
    for (int id = 1; id <= count; ++id)
        list.push_back(Challenge(id, id == 3 ? Zt::Protobuf::Enum_ConstraintType::Time
                                             : Zt::Protobuf::Enum_ConstraintType::Count));
    return list;
}

class LevelMap : public ::testing::Test {
  protected:
    void SetUp() override {
        LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();
        // The gift panel's own types and its settlement's.
        economy::LinkComponentTypes();
        match::LinkComponentTypes();
        // The handler writes into this fixture, so it must not stay installed beyond TearDown.
        SetTrace([this](const std::string& l) { traced.push_back(l); });
        UIManager::ResetStatics();
        Global::currLevel = 0;
        // Loaded now, so that a later save does not load the stores over the progress the test sets.
        morlen::SaveManager::Instance()->Init();
        // Every level is a rifle level of the target range.
        tarnix::data::GamePredata root;
        // Indexing the map creates the entry, so the nine levels exist once the loop is done, each
        // with its own id as real id.
        for (int id = 1; id <= 9; ++id) (*root.mutable_levels())[id].set_realid(id);
        // The weapons the level cards give.
        for (int id : {2, 16}) (*root.mutable_weapons())[id].set_name("weapon " + std::to_string(id));
        auto design = tarnix::DesignData::FromRoot(root);
        // The hook keeps a copy of `design`, which makes it independent of SetUp's locals.
        tarnix::DataHooks::Get().designData = [design] { return design; };
    }
    void TearDown() override {
        // Taken off before the reset, so lines logged while objects are torn down no longer reach
        // `traced`.
        SetTrace(nullptr);
        tarnix::DataHooks::Get().designData = nullptr;
        UIManager::ResetStatics();
        Global::currLevel = 0;
        engine::Application::Reset();
    }
    // Writes the level in memory and saves nothing. Reach(1) makes level 1 passed and level 2 the
    // current one.
    static void Reach(int level) { morlen::SaveManager::Instance()->playerConfig.maxLevel = level; }

    // A map of pages of two by two cards.
    ChallengeView* MakeMap() {
        auto* root = engine::GameObject::Create("Map");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* pageObject = engine::GameObject::Create("Page");
        pageObject->AddComponent<engine::RectTransform>();
        pageObject->transform().SetParent(&root->transform(), false);
        auto* page = pageObject->AddComponent<ChallengePage>();
        page->NUMBER_OF_COLUMNS = 2;
        page->NUMBER_OF_ROWS = 2;
        // The page serves as its own container, which is why the tests press cards under
        // "Map/Page/".
        page->container = engine::Ref<engine::Transform>(&pageObject->transform());
        auto* view = root->AddComponent<ChallengeView>();
        // With this off the map shows just the records a test passes to showChallenge.
        view->fillFromTable = false;
        return view;
    }
    static ChallengeItem* Card(ChallengeView* view, int i) {
        // The slot on the page shown, not the level: after turning to the second page slot 0 holds
        // level 5. A wrong slot throws from at() instead of reading past the end.
        return view->scrollMgr->items.at(static_cast<std::size_t>(i)).get();
    }
    // Presses the widget at `path`, or taps beside the five-star panel's box (its background answers).
    static void AnswerFiveStar(const std::string& path) {
        // Any other path is pressed as a widget, so the tests also use this helper for the gift
        // panel and the two-button prompt.
        if (path == "beside the box")
            engine::Input::Tap({540, 100}, engine::Input::FreeFingerId());
        else
            EXPECT_TRUE(engine::EventSystem::current().PressPath(path)) << path;
        // Lets the press take effect before the caller looks at the result.
        engine::Application::StepFrames(1, 0.02f);
    }
    bool Traced(const std::string& line) const {
        // A whole-line match; a test that repeats an action clears `traced` first, or an earlier
        // line would satisfy it.
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }

    // A member, so the blueprints are there before SetUp runs and outlive the reset in TearDown.
    screentest::ContentBlueprints blueprints{
        {"UnPack/ChallengeItem", "UnPack/LeveLEnterInfo", "UnPack/EvaluationOfPromptNew",
         "UnPack/Dungeon/EvaluationOfPrompt", "UnPack/DungeonPorTrait/EvaluationOfPrompt", "UnPack/Key",
         "UnPack/EvaluationPanel", "UnPack/GiveGiftsPanel"}};
    std::vector<std::string> traced;
};

TEST_F(LevelMap, OpensOnThePageOfTheNextLevel) {
    struct Case {
        int records, maxLevel, pages, firstPage;
    } cases[] = {{0, 0, 1, 0},
                 {9, 0, 3, 0},
                 {9, 3, 3, 1},
                 {9, 5, 3, 1},
                 {9, 8, 3, 2},
                 // Past the last level the map stays on the last page.
                 {9, 20, 3, 2}};
    // Nine records at four to a page make three pages, 4 + 4 + 1, and an empty list still makes
    // one. With level 8 reached the map opens on page 2, where level 9 sits alone.
    for (const Case& c : cases) {
        Reach(c.maxLevel);
        ChallengeView* view = MakeMap();
        view->showChallenge(Challenges(c.records), nullptr);
        EXPECT_EQ(view->pageCount(), c.pages) << c.records << " records, level " << c.maxLevel;
        EXPECT_EQ(view->currentPage(), c.firstPage) << c.records << " records, level " << c.maxLevel;
        engine::Destroy(&view->gameObject());
        // The frame lets the destroyed map go before the next row makes another one named "Map".
        engine::Application::Step(0.02f);
    }
}

TEST_F(LevelMap, ArrowsTurnThePagesAndAShortPageHidesItsSpareCards) {
    Reach(0);
    ChallengeView* view = MakeMap();
    // Six records fill page 0 and leave levels 5 and 6 for page 1, in slots 0 and 1. The checks
    // follow each turn without a frame between, so a page change must be complete when the call
    // returns.
    view->showChallenge(Challenges(6), nullptr);
    view->goToPrev();
    EXPECT_EQ(view->currentPage(), 0) << "no page before the first";
    view->goToNext();
    ASSERT_EQ(view->currentPage(), 1);
    EXPECT_EQ(Card(view, 0)->id, 5);
    EXPECT_TRUE(Card(view, 1)->gameObject().activeSelf());
    EXPECT_FALSE(Card(view, 2)->gameObject().activeSelf());
    EXPECT_FALSE(Card(view, 3)->gameObject().activeSelf());
    view->goToNext();
    EXPECT_EQ(view->currentPage(), 1) << "no page after the last";
    // Slots 2 and 3 were hidden on the short page, so going back has to switch them on again as
    // well as give them their new records.
    view->goToPrev();
    EXPECT_EQ(Card(view, 2)->id, 3);
    EXPECT_TRUE(Card(view, 2)->gameObject().activeSelf()) << "a reused card is shown again";
}

TEST_F(LevelMap, CardsShowPassedCurrentAndLockedAndOnlyOpenOnesEnter) {
    // Splits the four cards: level 1 is passed, level 2 is current, levels 3 and 4 are locked.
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
    EXPECT_TRUE(Card(view, 2)->timeGroup->activeSelf());
    EXPECT_FALSE(Card(view, 2)->commonGroup->activeSelf());
    // No medal: hidden by transparency.
    EXPECT_EQ(Card(view, 0)->medal->color().a, 0.0f);

    // A press on a locked card opens nothing; one on the passed card opens its entry card.
    EXPECT_TRUE(engine::EventSystem::current().PressPath("Map/Page/Card3"));
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr);
    // PressPath reports success even for the locked card: the press arrives and is refused there,
    // which this line proves. Card names count from 0 and levels from 1, so "Card3" is level 4.
    EXPECT_TRUE(Traced("level map: card 4 can't be pressed"));
    EXPECT_TRUE(engine::EventSystem::current().PressPath("Map/Page/Card0"));
    engine::Application::StepFrames(3, 0.02f);
    auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, 1);
    EXPECT_EQ(Global::currLevel, 1) << "the level entered last, for the next visit of the map";
}

TEST_F(LevelMap, APassedTimedLevelIsShownButCannotBePlayedAgain) {
    // Puts the timed level 3 among the passed ones. Unlike an ordinary passed card its button is
    // off, and it shows its number in place of the time.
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
    // Makes level 9 the next one, matching the rating level set below. As the ninth record it is
    // alone on the last page, so it is found in slot 0.
    Reach(8);
    for (const Case& c : cases) {
        // Set in each row, since the flag is static and would carry over from the row before.
        UIManager::isNewEvaluate = c.newEvaluate;
        Global::setAssessmentLevel(9);
        ChallengeView* view = MakeMap();
        view->showChallenge(Challenges(9), nullptr);
        engine::Application::StepFrames(2, 0.02f);
        ChallengeItem* card = Card(view, 0);
        ASSERT_EQ(card->id, 9);
        // Called directly, so this checks what the card does on a click and not whether a press
        // gets through to it.
        card->OnClick();
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr) << "the prompt comes first";
        EXPECT_NE(engine::GameObject::Find(c.prompt), nullptr) << c.prompt;
        AnswerFiveStar(c.answer);
        engine::Application::StepFrames(2, 0.02f);
        auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
        ASSERT_NE(entry, nullptr) << "answered, the card enters its level";
        EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, 9);
        EXPECT_EQ(engine::GameObject::Find(c.prompt), nullptr) << "the prompt is gone";
        // Both rows search for an entry card of the same name, so one left over would break the
        // next row's check that the prompt comes first.
        engine::Destroy(entry);
        engine::Destroy(&view->gameObject());
        engine::Application::StepFrames(1, 0.02f);
    }
}

TEST_F(LevelMap, TheFiveStarPanelTakesStarsAndAnswersOnce) {
    UIManager::isNewEvaluate = true;
    const std::string store = "EvaluationPanel(Clone)/Box/FeedBack/BtnRateOnStore";
    const std::string bg = "beside the box";
    struct Case {
        const char* star;  // the star pressed, by its name (its index); null for none
        bool feedback;     // the rate button shows the thanks
        bool storeText;    // ... with the way to the store (five stars) rather than the arrow
        std::string answer;
        int assessmentAfter;
        bool storeOpened;
    } cases[] = {
        {"4", true, true, store, -1, true}, {"1", true, false, store, -1, false},
        {"4", true, true, bg, 25, false},  // five stars and a press beside: asked again later
        {"2", true, false, bg, -1, false},  {nullptr, false, false, bg, -1, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.star ? c.star : "no star") + " then " + c.answer;
        Global::setAssessmentLevel(7);
        // The list of opened pages grows from row to row, so each row compares with the length it
        // started from.
        const std::size_t urls = engine::Device::openedUrls().size();
        int entries = 0;
        EvaluationPanel* panel = EvaluationPanel::Open([&] { ++entries; }, 0);
        ASSERT_NE(panel, nullptr);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(panel->rateLook(), "btn_gray") << label;
        // A press lands at the next frame.
        auto press = [](const std::string& path) {
            // The result is taken before the frames are stepped, since the press may change or
            // close the panel.
            const bool pressed = engine::EventSystem::current().PressPath(path);
            engine::Application::StepFrames(2, 0.02f);
            return pressed;
        };
        // Each row expects the same trace line, so lines of the rows before must go first.
        traced.clear();
        EXPECT_TRUE(press("EvaluationPanel(Clone)/Box/BtnRate")) << label;
        EXPECT_FALSE(panel->feedBack->activeSelf()) << "no star chosen: only the hint plays; " << label;
        EXPECT_TRUE(Traced("UnPack/EvaluationPanel: no star chosen yet")) << label;
        // The row without a star skips this block, so its rate button stays without effect and no
        // thanks appear.
        if (c.star) {
            ASSERT_TRUE(press(std::string("EvaluationPanel(Clone)/Box/Stars/") + c.star)) << label;
            const int n = std::stoi(c.star);
            // Star names count from 0 and selectIndex from 1: pressing "2" gives selectIndex 3 and
            // lights stars 0, 1 and 2.
            EXPECT_EQ(panel->selectIndex, n + 1) << label;
            EXPECT_EQ(panel->rateLook(), "btn_red") << label;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(panel->imgStarList[static_cast<std::size_t>(i)]->activeSelf(), i <= n)
                    << label << i;
            EXPECT_TRUE(press("EvaluationPanel(Clone)/Box/BtnRate")) << label;
        }
        EXPECT_EQ(panel->feedBack->activeSelf(), c.feedback) << label;
        EXPECT_EQ(panel->text->activeSelf(), c.feedback && c.storeText) << label;
        EXPECT_EQ(panel->arrow->activeSelf(), c.feedback && !c.storeText) << label;
        AnswerFiveStar(c.answer);
        // A second answer before the panel is gone.
        if (c.answer == bg)
            panel->OnBackground();
        else
            panel->OnRateOnStore();
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(entries, 1) << "the card's level entry runs once; " << label;
        EXPECT_EQ(Global::assessmentLevel(), c.assessmentAfter) << label;
        // Five stars and the store button together open a page. The same button after two stars
        // opens nothing, and neither does a press beside the box after five.
        EXPECT_EQ(engine::Device::openedUrls().size(), urls + (c.storeOpened ? 1 : 0)) << label;
        if (c.storeOpened) {
            EXPECT_EQ(engine::Device::openedUrls().back(), SettingView::StorePage());
        }
        EXPECT_EQ(engine::GameObject::Find("EvaluationPanel(Clone)"), nullptr) << label;
    }
}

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
    // Even with this flag on, the prompt that follows a gift is the two-button one, not the star
    // panel that the rating card opens in the test above.
    UIManager::isNewEvaluate = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reach(c.maxLevel);
        // A prompt follows where the rating level equals the card's own, 7 and 25. Card 38 has
        // rating level 7 and goes straight on.
        Global::setAssessmentLevel(c.ratingLevel);
        auto& player = tarnix::Player::instance();
        // The player is a singleton and keeps earlier earnings, so the gift is measured as a
        // difference of 1000.
        const int dollars = player.dollars();
        ChallengeView* view = MakeMap();
        // The map gets a single record, so the card is in slot 0 whatever its number.
        view->showChallenge({Challenge(c.card, Zt::Protobuf::Enum_ConstraintType::Count)}, nullptr);
        engine::Application::StepFrames(2, 0.02f);
        // Opened before the click, so if the gift panel fails to appear the failure message can
        // list the warnings logged on the way.
        engine::LogCapture capture;
        Card(view, 0)->OnClick();
        engine::Application::StepFrames(2, 0.02f);
        ASSERT_NE(engine::GameObject::Find("GiveGiftsPanel(Clone)"), nullptr)
            << ::testing::PrintToString(capture.messages(engine::LogType::Warning));
        EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr) << "the present comes first";
        AnswerFiveStar("GiveGiftsPanel(Clone)/Panel/BtnTake");
        engine::Application::StepFrames(2, 0.02f);
        // A weapon gift must leave the weapon both owned and in use.
        if (c.weapon) {
            EXPECT_TRUE(player.IsWeaponOwn(c.weapon));
            EXPECT_TRUE(player.IsWeaponInUse(c.weapon));
        } else {
            ASSERT_NE(engine::GameObject::Find("GiveGiftsPanel(Clone)/Settle"), nullptr)
                << "the gift counts up";
            // Gives the count-up 2.4 s to finish before the receive button is pressed.
            engine::Application::StepFrames(120, 0.02f);
            AnswerFiveStar("GiveGiftsPanel(Clone)/Settle/BtnReceive");
            engine::Application::StepFrames(2, 0.02f);
            EXPECT_EQ(player.dollars(), dollars + 1000);
            EXPECT_TRUE(engine::PlayerPrefs::HasKey(ChallengeItem::GiftTakenKey));
        }
        EXPECT_EQ(engine::GameObject::Find("GiveGiftsPanel(Clone)"), nullptr) << "the present is gone";
        if (c.ratingPrompt) {
            EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr);
            AnswerFiveStar("EvaluationOfPromptNew(Clone)/Box/BtnLater");
            engine::Application::StepFrames(2, 0.02f);
        }
        auto* entry = engine::GameObject::Find("LeveLEnterInfo(Clone)");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetComponent<EnterViewPanel>()->challenge()->ID, c.card);
        engine::Destroy(entry);
        engine::Destroy(&view->gameObject());
        engine::Application::StepFrames(1, 0.02f);
    }
}

TEST_F(LevelMap, TheBattlePromptAsksAtItsLevelsAndItsAnswersAreKept) {
    morlen::GlobalConfig& cfg = morlen::SaveManager::Instance()->globalConfig;
    // `cfg` refers to the singleton's own config, so this wipes answers stored earlier; a player
    // marked as rated would get no prompt below.
    cfg = {};
    Reach(23);
    EXPECT_FALSE(EvaluateController::DoEvaluate({}, {})) << "not a prompt level: the entry goes on";
    Reach(24);
    int later = 0;
    // True means that a prompt was opened and the entry has to wait, false that the caller can go
    // on. The second callback is the one run by the "later" button.
    ASSERT_TRUE(EvaluateController::DoEvaluate({}, [&] { ++later; }));
    engine::Application::StepFrames(2, 0.02f);
    ASSERT_NE(engine::GameObject::Find("EvaluationOfPrompt(Clone)"), nullptr);
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPrompt(Clone)/Box/BtnLater"));
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(later, 1);
    // Putting it off at level 24 moves the next prompt to 49, the level reached a few lines below.
    EXPECT_EQ(cfg.alertEvaluateLv, 49);
    EXPECT_EQ(engine::GameObject::Find("EvaluationOfPrompt(Clone)"), nullptr);
    Reach(49);
    ASSERT_TRUE(EvaluateController::DoEvaluate({}, {}));
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPrompt(Clone)/Box/BtnGo"));
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_TRUE(cfg.isEvaluate);
    EXPECT_EQ(engine::Device::openedUrls().back(), SettingView::StorePage());
    // Levels 24 and 49 both prompted above, so the refusal here comes from the stored answer and
    // not from the level.
    for (int level : {6, 24, 49}) {
        Reach(level);
        EXPECT_FALSE(EvaluateController::DoEvaluate({}, {})) << "a rated player is not asked again";
    }
}

TEST_F(LevelMap, TheStripMarksTheNextLevelAndGreysTheOnesAfter) {
    // With level 10 reached the four nodes show 9, 10, 11 and 12, so the next level, 11, is the
    // node at index 2.
    Reach(10);
    auto* strip = engine::GameObject::Create("Strip")->AddComponent<LevelProgressInfo>();
    // Each node is built as node, image, number, one inside the other. The `number` helper below
    // relies on that order when it takes the first child twice.
    for (int i = 0; i < 4; ++i) {
        auto* node = engine::GameObject::Create("Node" + std::to_string(i));
        node->transform().SetParent(&strip->transform(), false);
        auto* image = engine::GameObject::Create("Image");
        image->AddComponent<engine::Image>();
        image->transform().SetParent(&node->transform(), false);
        auto* number = engine::GameObject::Create("Number");
        number->AddComponent<engine::Text>();
        number->transform().SetParent(&image->transform(), false);
        strip->mTrans.emplace_back(&node->transform());
    }
    // The strip is filled in during this frame, after all its nodes are in place.
    engine::Application::StepFrames(1, 0.02f);
    auto number = [&](int i) {
        return strip->mTrans[static_cast<std::size_t>(i)]
            ->GetChild(0)
            ->GetChild(0)
            ->gameObject()
            .GetComponent<engine::Text>();
    };
    EXPECT_EQ(number(0)->text(), "9");
    EXPECT_EQ(number(2)->text(), "11");
    // The scale marks the next level alone, while colour separates the rest: node 1 is at normal
    // size and not grey, node 3 is grey.
    EXPECT_EQ(strip->mTrans[2]->localScale().x, 1.45f) << "the next level";
    EXPECT_EQ(strip->mTrans[1]->localScale().x, 1.0f);
    EXPECT_EQ(number(1)->color().r, 1.0f) << "a level reached is not grey";
    EXPECT_NEAR(number(3)->color().r, 0.6941f, 1e-4) << "a level after the next is grey";
}

TEST_F(LevelMap, ADroppedKeyFliesToTheNextFreeSlotUnlessTheBarIsFull) {
    struct Case {
        int owned;
        bool flies;
    } cases[] = {{1, true}, {3, false}};
    for (const Case& c : cases) {
        // The keys are set before the bar exists, so it starts from the row's count and not from
        // the one before.
        tarnix::Player::instance().SetKeys(c.owned);
        auto* bar = engine::GameObject::Create("Keys")->AddComponent<LevelKeyInfo>();
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&bar->transform(), false);
            // Hidden to begin with, so an active slot was switched on by the bar.
            slot->SetActive(false);
            bar->mList.emplace_back(&slot->transform());
        }
        bar->OnFallKey({0, 0, 0});
        // 6 s of frames, enough for the key to finish its flight before the slots are read.
        engine::Application::StepFrames(300, 0.02f);
        // The number owned is the index of the first free slot: with one key, slot 0 is taken and
        // the new key goes to slot 1. For three it would lie past the end, so the full case does
        // not use it.
        const std::size_t next = static_cast<std::size_t>(c.owned);
        if (c.flies) {
            EXPECT_TRUE(bar->mList[0]->gameObject().activeSelf()) << "the key owned";
            EXPECT_TRUE(bar->mList[next]->gameObject().activeSelf()) << "the key landed";
            EXPECT_TRUE(Traced("level map: a key landed on slot 1"));
        } else {
            EXPECT_TRUE(Traced("level map: a key dropped with every slot full (3)"));
            // The path leads through the bar, so a key left hanging under it would be found.
            EXPECT_EQ(engine::GameObject::Find("Keys/Key(Clone)"), nullptr);
        }
        engine::Destroy(&bar->gameObject());
        engine::Application::Step(0.02f);
    }
}

}  // namespace
