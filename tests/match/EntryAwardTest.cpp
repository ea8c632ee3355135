// The award taken on a level card flies in when the player's match of that level begins, and is left for the
// player's own next match when a record of the level is watched.
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerProxy.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "frame/boot/Global.h"
#include "match/AwardInfo.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/arrows/ArrowObject.h"

namespace {

// Builds a small match by hand, with a shooter, an eye camera, an arrow, a view and one award, and
// starts it through the mediator's OnInit. The same setup runs once in Play and once in Watch
// mode, so the mode alone explains the different results. The award is read from the static
// Global::awardDic, which therefore has to be filled before OnInit and cleared after each case.
TEST(EntryAward, FliesInAsThePlayersMatchBeginsButNotInAWatchedOne) {
    struct Case {
        GameMode mode;
        bool flies;
    } cases[] = {{GameMode::Play, true}, {GameMode::Watch, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicalContrl::physicalVaule = 3;
        engine::GameObject* shooter = engine::GameObject::Create("Shooter");
        engine::GameObject* aim = engine::GameObject::Create("AimController", &shooter->transform());
        engine::GameObject::Create("EyeCamera", &aim->transform())->AddComponent<engine::Camera>();
        shooter->AddComponent<Shooter>()->Go_Arrow =
            &engine::GameObject::Create("Arrow")->AddComponent<ArrowObject>()->gameObject();
        engine::GameObject* root = engine::GameObject::Create("ShootRootPanel");
        auto* view = root->AddComponent<ShootView>();
        view->mTransShooter = &shooter->transform();
        auto* award = engine::GameObject::Create("Award", &root->transform())->AddComponent<AwardInfo>();
        award->mark = engine::GameObject::Create("Mark", &award->transform());
        // The mark starts hidden, so finding it active after OnInit shows that the flight has
        // begun.
        award->mark->SetActive(false);

        // The key 1 matches the challenge ID set below.
        Global::awardDic = {{1, 2}};
        Zt::Data::PlayerProxy proxy;
        auto player = std::make_shared<PlayerInfo>();
        player->initedArrowCnt = 3;
        player->mode = c.mode;
        Zt::Protobuf::ProChallengeData challenge;
        challenge.ID = 1;
        challenge.ConstraintType = Enum_ConstraintType::Count;
        tarnix::data::Level level;
        (*level.mutable_roundtargetids())[100] = 0;
        auto m = std::make_unique<ShootMediator>(ShootMediator::NAME, root, view, player, challenge, level,
                                                 &proxy);
        m->OnInit();

        EXPECT_EQ(award->mark->activeSelf(), c.flies);
        // 150 frames of 0.02 s make 3 s, by which time the award has landed: 3 + 2 = 5 bullets in
        // play, still 3 when watching.
        engine::Application::StepFrames(150, 0.02f);
        EXPECT_EQ(player->initedArrowCnt, c.flies ? 5 : 3) << "the rifle level's two bullets";
        EXPECT_EQ(Global::awardDic.empty(), c.flies) << "a watched match keeps the player's award";

        // The mediator was given plain pointers to the root and the view, so it goes before the
        // objects they point to.
        m.reset();
        engine::DestroyImmediate(root);
        engine::DestroyImmediate(shooter);
        Global::awardDic.clear();
    }
}

}  // namespace
