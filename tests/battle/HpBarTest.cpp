// Health bars and damage texts: the bar quad's mesh and its fill, the slides on game and real time, the
// monster bar's show and hide rules and distance scale, and the damage text's scale bands and colours.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/BlastingPromptCtrl.h"
#include "battle/EnemyController.h"
#include "battle/FloatDamageText.h"
#include "battle/HpManager.h"
#include "battle/LifebarManager.h"
#include "battle/MeshItem.h"
#include "battle/PlayerHpBarCtrl.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/UIManager.h"
#include "shooting/ShootData.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetController.h"
#include "targets/TargetObject.h"

namespace {

using tarnix::UI::HpManager;
using tarnix::UI::MeshItem;
using LBS = tarnix::data::LifeBarState;

// Sets up one monster with 200 life and a bar anchor, and lets the tests drive bars, texts and
// signs by calling their methods and stepping the engine. Most checks read the result from
// geometry: a bar's fill is the x of its right edge, from -1 when empty to 1 when full. The player
// stands at the origin, so a monster's z is its distance. The time scale, the float text switch
// and the engine's objects are shared state, which has to be put back before the next test.
class Bars : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The same step that Run uses, so one fixed step goes with one frame.
        engine::Time::setFixedDeltaTime(0.02f);
        BattleHooks::Get().playerTargetPos = [] { return engine::Vector3{0, 0, 0}; };
        monster.gameObject = engine::GameObject::Create("Monster");
        walker = monster.gameObject->AddComponent<EnemyController>();
        auto* anchor = engine::GameObject::Create("HpBarPos");
        anchor->transform().SetParent(&monster.gameObject->transform(), false);
        anchor->transform().setLocalPosition({0, 2.5f, 0});
        walker->hpBarPos = &anchor->transform();
        // With 200 as the maximum, a remaining life of 50 is a fill of 0.25 and 100 is 0.5.
        monster.MaxLife = 200;
        monster.setLife(200);
    }
    void TearDown() override {
        // A test switches this static flag off; without the reset later tests would get no damage
        // texts.
        screens::UIManager::IsOpenFloatText = true;
        engine::Application::Reset();
    }
    HpManager* MakeBar() {
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/HpSlider");
        EXPECT_NE(bp, nullptr);
        auto* hp = engine::Instantiate(bp)->GetComponent<HpManager>();
        // Init ties the bar to the fixture's monster, so its life and anchor must be set by then,
        // as SetUp does.
        hp->Init(&monster);
        return hp;
    }
    // Vertex 2 is the top right corner, which moves with the fill.
    static float Edge(const MeshItem* bar) { return bar->mh->vertices()[2].x; }
    static void Run(float seconds) {
        // The small margin absorbs the rounding of the summed steps. Without it a sum just short
        // of the target would run one frame too many: 0.26 seconds is to be 13 steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Application::Step(0.02f);
    }

    TargetObject monster;
    EnemyController* walker = nullptr;
};

