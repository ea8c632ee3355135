// The range match's fight words: which finished shot shows which words (a timed level's currencies, a
// shotgun's combo tip), when an energy icon flies, and the combo tips' reuse.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/ComboItem.h"
#include "battle/FightFloatingWordContrl.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "frame/FrameComponentTypes.h"
#include "frame/ObjectPool.h"
#include "frame/TextItem.h"
#include "match/BaseShootView.h"
#include "match/MatchComponentTypes.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

// Ends real ShootMediator rounds over hand-built targets and reads the outcome from the children
// that appear under the words object. A Range sets up the scene; a shot given as target indexes
// becomes a ShootData, is made the player's current shot and is finished by RoundFinish, after
// which tips and texts are counted. Some tests call the word controller directly instead.
// ObjectPool and TargetManager are singletons, so a Range clears the first and points the second
// at its own targets, and two Ranges must not overlap.
class QuietView : public ShootView {
  public:
    void NewRoundStart() override {}
    float ShowMiss() override { return 0; }
    float ShowRingNum(int, int, bool) override { return 0; }
};

// One round of targets, each with its own collider and target row; the view's fight words on their own
// object with the shipped combo template.
struct Range {
    // The view, proxy and targets stand before m because members are destroyed in reverse order:
    // the mediator goes first, while the objects it was given pointers to still exist.
    QuietView view;
    Zt::Data::PlayerProxy proxy;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    TargetManager targets;
    std::unique_ptr<ShootMediator> m;
    FightFloatingWordContrl* words = nullptr;
    std::vector<engine::Collider*> colliders;

    Range(tarnix::data::WeaponType weapon, Enum_ConstraintType type, std::vector<bool> real) {
        Zt::Framework::LinkComponentTypes();
        match::LinkComponentTypes();
        battle::LinkComponentTypes();
        if (!engine::Resources::Load<engine::Blueprint>("UnPack/TextItem"))
            engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Texts pooled under an earlier Range must not turn up in this one, since the tests count
        // what is made under this words object.
        ObjectPool::GetInstance()->OnClear();
        TargetManager::SetInstance(&targets);
        Zt::Protobuf::ProChallengeData c;
        c.ID = 2;
        c.Condition = Zt::Protobuf::NullableString("1000#2000#3000");
        c.ConstraintType = type;
        tarnix::data::Level level;
        level.set_fittedweapon(weapon);
        tarnix::data::Currency dollars;
        dollars.set_type(tarnix::data::Dollar);
        dollars.set_value(10);
        (*level.mutable_timetargetprice())[41] = dollars;
        for (std::size_t i = 0; i < real.size(); ++i) {
            auto* go = engine::GameObject::Create("Target" + std::to_string(i));
            go->transform().setPosition({static_cast<float>(2 * i), 1, 20});
            auto* collider = go->AddComponent<engine::BoxCollider>();
            go->AddComponent<tarnix::TargetController>()->AddEntity(collider, 0);
            auto t = std::make_shared<TargetObject>(go, 0);
            t->isRealTarget = real[i];
            // Index 0 becomes target row 40 and index 1 row 41. The price table above holds row 41
            // alone, so index 1 is the one target that can pay.
            t->m_targetData.ID = 40 + static_cast<int>(i);
            targets.Add(0, t);
            colliders.push_back(collider);
        }
        player->initedArrowCnt = 10;
        auto* holder = engine::GameObject::Create("FightWords");
        words = holder->AddComponent<FightFloatingWordContrl>();
        // The combo template as the match root has it: hidden, its clip beside it.
        auto* combo = engine::GameObject::Create("Combo");
        combo->transform().SetParent(&holder->transform(), false);
        combo->SetActive(false);
        combo->AddComponent<engine::Animation>();
        combo->AddComponent<ComboItem>();
        words->combo = combo;
        view.floatingWordContrl = words;
        m = std::make_unique<ShootMediator>(ShootMediator::NAME, nullptr, &view, player, c, level, &proxy);
        m->OnSceneLoadFinished();
    }
    // The singleton points at a member, so it is cleared here, before the members are destroyed.
    ~Range() { TargetManager::SetInstance(nullptr); }
    // A finished shot through the targets with these indexes.
    void shoot(std::vector<int> hit) {
        auto shot = std::make_shared<ShootData>();
        for (int i : hit) {
            auto r = std::make_shared<ShootResult>();
            r->hitScore = 10;
            // A result names its target only through the collider, so an index must be below the
            // size of the real list the Range was built with.
            r->hitCollider = colliders[static_cast<std::size_t>(i)];
            shot->listResults.push_back(r);
        }
        // RoundFinish takes no shot as an argument, so the current shot has to be set before it is
        // called.
        player->setCurShoot(shot);
        m->RoundFinish();
    }
    // The combo tips made from the template.
    int combosShown() const {
        int n = 0;
        for (int i = 0; i < words->transform().childCount(); ++i) {
            auto& g = words->transform().GetChild(i)->gameObject();
            // The template hangs under the same parent as its copies and has a ComboItem too, so
            // it is left out by address.
            if (g.GetComponent<ComboItem>() && &g != words->combo.get()) ++n;
        }
        return n;
    }
    // Counts hidden texts as well: the children are checked for a TextItem, not for being active.
    int currencyTexts() const {
        int n = 0;
        for (int i = 0; i < words->transform().childCount(); ++i)
            if (words->transform().GetChild(i)->gameObject().GetComponent<TextItem>()) ++n;
        return n;
    }
};

