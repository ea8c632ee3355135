// The economy's panels from their blueprint files: the components and their buttons are wired, a run of the
// slot machine opens its reward panel from its file, and the panels close through their buttons.
#include "EconomyFixture.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/RewardBoxItem.h"
#include "economy/RewardBoxViwe.h"
#include "economy/RewardItemData.h"
#include "economy/SlotMachineItem.h"
#include "economy/SlotMachineReward.h"
#include "economy/SlotMachineView.h"
#include "engine/Blueprints.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/GameRandom.h"
#include "screens/FrameAnim.h"
#include "screens/SequentialFrameAnimation.h"

using ecotest::Economy;
using tarnix::Player;

namespace {
// Each test opens a blueprint with Open, lets frames run with Seconds and clicks with Press, then
// reads the component's public members. The wiring is tested along the way, because a member left
// unwired by its file fails the first check that uses it.
class PanelFiles : public Economy {
  protected:
    void SetUp() override {
        // The base fixture goes first, then the component types, then the files, so the types are
        // in place before the files that use them are read.
        Economy::SetUp();
        economy::LinkComponentTypes();
        // The report is not checked here. A blueprint that cannot be found shows up in Open, which
        // names its path.
        auto report = engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        (void)report;
    }
    // A missing blueprint is recorded with EXPECT and null comes back, because ASSERT cannot be
    // used in a function that returns a value. Callers therefore check the result before they use
    // it.
    static engine::GameObject* Open(const std::string& path) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        return bp ? engine::Instantiate(bp) : nullptr;
    }
    // Dollars and fragments together: the box pays either.
    static int Wealth() {
        // The two kinds are added as plain numbers: 600 dollars and 3 fragments give 603. A prize
        // of either kind thus raises the sum by exactly its Count, and a test need not know which
        // kind was drawn.
        int n = Player::instance().dollars();
        for (const auto& [id, w] : Player::instance().predata().weapons())
            n += Player::instance().GetFragmentCounts(id);
        return n;
    }
    // The click event is invoked directly, so a hidden button can be pressed too, which the tests
    // use to check a panel's own guards. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }
};
}  // namespace

TEST_F(PanelFiles, SlotMachineAndItsRewardPanel) {
    // A fixed seed makes the draw repeatable.
    GameRandom::Get().Seed(2);
    Player::instance().SetKeys(3);
    engine::GameObject* go = Open("UnPack/SlotMachine");
    ASSERT_TRUE(go);
    auto* v = go->GetComponent<economy::SlotMachineView>();
    ASSERT_TRUE(v);
    Seconds(0.1f);
    Press(v->BtnRocker);
    // The draw button coming back marks the end of the run. The limit is 2000 steps of 0.05 s,
    // about 100 simulated seconds, so a run that never ends fails the checks below instead of
    // hanging the test.
    engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 2000, 0.05f);
    EXPECT_EQ(Player::instance().Keys(), 0);
    ASSERT_TRUE(v->lastReward);
    EXPECT_EQ(v->lastReward->gameObject().name(), "SlotMachineReward(Clone)") << "opened from its file";
    EXPECT_EQ(v->lastReward->Datas.size(), 3u);
    Seconds(2.0f);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. It is
    // copied before the press, while the panel still exists.
    engine::Ref<economy::SlotMachineReward> reward = v->lastReward;
    Press(reward->BtnGet);
    Seconds(0.1f);
    EXPECT_FALSE(reward);

    engine::Ref<economy::SlotMachineView> ref(v);
    // The first run left no keys, so this press has to go through an ad. The failed ad must end in
    // the tip and not in a new run.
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
    engine::Connection onNext = economy::RewardBoxViwe::OnNextLevelAction.Add([&] { next = true; });
    engine::Ref<economy::RewardBoxViwe> ref(box);
    // Next is hidden and ignored until the free prize has landed, so an early press cannot lose it.
    Seconds(0.1f);
    EXPECT_FALSE(box->BtnNext->gameObject().activeSelf());
    EXPECT_FALSE(box->BtnAd->gameObject().activeSelf());
    // The button is hidden at this point, but Press still reaches its handler, so this tests the
    // box's own guard and not only the button's visibility.
    Press(box->BtnNext);
    // With the wait above this makes 1.5 s, enough for the free prize to land. The box must still
    // exist, or the early press has closed it.
    Seconds(1.4f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(next);
    EXPECT_TRUE(box->BtnNext->gameObject().activeSelf());
    EXPECT_TRUE(box->BtnAd->gameObject().activeSelf());
    const int afterFree = Wealth();
    // The whole wealth equals the first prize, which holds only because the player starts with
    // neither dollars nor fragments. Datas[0] is the free prize, and entries 1 to 3 are paid for
    // the ad.
    EXPECT_EQ(afterFree, box->Datas[0].Count);
    Press(box->BtnAd);
    // The ad prizes come out one a second, so five seconds cover all three and their landing.
    Seconds(5.0f);
    EXPECT_EQ(Wealth(), afterFree + box->Datas[1].Count + box->Datas[2].Count + box->Datas[3].Count);
    EXPECT_FALSE(box->BtnAd->gameObject().activeSelf()) << "the ad prizes are taken";
    Press(box->BtnNext);
    Seconds(0.1f);
    EXPECT_TRUE(next);
    EXPECT_FALSE(ref);
}

