// The targets' hooks as the host fills them: a key that a key pig drops goes to the running range match's
// player and its key bar, and to no battle's; the targets' sounds follow the game's sound switch.
#include <gtest/gtest.h>

#include <memory>

#include "Wiring.h"
#include "battle/PracticeShootView.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundHooks.h"
#include "match/BaseShootView.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "screens/ChallengeManager.h"
#include "screens/LevelKeyInfo.h"
#include "shooting/PlayerInfo.h"

namespace {

// The match that is running when the key falls. Range puts a ShootView on the root and Battle a
// PracticeShootView; None leaves the view null, so no mediator is registered at all.
enum class Match { None, Range, Battle };

// Calls the real hook that BuildServices fills in, without installing a Wiring, and reads the
// effect from the player record and the key bar.
TEST(TargetWiring, ADroppedKeyGoesToTheRangeMatchsPlayerOnly) {
    const TargetHooks hooks = host::BuildServices(nullptr).game.targets;
    ASSERT_TRUE(hooks.dropKey);
    struct Case {
        Match match;
        bool taken;
    };
    for (const Case& c : {Case{Match::Range, true}, Case{Match::Battle, false}, Case{Match::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.match));
        Zt::Data::PlayerProxy proxy;
        auto player = std::make_shared<PlayerInfo>();
        engine::GameObject* root = engine::GameObject::Create("ShootRootPanel");
        engine::GameObject* bar = engine::GameObject::Create("Keys");
        bar->transform().SetParent(&root->transform(), false);
        auto* keys = bar->AddComponent<screens::LevelKeyInfo>();
        keys->index = -1;  // set to the keys owned once a key falls
        BaseShootView* view = nullptr;
        if (c.match == Match::Range) view = root->AddComponent<ShootView>();
        if (c.match == Match::Battle) {
            // The battle case differs from the range case in both the game type and the view
            // class, so it does not tell which of the two the hook goes by.
            player->gameType = GameType::ActualCombat;
            view = root->AddComponent<PracticeShootView>();
        }
        auto& facade = ZtCore::HostFacade::Instance();
        // Without a view the facade has no shoot mediator, and the hook must cope with finding
        // none.
        if (view)
            facade.RegisterMediator(std::make_shared<ShootMediator>(ShootMediator::NAME, root, view, player,
                                                                    Zt::Protobuf::ProChallengeData{},
                                                                    tarnix::data::Level{}, &proxy));
        // The first argument must come back as keyTargetId: 1105 when the range match takes the
        // key, and -1 when nothing does.
        hooks.dropKey(1105, {3, 1, 35});
        EXPECT_EQ(player->dropKey, c.taken);
        EXPECT_EQ(player->keyTargetId, c.taken ? 1105 : -1);
        EXPECT_EQ(keys->index, c.taken ? tarnix::Player::instance().Keys() : -1) << "the key bar's flight";
        // The mediator was handed raw pointers to the root, the view and this pass's proxy, so it
        // leaves the shared facade before they go. Left registered, it would also be there for the
        // next case, and None needs a facade without one.
        facade.RemoveMediator(ShootMediator::NAME);
        engine::DestroyImmediate(root);
    }
}

// The hooks are built once, before the loop, so EffectsMuted has to read the switch at each call;
// a value taken when the hooks were built would fail one of the two passes. The order false, true
// leaves the sound on afterwards.
TEST(TargetWiring, TheTargetsSoundsFollowTheSoundSwitch) {
    const TargetHooks hooks = host::BuildServices(nullptr).game.targets;
    for (bool on : {false, true}) {
        Zt::Sound::SoundHooks::SetSoundOn(on);
        EXPECT_EQ(hooks.EffectsMuted(), !on) << on;
    }
}

}  // namespace