constexpr auto Time = Enum_ConstraintType::Time;
constexpr auto Free = static_cast<Enum_ConstraintType>(0);
using tarnix::data::Riflt;
using tarnix::data::Shotgun;

// A combo tip needs a shotgun, a level that is not timed and two real targets hit; a currency
// needs a timed level and a real target whose row has a price. Each row but the first and the
// priced one takes away one of these conditions.
TEST(FightWords, AFinishedShotShowsTheWordsOfItsLevelAndHits) {
    struct Row {
        const char* what;
        tarnix::data::WeaponType weapon;
        Enum_ConstraintType type;
        std::vector<bool> real;
        std::vector<int> hit;
        int combos, currencies;
    };
    const Row rows[] = {
        {"a shotgun shot through two real targets", Shotgun, Free, {true, true}, {0, 1}, 1, 0},
        {"a shotgun shot through one real target", Shotgun, Free, {true, true}, {0}, 0, 0},
        {"a shotgun shot through a real target and scenery", Shotgun, Free, {true, false}, {0, 1}, 0, 0},
        {"a rifle shot through two real targets", Riflt, Free, {true, true}, {0, 1}, 0, 0},
        // Target row 41 has a price, row 40 none: only the priced one pays, and a timed level shows no combo.
        {"a timed shotgun shot through two real targets", Shotgun, Time, {true, true}, {0, 1}, 0, 1},
        {"a timed shot through a priced target that is scenery", Riflt, Time, {true, false}, {1}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new Range for each row starts the counts from zero, so a row cannot see the words of
        // the one before.
        Range r(row.weapon, row.type, row.real);
        r.shoot(row.hit);
        EXPECT_EQ(r.combosShown(), row.combos);
        EXPECT_EQ(r.currencyTexts(), row.currencies);
        // The mediator's own record of what was earned has to agree with the texts on screen.
        EXPECT_EQ(static_cast<int>(r.m->acquireCurrency.size()), row.currencies);
    }
}

// In both rows that fly, the filled cells are one fewer than the combo: combo 3 with 2 filled,
// combo 5 with 4. The function is static, so no Range is needed.
TEST(FightWords, AnEnergyIconFliesOnlyForAComboThatFillsACellWithinTheCrownPower) {
    struct Row {
        int combo, crownPower, energyCount;
        bool flies;
    };
    const Row rows[] = {
        {3, 5, 3, false},                   // the cell of this combo is already filled
        {3, 5, 2, true},  {5, 5, 4, true},  // the last cell
        {6, 5, 4, false},                   // past the crown power
        {0, 5, 0, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FightFloatingWordContrl::EnergonFlies(row.combo, row.crownPower, row.energyCount),
                  row.flies)
            << "combo " << row.combo << ", crown power " << row.crownPower << ", filled " << row.energyCount;
}

TEST(FightWords, ComboTipsAtOnceAreSeparateCopiesAndAllComeBackForReuse) {
    Range r(Shotgun, Free, {true, true});
    r.words->FloatingWordsWithCombo({0, 1, 20});
    r.words->FloatingWordsWithCombo({2, 1, 20});
    EXPECT_EQ(r.combosShown(), 2) << "the second tip is a new copy while the first is still up";
    // The list holds only tips that are free, so it stays empty while both are up.
    EXPECT_TRUE(r.words->comboItemList.empty());
    // 100 steps of 0.02 are two seconds of game time, enough for both tips to finish and return to
    // the list.
    engine::Application::StepFrames(100, 0.02f);
    EXPECT_EQ(r.words->comboItemList.size(), 2u) << "both wait for the next combo";
    for (auto& item : r.words->comboItemList) EXPECT_FALSE(item->gameObject().activeSelf());
    r.words->FloatingWordsWithCombo({0, 1, 20});
    EXPECT_EQ(r.combosShown(), 2) << "a free tip is used again";
    // The third combo took one of the two free tips, which leaves one in the list and the number
    // of copies unchanged.
    EXPECT_EQ(r.words->comboItemList.size(), 1u);
}

TEST(FightWords, ACurrencyTextRisesAndGoesBackToItsPoolAndAMissingBlueprintShowsNothing) {
    Range r(Riflt, Time, {true, true});
    r.shoot({1});
    ASSERT_EQ(r.currencyTexts(), 1);
    // A new text is added behind the combo template, so the last child is the text; the assertion
    // above makes sure that there is one.
    engine::GameObject* text =
        &r.words->transform().GetChild(r.words->transform().childCount() - 1)->gameObject();
    EXPECT_EQ(text->GetComponentInChildren<engine::Text>(true)->text(), "10");
    engine::Application::StepFrames(100, 0.02f);
    EXPECT_FALSE(text->activeSelf()) << "back in the pool";
    // The pool is asked by currency type and blueprint name. Getting the same pointer back shows
    // that the text was stored for reuse and not destroyed.
    EXPECT_EQ(ObjectPool::GetInstance()->GetObj(tarnix::data::Dollar, "TextItem"), text);

    r.words->blueprintName = "NoSuchText";
    tarnix::data::Currency diamonds;
    diamonds.set_type(tarnix::data::Diamond);
    diamonds.set_value(1);
    EXPECT_NO_THROW(r.words->FloatingWords(diamonds, nullptr));
}

}  // namespace
