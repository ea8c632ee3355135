// The award panel, the buff list and its pop-up over the sample items, and the room strip over a run of the
// sample stage.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/AwardRoomManager.h"
#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "battle/ItemBuffController.h"
#include "battle/ItemTipsController.h"
#include "battle/PracticeShootView.h"
#include "battle/UIRoom.h"
#include "battle/UIRoomManager.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "frame/FrameComponentTypes.h"
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenScale.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"

namespace {

// Builds a bare award panel in code, starts a run of sample stage 1 and records what the panel
// sends out: `buffs` keeps the item ids of ADD_PLAYER_BUFF, `ends` the times of End_AwardRoom. The
// tests offer a gift with OnReward, take it with OnReceiveAward and step frames until the icon's
// flight and the end of the room have come. The room strip's tests derive from the same fixture,
// because a strip is laid out from the run's room list. The run is one shared instance, so it is
// reset before and after every test.
class AwardRoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();  // the match roots' mediator plug
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Both files merge into the one root message, the stages for the run and the items for the
        // gifts. This has to come before RandomRoomInfos, which reads the design built from that
        // message.
        for (const char* file : {"stages", "items"}) {
            std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/design/" + file + ".txtpb");
            std::stringstream s;
            s << in.rdbuf();
            ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(s.str(), &root)) << file;
        }
        run.Reset();
        // The design is built from `root` when the run asks for it, so what the message holds at
        // that moment is what counts.
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        ASSERT_TRUE(run.RandomRoomInfos(1));
        TargetManager::SetInstance(&mgr);
        listens += engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { buffs.push_back(id); });
        listens +=
            engine::Messenger::Listen("End_AwardRoom", [this] { ends.push_back(engine::Time::time()); });

        auto* panel = engine::GameObject::Create("AwardPanel");
        auto* list = engine::GameObject::Create("BuffList", &panel->transform());
        // The list and the Hp object stand on opposite sides of the origin, so the icon's resting
        // place tells which of the two it flew to.
        list->transform().setPosition({5, 5, 0});
        auto* icon = engine::Instantiate(
            engine::Resources::Load<engine::Blueprint>("UnPack/Dungeon/ItemBuff"), &panel->transform());
        auto* hp = engine::GameObject::Create("Hp", &panel->transform());
        hp->transform().setPosition({-5, 5, 0});
        award = panel->AddComponent<AwardRoomManager>();
        award->itemBuff = icon->GetComponent<ItemBuffController>();
        award->buffList = list->AddComponent<engine::CanvasGroup>();
        // Starts invisible, so that a test can see whether ShowBuff raised it.
        award->buffList->alpha = 0;
        award->hpTrans = &hp->transform();
        award->itemBuffBlueprint = engine::Resources::Load<engine::Blueprint>("UnPack/Dungeon/ItemBuff");
    }
    // The listeners and the run's design hook capture this fixture, while the messenger and the
    // run live on after it, so both are let go here. The target manager's instance is cleared too,
    // before `mgr` is destroyed with the fixture.
    void TearDown() override {
        listens = {};
        TargetManager::SetInstance(nullptr);
        run.Reset();
        run.design = nullptr;
        engine::Application::Reset();
    }
    // The id has to be in the items file: at() on a protobuf map aborts on a missing key, it does
    // not add an empty item.
    const tarnix::data::ItemData& Item(int id) { return root.itemdatas().at(id); }
    // Searches below the list alone, so the panel's own gift icon, which is a sibling of the list,
    // is not counted.
    std::vector<ItemBuffController*> ListIcons() const {
        return award->buffList->gameObject().GetComponentsInChildren<ItemBuffController>(true);
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    tarnix::data::GamePredata root;
    TargetManager mgr;
    AwardRoomManager* award = nullptr;
    engine::Connections listens;
    std::vector<int> buffs;
    std::vector<float> ends;
};

