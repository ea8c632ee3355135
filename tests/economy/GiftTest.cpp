// The present before a level: the weapon is owned and in use after one transaction, and leads into the
// level entry or the rating prompt; the currency gift's amounts.
#include "EconomyFixture.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/GivingWeaponsPanel.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"

using economy::GivingWeaponsPanel;
using ecotest::Economy;
using tarnix::Player;

using Gift = Economy;

// Takes the weapon present from the offer through the tap to what follows, and checks the panel's
// closing animation and the currency amounts. A test replaces the panel's two exits,
// openLevelEntry and openRatingPrompt, with counters or empty functions before the tap, so no real
// screen opens. OnGiveWeapon must come before OnClickWeapon, as it tells the panel which weapon is
// offered and whether it is free. Ownership changes inside the tap, while the exits are checked
// after stepping frames.
TEST_F(Gift, WeaponPresentLeadsOn) {
    struct Case {
        int weapon;
        bool free;
        int level;
        const char* picture;
        int entries, prompts;
    } cases[] = {{23, true, 25, "weapon_16", 1, 0},
                 {3, false, 25, "weapon_16", 0, 1},
                 {5, true, 0, "weapon_16", 0, 0}};
    // With a level set, the free present leads to the level entry and the one that is not free to
    // the rating prompt. At level 0 the free present leads to neither. The picture is the same for
    // the three weapons.
    for (const Case& c : cases) {
        int entries = 0, prompts = 0;
        auto* panel = engine::GameObject::Create("GiveGiftsPanel")->AddComponent<GivingWeaponsPanel>();
        panel->openLevelEntry = [&](int) { ++entries; };
        panel->openRatingPrompt = [&](std::function<void()>, int) { ++prompts; };
        panel->level = c.level;
        panel->OnGiveWeapon(c.weapon, c.free);
        EXPECT_EQ(panel->gunPicture, c.picture);
        panel->OnClickWeapon();
        // Checked before a frame is stepped, so the weapon must be granted and put in use by the
        // tap itself, not by the delayed exit.
        EXPECT_TRUE(Player::instance().IsWeaponOwn(c.weapon)) << c.weapon;
        EXPECT_TRUE(Player::instance().IsWeaponInUse(c.weapon));
        // The two half seconds lie on either side of the 0.8 s delay: nothing at 0.5 s, the entry
        // by 1.0 s.
        Seconds(0.5f);
        EXPECT_EQ(entries, 0) << "the entry view comes 0.8 s later";
        Seconds(0.5f);
        EXPECT_EQ(entries, c.entries) << c.weapon;
        EXPECT_EQ(prompts, c.prompts) << c.weapon;
    }
    // On an iOS device the tap leads straight into the level, also for a present that is not free.
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    {
        int entries = 0, prompts = 0, cards = 0;
        auto* panel = engine::GameObject::Create("GiveGiftsPanel")->AddComponent<GivingWeaponsPanel>();
        panel->openLevelEntry = [&](int) { ++entries; };
        panel->openRatingPrompt = [&](std::function<void()>, int) { ++prompts; };
        panel->item = [&] { ++cards; };
        panel->level = 38;
        // The test adds no listener to this button, so the clicks below reach the panel through
        // the one it hooks up itself.
        panel->btn = engine::Ref<engine::Button>(
            engine::GameObject::Create("Btn", &panel->transform())->AddComponent<engine::Button>());
        panel->OnGiveWeapon(23, false);
        Seconds(0.1f);
        panel->btn->onClick.Invoke();
        // The second click must change nothing: one entry and one item call are expected after
        // both.
        panel->btn->onClick.Invoke();
        EXPECT_TRUE(Player::instance().IsWeaponInUse(23));
        Seconds(1.0f);
        EXPECT_EQ(entries, 1);
        EXPECT_EQ(cards, 1);
        EXPECT_EQ(prompts, 0);
    }
    // The platform is engine-wide state, so it is put back before the remaining checks and later
    // tests.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);

    Restart();
    EXPECT_TRUE(Player::instance().IsWeaponOwn(23)) << "a restart keeps the present";

    screens::UIManager::isOpenBackPack = true;
    // The amounts are worked out at the call from the backpack flag: 1000 dollars and no diamonds
    // with it on, 20 diamonds with it off.
    EXPECT_EQ(GivingWeaponsPanel::GiftAmounts().dollars, 1000);
    EXPECT_EQ(GivingWeaponsPanel::GiftAmounts().diamonds, 0);
    screens::UIManager::isOpenBackPack = false;
    EXPECT_EQ(GivingWeaponsPanel::GiftAmounts().diamonds, 20);
}

TEST_F(Gift, APresentThatIsNotFreeRunsItsEntryClipBackOut) {
    economy::LinkComponentTypes();
    (void)engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    // Both passes offer weapon 3 from the same blueprint, so the free flag alone accounts for the
    // different clip speed.
    for (const bool free : {false, true}) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(GivingWeaponsPanel::Path);
        ASSERT_TRUE(bp);
        auto* panel = engine::Instantiate(bp)->GetComponent<GivingWeaponsPanel>();
        ASSERT_TRUE(panel && panel->ani);
        panel->openLevelEntry = [](int) {};
        panel->openRatingPrompt = [](std::function<void()>, int) {};
        Seconds(0.5f);
        panel->OnGiveWeapon(3, free);
        panel->OnClickWeapon();
        engine::AnimationState* state = panel->ani->GetState(GivingWeaponsPanel::EnterClip);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->speed(), free ? 1.0f : -1.0f) << free;
        if (!free) {
            EXPECT_TRUE(panel->ani->IsPlaying(GivingWeaponsPanel::EnterClip));
            // Playing backwards has to start from the clip's end; at time 0 with speed -1 there
            // would be nothing left to run.
            EXPECT_FLOAT_EQ(state->time(), state->length());
        }
        Seconds(0.1f);
    }
}