namespace {
// A null reference counts as not shown, so expecting false also passes for an object that was
// never wired. Only the object's own flag is read, so a hidden parent makes no difference.
bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// The placeholder turns an unwired text into a readable mismatch instead of a null access.
std::string Words(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : "(none)";
}
// The shown one of three backgrounds: "A", "B", "S", or "" when not exactly one is shown.
std::string ShownBg(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b,
                    const engine::Ref<engine::GameObject>& s) {
    // Each bool adds 0 or 1. Two backgrounds left on give 2 and so an empty result, which matches
    // none of the expected letters.
    const int n = Active(a) + Active(b) + Active(s);
    if (n != 1) return "";
    return Active(a) ? "A" : Active(b) ? "B" : "S";
}
}  // namespace

TEST_F(PanelFiles, PrizeObjectShowsAPileOrAWeaponsFragments) {
    auto* item = economy::RewardBoxItem::Create(nullptr);
    ASSERT_TRUE(item->CountTxt && item->WeaponTxt && item->Progress_Txt) << "wired from its file";
    // The counts sit on both sides of each limit: 999 is still B and 1000 is A, 1999 is still A
    // and 2000 is S.
    struct Pile {
        int count;
        const char* bg;
    } piles[] = {{600, "B"}, {999, "B"}, {1000, "A"}, {1999, "A"}, {2000, "S"}};
    for (const Pile& p : piles) {
        // The same object is filled again for each case, so InitData must also switch off what the
        // previous case showed. A background left on would make ShownBg return an empty string.
        item->InitData({p.count, 1002, economy::RewardItemType::Dollars});
        EXPECT_EQ(Words(item->CountTxt), "x " + std::to_string(p.count));
        EXPECT_EQ(ShownBg(item->Bg_A, item->Bg_B, item->Bg_S), p.bg) << p.count;
        EXPECT_TRUE(Active(item->Icon_Dollar));
        EXPECT_FALSE(Active(item->WeaponObj));
        EXPECT_FALSE(Active(item->Progress));
    }
    // Fragments: the bar against the weapon's full count, blue until complete, capped at the full count.
    const int full = 40;  // the fixture's fragment weapons
    // With a full count of 40, owning 39 shows 39/40 in blue, 40 shows 40/40 in green, and 45 is
    // still shown as 40/40.
    struct Frag {
        int owned;
        bool complete;
        int shown;
    } frags[] = {{0, false, 0}, {full - 1, false, full - 1}, {full, true, full}, {full + 5, true, full}};
    for (const Frag& f : frags) {
        // The bar reads the player's own count, so that is set before InitData. The prize of 3
        // appears only in the "x 3" text: with none owned the bar stays at 0/40.
        Player::instance().SetFragmentCounts(14, f.owned);
        item->InitData({3, 14, economy::RewardItemType::WeaponFagments});
        EXPECT_EQ(Words(item->WeaponTxt), "x 3");
        EXPECT_EQ(Words(item->Progress_Txt), std::to_string(f.shown) + "/" + std::to_string(full)) << f.owned;
        EXPECT_EQ(Active(item->Progress_Green), f.complete) << f.owned;
        EXPECT_EQ(Active(item->Progress_Blue), !f.complete) << f.owned;
        EXPECT_FALSE(Active(item->Icon_Dollar));
        EXPECT_TRUE(item->Icon_Weapon && item->Icon_Weapon->gameObject().activeSelf());
        EXPECT_TRUE(Active(item->LevelBack));
    }
    item->UpdateWeaponData(7);
    EXPECT_EQ(Words(item->WeaponTxt), "x 7") << "a landing shows the running total";
}