TEST_F(AwardRoomTest, TheFirstGiftIsOfferedAndTakenWithItsFlightByKind) {
    // A gift of nothing (an unknown first id, or none drawn) offers nothing, and the room still ends.
    for (int nothing : {40, 0}) {
        ends.clear();
        award->OnReward({nothing, 4}, 301);
        EXPECT_EQ(award->mAwardItemData, nullptr) << nothing;
        EXPECT_EQ(ends.size(), 1u) << nothing;
        // Taking when nothing was offered must not announce a buff.
        award->OnReceiveAward();
        EXPECT_TRUE(buffs.empty());
    }

    struct Case {
        // The item ids stand for three outcomes of a taken gift: 3 leaves the icon in place, 2
        // sends it to the Hp object and 4 to the buff list.
        int item;
        const char* flyTo;  // none: the icon stays
    };
    const Case cases[] = {{3, nullptr}, {2, "Hp"}, {4, "BuffList"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        buffs.clear();
        ends.clear();
        // An icon that flew in the case before was hidden on arrival, so it is shown again before
        // the next gift.
        award->itemBuff->gameObject().SetActive(true);
        award->OnReward({k.item, 5}, 301);
        ASSERT_NE(award->mAwardItemData, nullptr);
        EXPECT_EQ(award->mAwardItemData->id(), k.item) << "only the first id counts";
        EXPECT_EQ(award->itemBuff->mIconName, Item(k.item).itemicon());
        const float start = engine::Time::time();
        award->OnReceiveAward();
        award->OnReceiveAward();  // a second press: taken already
        EXPECT_EQ(buffs, std::vector<int>{k.item});
        // At 60 frames a second 25 frames are about 0.42 s, after the flight's 0.3 s and before
        // the room's end at 0.6 s. The 20 frames further down bring it to 0.75 s, past that end.
        engine::Application::StepFrames(25);  // past the 0.3 s flight
        const engine::Vector3 at = award->itemBuff->transform().position();
        if (k.flyTo) {
            const engine::Vector3 to = award->transform().Find(k.flyTo)->position();
            EXPECT_LT((at - to).magnitude(), 1e-3f);
            EXPECT_FALSE(award->itemBuff->gameObject().activeSelf()) << "hidden when it arrives";
        } else {
            EXPECT_TRUE(award->itemBuff->gameObject().activeSelf());
        }
        EXPECT_TRUE(ends.empty()) << "the room ends after twice the flight";
        engine::Application::StepFrames(20);
        ASSERT_EQ(ends.size(), 1u);
        // Twice the 0.3 s flight; the margin of 0.05 s allows for three frames.
        EXPECT_NEAR(ends[0] - start, 0.6f, 0.05f);
        // The icon is back at its own place once the room has ended, ready for another gift.
        EXPECT_EQ(award->itemBuff->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    }
}

TEST_F(AwardRoomTest, TheHiddenPanelsButtonTakesTouchesOnlyWhileAGiftWaits) {
    // The panel is only faded out between gifts: a button that still took touches would swallow every aim
    // at what stands behind it.
    auto* panel = engine::GameObject::Create("GiftPanel");
    // The panel is put together inactive, so `btn` is already set when it first becomes active.
    panel->SetActive(false);
    auto* button = engine::GameObject::Create("BtnReceive", &panel->transform());
    auto* image = button->AddComponent<engine::Image>();
    auto* gift = panel->AddComponent<AwardRoomManager>();
    gift->btn = button->AddComponent<engine::Button>();
    panel->SetActive(true);
    // True if either the button or its image would still take a touch; a false result therefore
    // proves that both are off.
    auto takes = [&] { return gift->btn->interactable() || image->raycastTarget; };
    EXPECT_FALSE(takes()) << "before any gift";
    gift->OnReward({0, 4}, 301);
    EXPECT_FALSE(takes()) << "a gift of nothing";
    gift->OnReward({3, 5}, 301);
    EXPECT_TRUE(gift->btn->interactable());
    EXPECT_TRUE(image->raycastTarget);
    // The press goes through onClick, which this test never connects: the buff below arrives only
    // if the panel has hooked up its own handler.
    gift->btn->onClick.Invoke();
    EXPECT_EQ(buffs, std::vector<int>{3});
    EXPECT_FALSE(takes()) << "once taken";
}

TEST_F(AwardRoomTest, ThePanelFadesAndGrowsInOnlyWithBothTweensAndTheFadeSetsTheFlight) {
    auto* fade = award->gameObject().AddComponent<morlen::TweenCanvasAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->during = 0.5f;
    auto* grow = award->gameObject().AddComponent<morlen::TweenScale>();
    grow->from = {0.5f, 0.5f, 1};
    grow->to = {1, 1, 1};
    grow->during = 0.5f;
    // The fixture adds no CanvasGroup to the panel itself, so one must have come with its
    // components; the fade's result is read from it.
    auto* group = award->gameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    const engine::Vector3 small{0.5f, 0.5f, 1}, full{1, 1, 1};
    // As the panel's blueprint leaves them: faded out and small.
    group->alpha = 0;
    award->transform().setLocalScale(small);

    // The fade alone plays nothing, and the flight keeps its own time.
    award->tweenalpha = fade;
    award->OnReward({4, 5}, 301);
    // 40 frames are about 0.67 s, longer than either tween's 0.5 s, so a fade that had started
    // would show by now.
    engine::Application::StepFrames(40);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_EQ(award->transform().localScale(), small);
    float start = engine::Time::time();
    award->OnReceiveAward();
    engine::Application::StepFrames(45);
    ASSERT_EQ(ends.size(), 1u);
    // Without the second tween the flight still takes 0.3 s, hence an end after 0.6 s although the
    // fade is set to 0.5 s.
    EXPECT_NEAR(ends[0] - start, 0.6f, 0.05f);

    // Both: in as the gift is offered; out again one fade after it is taken, the room ending after two.
    ends.clear();
    award->tweenscale = grow;
    award->OnReward({4, 5}, 301);
    engine::Application::StepFrames(80);
    EXPECT_NEAR(group->alpha, 1.f, 1e-3f);
    EXPECT_LT((award->transform().localScale() - full).magnitude(), 1e-3f);
    start = engine::Time::time();
    award->OnReceiveAward();
    // 20 frames are about 0.33 s, still within the 0.5 s for which the panel is held before it
    // fades out.
    engine::Application::StepFrames(20);
    EXPECT_NEAR(group->alpha, 1.f, 1e-3f) << "held through the fade's time";
    engine::Application::StepFrames(100);
    EXPECT_NEAR(group->alpha, 0.f, 1e-3f);
    EXPECT_LT((award->transform().localScale() - small).magnitude(), 1e-3f);
    ASSERT_EQ(ends.size(), 1u);
    // With both tweens the fade's 0.5 s takes the place of the 0.3 s flight: hold until 0.5 s,
    // fade out until 1.0 s, and there the room ends.
    EXPECT_NEAR(ends[0] - start, 1.0f, 0.05f);
}

TEST_F(AwardRoomTest, TheBuffListTakesEachShownItemOnceWithItsLevelMark) {
    // Item 3 is one that the list does not show, so neither an icon nor the list's alpha may
    // change.
    award->ShowBuff(Item(3));
    EXPECT_TRUE(ListIcons().empty()) << "not shown at the top";
    EXPECT_EQ(award->buffList->alpha, 0);
    award->ShowBuff(Item(5));
    // The same item a second time must not add a second icon; the list knows its items by id.
    award->ShowBuff(Item(5));
    ASSERT_EQ(ListIcons().size(), 1u);
    EXPECT_EQ(award->buffList->alpha, 1);
    // Item 5 carries the second level mark. The calls below then feed the same icon directly, and
    // each expectation builds on the state the call before it left.
    ItemBuffController& icon = *ListIcons()[0];
    EXPECT_EQ(icon.mItemId, 5);
    EXPECT_FALSE(icon.level1->activeSelf());
    EXPECT_TRUE(icon.level2->activeSelf());

    icon.InitData(6, "item_06", 1, false);
    EXPECT_TRUE(icon.level1->activeSelf());
    EXPECT_FALSE(icon.level2->activeSelf());
    icon.InitData(7, "item_07", 3, false);
    EXPECT_TRUE(icon.level1->activeSelf()) << "a level 3 leaves the marks";
    EXPECT_FALSE(icon.level2->activeSelf());
    // The call with an empty icon name is dropped before the id is stored, so the icon still
    // stands for item 7.
    icon.InitData(8, "", 2, false);
    EXPECT_EQ(icon.mItemId, 7) << "an empty icon changes nothing";
}

TEST_F(AwardRoomTest, AnIconOpensOnePopUpUntilItIsClosed) {
    award->ShowBuff(Item(4));
    ItemBuffController& icon = *ListIcons()[0];
    // Taps go through the button's own click handling and not straight to onClick, so a button
    // that is not interactable ignores them.
    auto tap = [&icon] {
        engine::PointerEventData e;
        icon.itemBtn->OnPointerClick(e);
    };
    tap();
    tap();
    auto pops = engine::FindObjectsOfType<ItemTipsController>();
    ASSERT_EQ(pops.size(), 1u) << "the button waits for the pop-up";
    EXPECT_FALSE(icon.itemBtn->interactable());
    pops[0]->OnclickClose();
    EXPECT_TRUE(icon.itemBtn->interactable());
    // The button works again at once, but the closed pop-up is looked for only after a frame has
    // passed, when its removal has been carried out.
    engine::Application::StepFrames(1);
    EXPECT_TRUE(engine::FindObjectsOfType<ItemTipsController>().empty());
    tap();
    EXPECT_EQ(engine::FindObjectsOfType<ItemTipsController>().size(), 1u);
}

// Adds a hand-built room strip to the award fixture, whose SetUp has already drawn the rooms of
// stage 1.
class RoomStripTest : public AwardRoomTest {
  protected:
    // Makes a strip with the given number of markers and fills in its references before any frame
    // runs. Marker i stands at x = i with its "in room" sign off, so positions and signs can be
    // checked by index.
    UIRoomManager& Strip(int markers) {
        auto* go = engine::GameObject::Create("RoomStrip");
        auto* strip = go->AddComponent<UIRoomManager>();
        for (int i = 0; i < markers; ++i) {
            auto* m = engine::GameObject::Create("Room" + std::to_string(i), &go->transform());
            m->transform().setPosition({static_cast<float>(i), 0, 0});
            auto* room = m->AddComponent<UIRoom>();
            room->inRoom = engine::GameObject::Create("In", &m->transform());
            room->inRoom->SetActive(false);
            strip->allRooms.emplace_back(room);
        }
        strip->mWaveTrans = &engine::GameObject::Create("Wave", &go->transform())->transform();
        strip->roomLogo = engine::GameObject::Create("Logo", &go->transform())->AddComponent<engine::Image>();
        strip->enemyCount =
            engine::GameObject::Create("Count", &go->transform())->AddComponent<engine::Text>();
        strip->commRoom = "logo_common";
        strip->awardRoom = "logo_award";
        return *strip;
    }
};

TEST_F(RoomStripTest, TheStripShowsOneMarkerPerRoomAndTheWaveMarkerBesideTheLast) {
    const std::size_t rooms = run.roomList().size();
    // Six markers have to be more than the run's rooms, or there would be no surplus marker whose
    // hiding could be checked.
    ASSERT_LT(rooms, 6u);
    UIRoomManager& strip = Strip(6);
    engine::Application::StepFrames(1);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(strip.allRooms[i]->gameObject().activeSelf(), i < rooms) << i;
    EXPECT_TRUE(strip.allRooms[0]->inRoom->activeSelf());
    EXPECT_EQ(strip.logoSprite, "logo_common");
    EXPECT_EQ(strip.enemyCount->text(), "0/0");
    engine::Application::StepFrames(10);
    // The last shown marker stands at x = rooms - 1, and the wave marker goes 0.02 beside it: with
    // five rooms that is 4.02.
    EXPECT_NEAR(strip.mWaveTrans->position().x, static_cast<float>(rooms - 1) + 0.02f, 1e-5f);

    // Room by room to the award room: the passed rooms stay marked, the award room hides logo and count.
    for (std::size_t i = 1; i < rooms; ++i) {
        run.ChangeRoom();
        strip.OnRoomChanged();
        if (run.GetCurRoomData()->roomData.roomtype() == tarnix::data::AwardRoom) break;
    }
    ASSERT_EQ(run.GetCurRoomData()->roomData.roomtype(), tarnix::data::AwardRoom);
    for (int i = 0; i <= run.curRoomIndex(); ++i) EXPECT_TRUE(strip.allRooms[i]->inRoom->activeSelf()) << i;
    EXPECT_FALSE(strip.roomLogo->gameObject().activeSelf());
    EXPECT_EQ(strip.enemyCount->text(), "");
}

TEST_F(RoomStripTest, AStripShorterThanTheRunIsLeftAsItWas) {
    // One marker too few for the run. The strip then does nothing at all: no current room, no
    // marker hidden or marked, and the wave marker still at x = 0.
    UIRoomManager& strip = Strip(static_cast<int>(run.roomList().size()) - 1);
    engine::Application::StepFrames(15);
    EXPECT_EQ(strip.currRoomInfo, nullptr);
    for (auto& m : strip.allRooms) {
        EXPECT_TRUE(m->gameObject().activeSelf());
        EXPECT_FALSE(m->inRoom->activeSelf());
    }
    EXPECT_EQ(strip.mWaveTrans->position().x, 0);
}

}  // namespace

// The match roots of both layouts carry the strip: a marker for each room of the stage, the logo, the count
// and the wave marker, and the view knows it.
TEST_F(RoomStripTest, BothMatchRootsLayOutTheStripForTheView) {
    for (const char* path :
         {"UnPack/Dungeon/PracticeShootRoot", "UnPack/DungeonPorTrait/PracticeShootRoot"}) {
        SCOPED_TRACE(path);
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        ASSERT_TRUE(bp);
        engine::GameObject* made = engine::Instantiate(bp, nullptr);
        ASSERT_TRUE(made);
        auto* strip = made->GetComponentInChildren<UIRoomManager>(true);
        ASSERT_TRUE(strip);
        // A root with fewer markers than rooms would leave its strip unused, as the short strip
        // above shows.
        EXPECT_GE(strip->allRooms.size(), run.roomList().size());
        for (const auto& room : strip->allRooms) {
            ASSERT_TRUE(room);
            EXPECT_TRUE(room->inRoom);
        }
        EXPECT_TRUE(strip->roomLogo && strip->enemyCount && strip->mWaveTrans);
        auto* view = made->GetComponent<PracticeShootView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->uiRoomMgr, strip);
        // The first root is removed, and a frame passes, before the other layout is made.
        engine::Destroy(made);
        engine::Application::StepFrames(1);
    }
}
