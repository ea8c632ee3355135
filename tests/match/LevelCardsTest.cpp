// The level cards for the player's progress and their pages; the round's target markers.
#include <gtest/gtest.h>

#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/FrameComponentTypes.h"
#include "match/LevelCards.h"
#include "match/ShootSetup.h"
#include "targets/TargetComponentTypes.h"

namespace {

using Zt::Protobuf::Enum_ConstraintType;
// Checks the plain functions behind the level cards, their pages, the target markers and the match
// setup, mostly by comparing returned values with tables. Only the last test makes real objects,
// so only it has to link component types and have the blueprints loaded first.
constexpr auto Count = Enum_ConstraintType::Count;
constexpr auto Time = Enum_ConstraintType::Time;

// A card's number against the level reached gives passed, current or locked, and the constraint
// type and medal then choose the layout.
TEST(LevelCard, LooksByProgressMedalAndKind) {
    struct Row {
        int id;
        Enum_ConstraintType type;
        int medal, weapon;
        CardLook::Layout layout;
        const char* background;
        bool interactable;
        const char* medalSprite;  // nullptr: hidden
        const char* levelType;    // nullptr: unchanged
    };
    using L = CardLook::Layout;
    // The player has reached level 1: card 1 is passed, 2 current, 3 locked.
    const Row rows[] = {
        {1, Count, 4, 0, L::Common, "btn_Pass", true, "gold", "weapon_common"},
        {1, Count, 2, 2, L::Common, "btn_Pass", true, "copper", "weapon_sprayer"},
        {1, Count, 1, 0, L::Common, "btn_Pass", true, nullptr, "weapon_common"},
        {2, Count, 0, 0, L::Common, "btn_curr", true, nullptr, "weapon_common"},
        {3, Count, 0, 2, L::Common, "btn_later", false, nullptr, "weapon_sprayer_black"},
        {3, Count, 3, 1, L::Common, "btn_later", false, "silver", nullptr},
        {1, Time, 4, 0, L::Time, "btn_Pass_time", false, nullptr, nullptr},
        {2, Time, 0, 0, L::Time, "btn_curr_time", true, nullptr, nullptr},
        {3, Time, 0, 0, L::Time, "btn_later_time", false, nullptr, nullptr},
        {1, Count, 5, 0, L::Crown, "", true, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " medal " + std::to_string(row.medal));
        auto look = ChallengeCardLook(row.id, row.type, 1, row.medal, row.weapon);
        EXPECT_EQ(look.layout, row.layout);
        EXPECT_EQ(look.background, row.background);
        EXPECT_EQ(look.interactable, row.interactable);
        // An empty optional is read as "-", so a null in the table matches a missing sprite and
        // not an empty name.
        EXPECT_EQ(look.medal.value_or("-"), row.medalSprite ? row.medalSprite : "-");
        EXPECT_EQ(look.levelType.value_or("-"), row.levelType ? row.levelType : "-");
    }
    // Medal 5 gives the crown layout, where the weapon picks the badge: 2 is the shotgun's, 0 the
    // rifle's.
    EXPECT_EQ(ChallengeCardLook(1, Count, 1, 5, 2).crownBadge, "shotGun_crown");
    EXPECT_EQ(ChallengeCardLook(1, Count, 1, 5, 0).crownBadge, "riflt_crown");
}

TEST(LevelCard, PagesAndTheFirstPageShown) {
    // No cards still make one page, an empty one, so there is a page to show.
    EXPECT_EQ(SplitPages(std::vector<int>{}, 6).size(), 1u);
    std::vector<int> ids(14);
    auto pages = SplitPages(ids, 6);
    // 14 cards in sixes give 6, 6 and 2.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].size(), 2u);
    // The results fit (n + 1) / 6 in whole numbers: 12 / 6 = 2, 5 / 6 = 0 and 6 / 6 = 1.
    EXPECT_EQ(FirstPageShown(11, 6), 2);
    EXPECT_EQ(FirstPageShown(4, 6), 0);
    EXPECT_EQ(FirstPageShown(5, 6), 1);
}

// Covers where an off-screen target's arrow sits and how long a sign slides.
TEST(TargetMarkers, EdgeArrowsAndSignSlides) {
    struct Row {
        float vx, vy;
        bool visible;
        float rot, x, y;
    };
    // An arrow shows when the viewport x is at or past 0 or 1, and it is held at the near edge,
    // half of 1080 from the middle. Its height follows the target: (0.75 - 0.5) x 1920 = 480.
    const Row rows[] = {{-0.2f, 0.75f, true, 0, -540, 480},
                        {0, 0.5f, true, 0, -540, 0},
                        {1, 0.25f, true, 180, 540, -480},
                        {1.5f, 0.5f, true, 180, 540, 0},
                        {0.5f, 0.5f, false, 0, 0, 0}};
    for (const auto& row : rows) {
        auto m = EdgeMarkerAt(row.vx, row.vy, 1080, 1920);
        EXPECT_EQ(m.visible, row.visible) << row.vx;
        // The place of a hidden marker has no meaning, so it is not compared.
        if (!row.visible) continue;
        EXPECT_FLOAT_EQ(m.yRotation, row.rot);
        EXPECT_FLOAT_EQ(m.x, row.x);
        EXPECT_FLOAT_EQ(m.y, row.y);
    }
    // The length is divided by speed times ratio: 6 / (2 x 1.5) = 2.
    EXPECT_FLOAT_EQ(SignSlideTime(6, 2, 1.5f), 2);
    for (auto [len, speed, ratio] : {std::tuple{0.f, 1.f, 1.f}, {5.f, 0.f, 1.f}, {5.f, 1.f, 0.f}})
        EXPECT_EQ(SignSlideTime(len, speed, ratio), 0) << len << " " << speed << " " << ratio;
    // A quarter of the track left after the speed halved: a quarter of the new whole time.
    EXPECT_FLOAT_EQ(SignSlideRemaining(-100, 50, 100, 8, 0.5f, 1), 4);
    // Start, place and end are equal here, so the track has no length to take a share of, and the
    // answer is 0.
    EXPECT_EQ(SignSlideRemaining(10, 10, 10, 8, 1, 1), 0);
    EXPECT_EQ(TargetCountText(0, 0), "0/0");
    EXPECT_EQ(TargetCountText(2, 5), "2/5");
}

}  // namespace

