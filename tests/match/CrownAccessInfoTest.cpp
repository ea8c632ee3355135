// The in-match crown indicator: the heart, the shotgun's cells, and where it shows.
#include <gtest/gtest.h>

#include "match/CrownAccessInfo.h"
#include "match/ResultsFixture.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Checks the crown indicator first on hand-made objects and then inside the real match panel. Init
// reads the level's fitted weapon and chooses between the heart and the energy cells, and the shot
// results then change what was chosen. In the match the static ShowFor and ShotFinished do the
// same work: ShowFor must come first, since ShotFinished is given no view and acts on the one
// being shown.
TEST(CrownIndicator, TheHeartBreaksOnceAndTheShotgunKeepsItsCells) {
    auto* root = engine::GameObject::Create("Crown");
    auto* info = root->AddComponent<CrownAccessInfo>();
    auto child = [&](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, &parent->transform());
    };
    info->go_heart = child("Heart", root);
    info->go_heart_red = child("Red", root);
    info->go_heart_gray = child("Gray", root);
    info->go_energy = child("Energy", root);
    info->energyParent = info->go_energy;
    // Six cells are more than the crown power of 3 used below needs, so hiding the surplus can be
    // seen: cells 0 to 3 stay, 4 and 5 go.
    for (int i = 0; i < 6; ++i) child("Cell", info->go_energy.get());

    tarnix::data::Level rifle;
    rifle.set_fittedweapon(tarnix::data::Riflt);
    EXPECT_EQ(info->Init(rifle), tarnix::data::Riflt);
    EXPECT_TRUE(info->go_heart->activeSelf());
    EXPECT_FALSE(info->go_energy->activeSelf());
    info->OnShootFinished(nullptr, tarnix::data::Riflt, false);
    EXPECT_FALSE(info->isDie);
    // The second call repeats the loss on a heart already broken, and the state must stay as the
    // first call left it.
    info->OnShootFinished(nullptr, tarnix::data::Riflt, true);
    info->OnShootFinished(nullptr, tarnix::data::Riflt, true);
    EXPECT_TRUE(info->isDie);
    EXPECT_TRUE(info->go_heart_gray->activeSelf());

    tarnix::data::Level shotgun;
    shotgun.set_fittedweapon(tarnix::data::Shotgun);
    shotgun.set_crownpower(3);
    EXPECT_EQ(info->Init(shotgun), tarnix::data::Shotgun);
    int shown = 0;
    for (int i = 0; i < 6; ++i)
        shown += info->energyParent->transform().GetChild(i)->gameObject().activeSelf();
    EXPECT_EQ(shown, 4) << "cells 0 to the crown power stay";
    // Energy fills from the top cell down; the last one completes the bar.
    for (int i = 0; i < 3; ++i) info->PlayFlyAnimation(nullptr, nullptr, nullptr);
    EXPECT_EQ(info->energyCount, 3);
    info->PlayFlyAnimation(nullptr, nullptr, nullptr);
    EXPECT_EQ(info->energyCount, 3) << "a full bar takes no more";
}

// Uses one view for all the rows, so each ShowFor must also undo what the level before it left
// visible.
TEST_F(Results, TheMatchShowsTheCrownIndicatorOnlyOnCrownLevels) {
    auto* view = Open<CrownAccessInfo>("UnPack/ShootRootPanel");
    ASSERT_TRUE(view);
    engine::Component& root = view->transform().root();
    struct Row {
        int level;
        bool shown, heart, energy;
    };
    // Level 3 lies below the crown levels; 4 is a rifle crown level, 5 a shotgun one.
    for (const Row& r : {Row{3, false, false, false}, Row{4, true, true, false}, Row{5, true, false, true}}) {
        SCOPED_TRACE(r.level);
        Zt::Protobuf::ProChallengeData c;
        c.ID = r.level;
        EXPECT_EQ(CrownAccessInfo::ShowFor(root, c) != nullptr, r.shown);
        EXPECT_EQ(view->gameObject().activeSelf(), r.shown);
        EXPECT_EQ(view->go_heart->activeSelf(), r.heart);
        // On a level without the indicator the whole view is hidden, so the state of its energy
        // object is not checked.
        if (r.shown) {
            EXPECT_EQ(view->go_energy->activeSelf(), r.energy);
        }
    }
    // A shot that felled the protected target breaks the rifle level's heart, once.
    Zt::Protobuf::ProChallengeData c;
    // The loop ended on shotgun level 5, so the rifle level is shown again to bring back the
    // heart.
    c.ID = 4;
    CrownAccessInfo::ShowFor(root, c);
    PlayerInfo player;
    // False means the protected target still stands, so this shot must leave the heart whole.
    CrownAccessInfo::ShotFinished(player, false);
    EXPECT_FALSE(view->isDie);
    CrownAccessInfo::ShotFinished(player, true);
    EXPECT_TRUE(view->isDie);
    EXPECT_TRUE(view->go_heart_gray->activeSelf());
}

}  // namespace