TEST_F(PanelFiles, RewardBoxShowsItsPrizesTheBadgeAndTheNoAdTip) {
    GameRandom::Get().Seed(5);
    engine::GameObject* go = Open("UnPack/RewardBoxView");
    ASSERT_TRUE(go);
    auto* box = go->GetComponent<economy::RewardBoxViwe>();
    Seconds(0.1f);
    // The loop and the checks below index four entries, so a wrong size has to stop the test here.
    ASSERT_EQ(box->ItemList.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(box->ItemList[i]);
        EXPECT_EQ(box->ItemList[i]->Data, box->Datas[i]) << i;
        // Addresses are compared: each prize must hang directly under the box's container.
        EXPECT_EQ(box->ItemList[i]->transform().parent(), &box->Container->transform());
        EXPECT_FALSE(box->ItemList[i]->gameObject().activeSelf()) << "hidden until it flies out";
    }
    // The badge counts the three ad prizes; the free one is not included.
    EXPECT_EQ(Words(box->Box_OpenTxt), "3");
    // At about 1.6 s only the free prize is out. The others stay hidden until an ad has been
    // watched.
    Seconds(1.5f);
    EXPECT_TRUE(box->ItemList[0]->gameObject().activeSelf()) << "the free prize has flown out";
    EXPECT_FALSE(box->ItemList[1]->gameObject().activeSelf());
    // A failed ad: the no-ad tip in the Part's words; Next works again.
    ad->outcome = ecotest::ScriptedProvider::Fail;
    Press(box->BtnAd);
    Seconds(0.5f);
    EXPECT_TRUE(box->noAdTipShown);
    auto* tip = engine::GameObject::Find("TipPurchase(Clone)");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetComponent<economy::PurchaseTip>()->tipTxt->text(), "PLEASE TRY AGAIN LATER");
    EXPECT_TRUE(box->btnNextInteractable);
    // A watched ad: the three prizes fly out one a second, the badge counts down to nothing.
    ad->outcome = ecotest::ScriptedProvider::Complete;
    // The same button is pressed again after the failure, so a failed ad must leave the offer
    // open.
    Press(box->BtnAd);
    Seconds(5.0f);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(box->ItemList[i]->gameObject().activeSelf()) << i;
    EXPECT_FALSE(Active(box->Box_OpenImg));
    EXPECT_TRUE(Active(box->Box_Close));
    EXPECT_FALSE(Active(box->Box_Open));
}