namespace {

// Signs start at 30 and come every 20 up to the field's length, so 100 gives 30, 50, 70 and 90.
// They stop at 130 however long the field is.
TEST(ShootSetup, DistanceSignsAndMatchRoots) {
    using tarnix::LevelBattleFieldLoader::DistanceSignPaths;
    EXPECT_TRUE(DistanceSignPaths(29).empty());
    auto hundred = DistanceSignPaths(100);
    ASSERT_EQ(hundred.size(), 4u);
    EXPECT_EQ(hundred.front(), "Blueprints/Targets/cmsdistancesign@30");
    EXPECT_EQ(hundred.back(), "Blueprints/Targets/cmsdistancesign@90");
    auto far = DistanceSignPaths(500);
    ASSERT_EQ(far.size(), 6u);
    EXPECT_EQ(far.back(), "Blueprints/Targets/cmsdistancesign@130");
    EXPECT_EQ(MatchRootPanelPath(0, true), "UnPack/ShootRootPanel");
    EXPECT_EQ(MatchRootPanelPath(1, false), "UnPack/Dungeon/PracticeShootRoot");
    EXPECT_EQ(MatchRootPanelPath(1, true), "UnPack/DungeonPorTrait/PracticeShootRoot");
}

TEST(ShootSetup, TheDistanceSignsAreMadeFromTheirBlueprintsAndAMissingOneIsNull) {
    Zt::Framework::LinkComponentTypes();
    targets::LinkComponentTypes();
    // The folder is loaded only when the first sign's blueprint is not there yet, as another test
    // in the same run may have loaded it.
    if (!engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/cmsdistancesign@30"))
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    EXPECT_TRUE(tarnix::LevelBattleFieldLoader::LoadDistanceSigns(29).empty());
    const auto signs = tarnix::LevelBattleFieldLoader::LoadDistanceSigns(130);
    ASSERT_EQ(signs.size(), 6u);
    // The four signs that exist stand at 30 + 20 x i, which is 30, 50, 70 and 90. Only the start
    // of the name is compared, so a suffix on the made object does no harm.
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(signs[i]) << i;
        EXPECT_EQ(signs[i]->name().rfind("cmsdistancesign@" + std::to_string(30 + 20 * i), 0), 0u);
    }
    // A sign that cannot be made keeps its slot as null. Dropping it would break the link between
    // a sign's index and its distance.
    EXPECT_FALSE(signs[4]) << "the field has no 110 m sign";
    EXPECT_FALSE(signs[5]);
    EXPECT_FALSE(tarnix::LevelBattleFieldLoader::LoadUI()) << "no old root ships";
}

}  // namespace
