// The economy's panels from their blueprint files: the components and their buttons are wired, a run of the
// slot machine opens its reward panel from its file, and the panels close through their buttons.
#include "EconomyFixture.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/RewardBox.h"
#include "economy/SlotMachine.h"
#include "engine/Blueprints.h"
#include "engine/Resources.h"
#include "game/GameRandom.h"

using ecotest::Economy;
using tarnix::Player;

namespace {
class PanelFiles : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        auto report = engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        (void)report;
    }
    static engine::GameObject* Open(const std::string& path) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        return bp ? engine::Instantiate(bp) : nullptr;
    }
    // Dollars and fragments together: the box pays either.
    static int Wealth() {
        int n = Player::instance().dollars();
        for (const auto& [id, w] : Player::instance().predata().weapons())
            n += Player::instance().GetFragmentCounts(id);
        return n;
    }
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }
};
}  // namespace

TEST_F(PanelFiles, SlotMachineAndItsRewardPanel) {
    GameRandom::Get().Seed(2);
    Player::instance().SetKeys(3);
    engine::GameObject* go = Open("UnPack/SlotMachine");
    ASSERT_TRUE(go);
    auto* v = go->GetComponent<economy::SlotMachineView>();
    ASSERT_TRUE(v);
    Seconds(0.1f);
    Press(v->BtnRocker);
    engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 2000, 0.05f);
    EXPECT_EQ(Player::instance().Keys(), 0);
    ASSERT_TRUE(v->lastReward);
    EXPECT_EQ(v->lastReward->gameObject().name(), "SlotMachineReward(Clone)") << "opened from its file";
    EXPECT_EQ(v->lastReward->Datas.size(), 3u);
    Seconds(2.0f);
    engine::Ref<economy::SlotMachineReward> reward = v->lastReward;
    Press(reward->BtnGet);
    Seconds(0.1f);
    EXPECT_FALSE(reward);

    engine::Ref<economy::SlotMachineView> ref(v);
    ad->outcome = ecotest::ScriptedProvider::Fail;
    Press(v->BtnDraw);
    EXPECT_EQ(v->tip, economy::SlotMachineView::Tip::NoAd);
    Press(v->BtnClose);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(PanelFiles, RewardBoxButtons) {
    engine::GameObject* go = Open("UnPack/RewardBoxView");
    ASSERT_TRUE(go);
    auto* box = go->GetComponent<economy::RewardBoxViwe>();
    ASSERT_TRUE(box);
    bool next = false;
    economy::RewardBoxViwe::OnNextLevelAction = [&] { next = true; };
    engine::Ref<economy::RewardBoxViwe> ref(box);
    // Next is hidden and ignored until the free prize has landed, so an early press cannot lose it.
    Seconds(0.1f);
    EXPECT_FALSE(box->BtnNext->gameObject().activeSelf());
    EXPECT_FALSE(box->BtnAd->gameObject().activeSelf());
    Press(box->BtnNext);
    Seconds(1.4f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(next);
    EXPECT_TRUE(box->BtnNext->gameObject().activeSelf());
    EXPECT_TRUE(box->BtnAd->gameObject().activeSelf());
    const int afterFree = Wealth();
    EXPECT_EQ(afterFree, box->Datas[0].Count);
    Press(box->BtnAd);
    Seconds(5.0f);
    EXPECT_EQ(Wealth(), afterFree + box->Datas[1].Count + box->Datas[2].Count + box->Datas[3].Count);
    EXPECT_FALSE(box->BtnAd->gameObject().activeSelf()) << "the ad prizes are taken";
    Press(box->BtnNext);
    Seconds(0.1f);
    EXPECT_TRUE(next);
    EXPECT_FALSE(ref);
}