TEST_F(PanelFiles, SlotMachineCellsKeysLabelsAndTips) {
    GameRandom::Get().Seed(6);
    Player::instance().SetKeys(3);
    engine::GameObject* go = Open("UnPack/SlotMachine");
    ASSERT_TRUE(go);
    auto* v = go->GetComponent<economy::SlotMachineView>();
    Seconds(0.1f);
    // Items are the shown cells and Cells their data, matched by index. The loop below relies on
    // equal sizes.
    ASSERT_EQ(v->Items.size(), v->Cells.size()) << "the ring of the layout";
    ASSERT_GE(v->Items.size(), 6u);
    int lit = 0;
    for (std::size_t k = 0; k < v->Items.size(); ++k) {
        const auto& cell = *v->Items[k];
        EXPECT_EQ(cell.Data, v->Cells[k].Data) << k;
        const bool frag = cell.Data.Type == economy::RewardItemType::WeaponFagments;
        // A fragment cell writes its count into one text and a dollar cell into another. Only the
        // holder of the text in use may be shown, which the next two checks confirm.
        EXPECT_EQ(Words(frag ? cell.StateImgTxt_Txt : cell.StateTxt_Txt), std::to_string(cell.Data.Count))
            << k;
        EXPECT_EQ(Active(cell.StateImgTxt), frag);
        EXPECT_EQ(Active(cell.StateTxt), !frag);
        EXPECT_NE(ShownBg(cell.IconA, cell.IconB, cell.IconS), "") << k;
        // Counting the lit cells proves that the marker is on one cell only; the check on Items[0]
        // then tells which one.
        lit += Active(cell.SelectImg);
    }
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(Active(v->Items[0]->SelectImg));
    EXPECT_EQ(Words(v->KeyCountTxt), "x 3");
    EXPECT_TRUE(Active(v->BtnStateDrawEN));
    // The three states are joined with "or", so a single one being shown fails the line.
    EXPECT_FALSE(Active(v->BtnStateDrawAgainEN) || Active(v->BtnStateClose) || Active(v->BtnStateDrawCN));
    EXPECT_FALSE(v->BtnClose->gameObject().activeSelf());

    Press(v->BtnDraw);
    // Lever and draw button start the same run. The second press must bring up the tip and not
    // start another run.
    Press(v->BtnRocker);  // while it turns
    auto* tip = engine::GameObject::Find("TipPurchase(Clone)");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetComponent<economy::PurchaseTip>()->tipTxt->text(), "IN THE DRAWINGS");
    engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 2000, 0.05f);
    EXPECT_EQ(Words(v->KeyCountTxt), "x 0");
    int marked = 0;
    // A cell counts only when both its picture and its mask are shown. Three are expected, one for
    // each prize in the reward panel.
    for (const auto& cell : v->Items) marked += Active(cell->CompleteImg) && Active(cell->CompleteMask);
    EXPECT_EQ(marked, 3);
    EXPECT_TRUE(Active(v->BtnStateDrawAgainEN));
    EXPECT_FALSE(Active(v->BtnStateDrawEN));
    EXPECT_TRUE(v->BtnClose->gameObject().activeSelf());
    // The reward panel's three prize objects, each dropped in and showing its prize.
    ASSERT_TRUE(v->lastReward);
    // The prizes need this time to drop in; their resting height is checked below.
    Seconds(1.5f);
    ASSERT_EQ(v->lastReward->ItemList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& item = v->lastReward->ItemList[i];
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Data, v->lastReward->Datas[i]);
        EXPECT_TRUE(item->gameObject().activeSelf()) << i;
        EXPECT_FLOAT_EQ(item->transform().localPosition().y, -120);
    }
    Press(v->lastReward->BtnGet);

    // The ad run: the keys counted up, spent again; then only closing is left.
    Press(v->BtnDraw);
    // The flag is still true from the first run. Without this wait StepUntil could return at once
    // and take the end of the first run for the end of the second.
    Seconds(0.5f);
    engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 2000, 0.05f);
    EXPECT_EQ(Words(v->KeyCountTxt), "x 0");
    EXPECT_TRUE(Active(v->BtnStateClose));
    EXPECT_FALSE(Active(v->BtnStateDrawAgainEN));
}