// The arguments 1 and 0.1 are half the width and half the height, so the quad runs from -1 to 1
// and is 2 long. Row 2 covers a quarter of the texture's height, from 2 * 0.25 = 0.5 to 0.75, and
// the left half of its width.
TEST_F(Bars, TheQuadTakesItsRowOfTheTextureAndItsFillMovesTheRightEdge) {
    auto* item = engine::GameObject::Create("bar")->AddComponent<MeshItem>();
    item->CreateBar(1, 0.1f, 2);
    const auto& v = item->mh->vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], (engine::Vector3{-1, -0.1f, 0}));
    EXPECT_EQ(v[1], (engine::Vector3{-1, 0.1f, 0}));
    EXPECT_EQ(v[2], (engine::Vector3{1, 0.1f, 0}));
    EXPECT_EQ(v[3], (engine::Vector3{1, -0.1f, 0}));
    // Two triangles share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(item->mh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    const auto& uv = item->mh->uv();
    EXPECT_EQ(uv[0], (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(uv[1], (engine::Vector2{0, 0.75f}));
    EXPECT_EQ(uv[2], (engine::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(uv[3], (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(item->barLength, 2);

    // The right edge goes to -1 + 0.25 * 2 = -0.5. Both right corners must move, or the quad would
    // be skewed.
    item->SetBarRate(0.25f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[2].x, -0.5f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[3].x, -0.5f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[3].y, -0.1f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[0].x, -1) << "the left edge never moves";
}

TEST_F(Bars, AHitJumpsTheTopBarAndSlidesTheMiddleOneInHalfASecond) {
    HpManager* hp = MakeBar();
    EXPECT_FALSE(hp->gameObject().activeSelf()) << "hidden until the first hit";
    EXPECT_EQ(hp->transform().parent(), walker->hpBarPos);
    // The hit handlers reach the bar as the monster's IMonsterHpBar.
    IMonsterHpBar* asHit = monster.gameObject->GetComponentInChildren<IMonsterHpBar>(true);
    ASSERT_EQ(asHit, static_cast<IMonsterHpBar*>(hp));
    // The argument is the life that is left, not the damage: 50 of 200 puts the top edge at -1 +
    // 0.25 * 2 = -0.5.
    asHit->OnAttacked(50);
    EXPECT_TRUE(hp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), -0.5f);
    EXPECT_FLOAT_EQ(Edge(hp->hpMiddle), 1) << "the middle bar starts where it was";
    Run(0.26f);
    // After 0.26 of the 0.5 seconds the edge has gone about 52 percent of the way from 1 to -0.5,
    // to 0.22. One frame moves it by 0.06, so the tolerance allows for a frame more or less.
    EXPECT_NEAR(Edge(hp->hpMiddle), 0.25f, 0.08f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Edge(hp->hpMiddle), -0.5f);
    EXPECT_FALSE(hp->hpMiddle->_isLerping);
    EXPECT_FLOAT_EQ(Edge(hp->hpbottom), 1) << "the background never moves";
}

TEST_F(Bars, AKillingFirstHitShowsTheBarUnmovedAndDeathHidesItForGood) {
    HpManager* hp = MakeBar();
    // No life left on the first hit shows the bar but leaves the top edge full, where a fill of 0
    // would have put it at -1.
    hp->OnAttacked(0);
    EXPECT_TRUE(hp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), 1);
    hp->OnDie();
    EXPECT_FALSE(hp->gameObject().activeSelf());
    // A living monster's bar would go to a fill of 0.5 here, with the edge at 0.
    hp->OnAttacked(100);
    EXPECT_FLOAT_EQ(Edge(hp->hpTop), 1) << "a dead monster's bar takes no fill";
}

// Inside the band the scale is the distance / 25: 20 gives 0.8 and 13 gives 0.52. Outside it the
// last scale stays, so the order of the cases matters: 30 keeps the 0.8 from 20, and 40 keeps the
// 0.52 from 13. The first case, 10, keeps the starting scale of 1.
TEST_F(Bars, TheBarScalesWithDistanceOnlyInsideItsBand) {
    HpManager* hp = MakeBar();
    struct Case {
        float distance, scale;
    } cases[] = {{10, 1}, {20, 0.8f}, {30, 0.8f}, {25, 1}, {13, 13.0f / 25}, {40, 13.0f / 25}};
    for (auto c : cases) {
        monster.gameObject->transform().setPosition({0, 0, c.distance});
        hp->UpdateHpScale();
        EXPECT_FLOAT_EQ(hp->transform().localScale().x, c.scale) << "at " << c.distance;
    }
}

// A state acts on one of the two calls, at the skill's start or at its end, and the other call
// leaves the bar as it was. ShowEnd, for example, shows the bar when start is false and does
// nothing when it is true.
TEST_F(Bars, SkillStatesShowOrHideTheBarOnlyAtTheirOwnEnd) {
    HpManager* hp = MakeBar();
    // The first hit comes before the cases, so the rule that hides an untouched bar is out of the
    // way.
    hp->OnAttacked(150);
    struct Case {
        bool start;
        LBS type;
        bool shownBefore, shownAfter;
    } cases[] = {
        {true, LBS::ShowEnd, false, false},  {false, LBS::ShowEnd, false, true},
        {true, LBS::HideStart, true, false}, {true, LBS::ShowStart, false, true},
        {false, LBS::HideEnd, true, false},  {true, LBS::HideEnd, false, false},
        {false, LBS::remain, true, true},
    };
    for (auto c : cases) {
        // Visibility is set for each case, so no case depends on the one before.
        hp->gameObject().SetActive(c.shownBefore);
        hp->OnLaunchSkill(c.start, c.type);
        EXPECT_EQ(hp->gameObject().activeSelf(), c.shownAfter) << (c.start ? "start " : "end ") << c.type;
    }
}

TEST_F(Bars, ThePlayerBarSlidesOnRealTimeWhileTheGameIsPaused) {
    auto* root = engine::GameObject::Create("PlayerHp");
    auto* outer = engine::GameObject::Create("outer")->AddComponent<engine::Slider>();
    auto* inner = engine::GameObject::Create("inner")->AddComponent<engine::Slider>();
    outer->setValue(1);
    inner->setValue(1);
    auto* bar = root->AddComponent<PlayerHpBarCtrl>();
    bar->playerHpSlider = outer;
    bar->interiorSlider = inner;
    // With a time scale of 0 game time stands still, and a slide that ran on it would never move.
    engine::Time::setTimeScale(0);
    // Life is given in percent: 35 becomes 0.35 on the outer slider at once, while the inner one
    // follows.
    bar->SetPlayerHp(35);
    EXPECT_FLOAT_EQ(outer->value(), 0.35f);
    EXPECT_FLOAT_EQ(inner->value(), 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(inner->value(), 0.35f);
    // The time scale is global. The checks above are all EXPECTs, which carry on after a failure,
    // so this line is reached either way.
    engine::Time::setTimeScale(1);
}

// A room's monsters are dressed at their set-up: a bar for those that fight, a sign for the one that blows
// up, nothing for boxes and swarms, and never a second of either.
TEST_F(Bars, EachMonsterGetsOneBarOrBlastSignByItsKind) {
    using namespace tarnix::data;
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    std::vector<std::string> lines;
    // Collects the manager's messages, which are counted and read at the end of the test.
    mgr->line = [&](const std::string& l) { lines.push_back(l); };
    struct Case {
        MonsterType type;
        bool bar, sign;
    } cases[] = {{Enemy, true, false}, {Boss, true, false}, {Zombie, true, false}, {ZombieBoss, true, false},
                 {Lock, false, true},  {Box, false, false}, {Hornet, false, false}};
    // The targets are held by pointer, so their addresses stay the same while the vector grows and
    // the bars and signs can keep referring to them.
    std::vector<std::unique_ptr<TargetObject>> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& t = *made.emplace_back(std::make_unique<TargetObject>());
        t.gameObject = engine::GameObject::Create("Monster");
        t.gameObject->AddComponent<tarnix::TargetController>()->TcType = ObstacleType::KPMonster;
        auto* walk = t.gameObject->AddComponent<EnemyController>();
        walk->hpBarPos = &engine::GameObject::Create("HpBarPos", &t.gameObject->transform())->transform();
        t.monsterType = c.type;
        t.m_targetData.ID = 7;
        t.MaxLife = 10;
        t.setLife(10);
        mgr->SetUpTarget(t);
        // The second call must find what the first one made; the count of bars below would
        // otherwise be 2.
        mgr->SetUpTarget(t);
        // Passing true includes inactive objects; a new bar is hidden and would be missed without
        // it.
        const auto bars = t.gameObject->GetComponentsInChildren<HpManager>(true);
        ASSERT_EQ(bars.size(), c.bar ? 1u : 0u);
        if (c.bar) {
            EXPECT_FALSE(bars[0]->gameObject().activeSelf()) << "hidden until the first hit";
            EXPECT_EQ(bars[0]->transform().parent(), walk->hpBarPos);
        }
        BlastingPromptCtrl* sign = BlastingPromptCtrl::Of(t);
        ASSERT_EQ(sign != nullptr, c.sign);
        if (sign) {
            EXPECT_FALSE(sign->goRoot->activeSelf());
        }
    }
    // Counts over all seven monsters, hidden signs included: only the Lock row may have made one.
    EXPECT_EQ(engine::FindObjectsOfType<BlastingPromptCtrl>(true).size(), 1u);

    // The sign enters half a second on, follows its monster and goes with the blast.
    BlastingPromptCtrl* sign = BlastingPromptCtrl::Of(*made[4]);
    ASSERT_NE(sign, nullptr);
    // Moved before the sign is shown, so its position below proves that it follows: the monster's
    // own place, raised by 0.5.
    made[4]->gameObject->transform().setPosition({3, 0, 20});
    Run(0.6f);
    EXPECT_TRUE(sign->goRoot->activeSelf());
    EXPECT_EQ(sign->transform().position(), (engine::Vector3{3, 0.5f, 20}));
    sign->OnExplode();
    // The sign is looked for only after a frame has passed since the blast.
    engine::Application::StepFrames(1);
    EXPECT_EQ(BlastingPromptCtrl::Of(*made[4]), nullptr);
    EXPECT_EQ(lines.size(), 6u) << "four bars, the sign shown and gone";
    EXPECT_EQ(lines.back(), "monster 7 blows up: its blast sign goes");
}

// The scale jumps between bands. Below 30 it is a fixed 0.3; from 30 it is the distance / 70, so
// 30 gives about 0.43 and 50 about 0.71. At 65 that would be 0.93, but the scale is held at 0.8,
// and from 70 on it is a fixed 1.2.
TEST_F(Bars, DamageTextsScaleByTheirBandsOfDistance) {
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    struct Case {
        float distance, scale;
    } cases[] = {{20, 0.3f}, {29.9f, 0.3f}, {30, 30.0f / 70}, {50, 50.0f / 70},
                 {65, 0.8f}, {70, 1.2f},    {90, 1.2f}};
    for (auto c : cases) EXPECT_FLOAT_EQ(mgr->FloatTextScale(c.distance), c.scale) << "at " << c.distance;
}

// Score 1 gives the larger red text and score 2 the smaller white one. A dodge reads "miss" in
// grey, even with score 1, and does not touch the sprite's colour.
TEST_F(Bars, DamageTextsTakeTheColourOfTheirHit) {
    auto* mgr = engine::GameObject::Create("View")->AddComponent<LifebarManager>();
    engine::Application::StepFrames(5);
    ASSERT_NE(mgr->textBlueprint, nullptr);
    // 50 from the player at the origin lies in the band of distance / 70, which gives the scale
    // checked at the end.
    monster.gameObject->transform().setPosition({0, 0, 50});
    auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, 1);
    struct Case {
        bool dodge;
        int score, damage;
        const char* text;
        int size;
        engine::Color32 colour, crit;
    } cases[] = {
        {false, 1, 12, "12", 30, FloatDamageText::redCol, FloatDamageText::redCol},
        {false, 2, 7, "7", 25, FloatDamageText::whiteCol, FloatDamageText::whiteCol},
        {true, 1, 0, "miss", 25, FloatDamageText::grayCol, FloatDamageText::whiteCol},  // sprite kept
    };
    engine::Color32 lastCrit = FloatDamageText::whiteCol;
    for (auto c : cases) {
        auto sr = ShootResult::GetData(0, {}, {}, 0, 0, c.score, nullptr, c.damage, c.dodge);
        auto* text = engine::Instantiate(mgr->textBlueprint)->GetComponent<FloatDamageText>();
        // The sprite is given the colour the last case left, so a change and a colour left alone
        // can be told apart.
        text->critImg->setColor(static_cast<engine::Color>(lastCrit));
        text->Init(*sr, *data, &monster);
        EXPECT_EQ(text->damageText->text, c.text);
        EXPECT_EQ(text->damageText->fontSize, c.size);
        EXPECT_EQ(engine::Color32(text->damageText->color), c.colour) << c.text;
        EXPECT_EQ(engine::Color32(text->critImg->color()), c.crit) << c.text;
        lastCrit = c.crit;
    }
    auto sr = ShootResult::GetData(0, {}, {}, 0, 0, 2, nullptr, 3, false);
    // The call through the interface takes pointers; the one below, on the manager itself, takes
    // references. Both lead to the same holder.
    static_cast<IFightTexts*>(mgr)->CreatFloatText(sr.get(), data.get(), &monster);
    auto* holder = engine::GameObject::Find("DamageTextTrans");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(holder->transform().GetChild(0)->localScale().x, 50.0f / 70);
    screens::UIManager::IsOpenFloatText = false;
    mgr->CreatFloatText(*sr, *data, &monster);
    EXPECT_EQ(holder->transform().childCount(), 1) << "float texts switched off";
}

}  // namespace