TEST_F(PanelFiles, SlotCellBackgroundsByCount) {
    auto* go = Open("UnPack/SlotMachine");
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<economy::SlotMachineView>()->Items.at(0).get();
    // The limits differ by kind. Fragments turn to A at 3 and to S at 5, while dollars do so at
    // 1000 and 2000. One cell serves all cases, so each call must also hide the background before
    // it.
    struct Case {
        bool weapon;
        int count;
        const char* bg;
    } cases[] = {{true, 1, "B"},    {true, 2, "B"},     {true, 3, "A"},     {true, 4, "A"},    {true, 5, "S"},
                 {false, 999, "B"}, {false, 1000, "A"}, {false, 1999, "A"}, {false, 2000, "S"}};
    for (const Case& c : cases) {
        c.weapon ? cell->SetWeaponIconBg(c.count) : cell->SetDollarIconBg(c.count);
        EXPECT_EQ(ShownBg(cell->IconA, cell->IconB, cell->IconS), c.bg) << c.weapon << " " << c.count;
    }
}

// The clips and bursts the prize screens play, read back from the engine: the box's entry and opening clips
// and a burst per flying prize (gone with the box); the reward panel's left burst at once and its mirror a
// second later, both gone when the offers are done; the weapon-got screen's unlock, then its bursts; the
// machine's idle, lever and cycling clips. The box draws through the shop camera with its edition's label.
TEST_F(PanelFiles, PrizeScreensPlayTheirClipsAndBursts) {
    GameRandom::Get().Seed(2);
    // The camera is created before the box is opened, so that the box can find it when it sets up
    // its canvas.
    engine::GameObject* shopCamera = engine::GameObject::Create("CameraShop");
    auto* camera = shopCamera->AddComponent<engine::Camera>();
    {
        engine::GameObject* go = Open("UnPack/RewardBoxView");
        ASSERT_TRUE(go);
        auto* box = go->GetComponent<economy::RewardBoxViwe>();
        ASSERT_TRUE(box && box->Anim && box->Fx_Box);
        Seconds(0.1f);
        EXPECT_EQ(go->GetComponent<engine::Canvas>()->worldCamera(), camera) << "drawn by the shop camera";
        auto& next = box->BtnNext->transform();
        EXPECT_FALSE(next.GetChild(0)->gameObject().activeSelf()) << "the Chinese edition's label";
        EXPECT_TRUE(next.GetChild(1)->gameObject().activeSelf());
        EXPECT_TRUE(box->Anim->IsPlaying("RewardBoxViewAni"));
        // The waits add up from the opening: the entry clip at 0.1 s, the opening clip at 0.8 s
        // and the first burst at 1.1 s. Changing one wait moves all the later checks.
        Seconds(0.7f);
        EXPECT_TRUE(box->Anim->IsPlaying("RewardBoxOpenAni")) << "the box opens after its entry";
        Seconds(0.3f);
        ASSERT_EQ(box->FxAnims.size(), 1u) << "the free prize flies out with a burst";
        // The list belongs to the box and goes with it, so the burst is held by its own Ref to be
        // checked after the box is destroyed.
        engine::Ref<engine::GameObject> burst = box->FxAnims.front();
        auto* particles = burst->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(particles);
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_EQ(burst->transform().position(), (engine::Vector3{0, -14, 70}));
        engine::Destroy(go);
        Seconds(0.1f);
        EXPECT_FALSE(burst) << "the bursts go with the box";
    }
    {
        engine::GameObject* go = Open(economy::SlotMachineView::RewardPath);
        ASSERT_TRUE(go);
        auto* panel = go->GetComponent<economy::SlotMachineReward>();
        ASSERT_TRUE(panel && panel->goFx);
        economy::RewardItemData pile;
        pile.Init(economy::RewardItemType::Dollars, 50, 1000);
        // No machine opened this panel, so the test hands over the three prizes itself. Both
        // bursts exist right after this call, but only the left one plays.
        panel->OnShow({pile, pile, pile});
        ASSERT_TRUE(panel->go_fx_left && panel->go_fx_right);
        engine::Ref<engine::GameObject> left = panel->go_fx_left, right = panel->go_fx_right;
        EXPECT_TRUE(left->GetComponent<engine::ParticleSystem>()->isPlaying());
        EXPECT_FALSE(right->GetComponent<engine::ParticleSystem>()->isPlaying());
        EXPECT_EQ(right->transform().localPosition().x, -left->transform().localPosition().x);
        Seconds(1.1f);
        EXPECT_TRUE(right->GetComponent<engine::ParticleSystem>()->isPlaying())
            << "the mirror a second later";
        // This brings the time to 1.6 s after OnShow, by which both bursts must have been
        // destroyed.
        Seconds(0.5f);
        EXPECT_FALSE(left);
        EXPECT_FALSE(right);
        engine::Destroy(go);
    }
    {
        // Bought from the backpack: the unlock plays, then the weapon shows with its bursts.
        engine::GameObject* go = Open(economy::PurchaseSuccess::Path);
        ASSERT_TRUE(go);
        auto* got = go->GetComponent<economy::PurchaseSuccess>();
        ASSERT_TRUE(got && got->RewardAnim && got->OpenAnim && got->mainAni);
        // The Shop type is what plays the unlock first. RewardRoot therefore shows at once, while
        // OpenAnim and the bursts come only after it.
        got->OnShow(3, economy::WeaponUnlockType::Shop);
        EXPECT_TRUE(got->RewardRoot->activeSelf());
        EXPECT_TRUE(got->RewardAnim->IsPlaying("GainWeaponClipAni"));
        EXPECT_TRUE(got->mainAni->isPlaying()) << "the screen's own clip as it shows";
        EXPECT_FALSE(got->go_fx_left) << "the bursts wait for the unlock";
        // The unlock flash: the shipped pictures one after another on the frame image, then hidden.
        auto* flash = got->FrameImage ? got->FrameImage->GetComponent<screens::FrameAnim>() : nullptr;
        ASSERT_TRUE(flash && flash->image);
        EXPECT_EQ(flash->AnimationAmount(), 8);
        // The flash is still running at 1.8 s, is hidden by 2.1 s, and the weapon's own clip is
        // playing by 2.7 s.
        Seconds(1.8f);
        EXPECT_TRUE(got->FrameImage->activeSelf());
        ASSERT_TRUE(flash->image->sprite());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: any picture of the run will do.
        EXPECT_EQ(flash->image->sprite()->name().rfind("GainWeaponFlash_", 0), 0u);
        Seconds(0.3f);
        EXPECT_FALSE(got->FrameImage->activeSelf()) << "the last picture hides the run";
        // Hiding the image does not clear its sprite, so the last picture can still be read.
        EXPECT_EQ(flash->image->sprite(), flash->animationSprites.back().get());
        Seconds(0.6f);
        EXPECT_FALSE(got->RewardRoot->activeSelf());
        EXPECT_TRUE(got->OpenAnim->IsPlaying("GainWeaponAni"));
        ASSERT_TRUE(got->go_fx_left && got->go_fx_right);
        engine::Ref<engine::GameObject> left = got->go_fx_left;
        EXPECT_TRUE(left->GetComponent<engine::ParticleSystem>()->isPlaying());
        got->Close();
        Seconds(0.1f);
        EXPECT_FALSE(left) << "the bursts go with the screen";
    }
    {
        // The keys let the draw below start without an ad, so the lever clip follows the press
        // directly.
        Player::instance().SetKeys(3);
        engine::GameObject* go = Open("UnPack/SlotMachine");
        ASSERT_TRUE(go);
        auto* v = go->GetComponent<economy::SlotMachineView>();
        ASSERT_TRUE(v && v->Anims);
        Seconds(0.1f);
        EXPECT_TRUE(v->Anims->IsPlaying("SlotMachineStandby"));
        Seconds(1.0f);
        EXPECT_TRUE(v->Anims->IsPlaying("SlotMachineCycle")) << "after the idle clip";
        Press(v->BtnDraw);
        // The lever clip must start within 0.1 s of the press and give way to the cycling clip by
        // 0.6 s.
        Seconds(0.1f);
        EXPECT_TRUE(v->Anims->IsPlaying("SlotMachineRoker"));
        Seconds(0.5f);
        EXPECT_TRUE(v->Anims->IsPlaying("SlotMachineCycle")) << "after the lever";
        engine::Destroy(go);
    }
    engine::Destroy(shopCamera);
}
