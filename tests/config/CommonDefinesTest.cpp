/*
 * Runs each name through both the material and the hit-kind lookup, so a name that only one of
 * them knows must come back as 0 from the other.
 */
#include <gtest/gtest.h>

#include "config/CommonDefines.h"

using Zt::Data::CommonDefines;

TEST(CommonDefines, EmptyTextsMaterialsAndHitKinds) {
    EXPECT_TRUE(CommonDefines::IsEmptyString(std::nullopt));
    EXPECT_TRUE(CommonDefines::IsEmptyString(""));
    EXPECT_TRUE(CommonDefines::IsEmptyString("none"));
    // Matching depends on case: "none" counts as empty and "None" does not, just as "grass" is
    // material 1 and "Grass" is 0.
    EXPECT_FALSE(CommonDefines::IsEmptyString("None"));
    EXPECT_FALSE(CommonDefines::IsEmptyString(" "));

    struct Case {
        const char* name;
        int material, hit;
    } cases[] = {{"", 0, 0},
                 {"None", 0, 0},
                 {"Max", 0, 0},
                 {"grass", 1, 0},
                 {"miss", 13, 0},
                 {"Zombie_Fire", 12, 0},
                 {"wood_big_crossBow", 11, 0},
                 {"Grass", 0, 0},
                 {"Ground", 0, 1},
                 {"Door", 0, 4},
                 {"Target", 0, 3},
                 {"door", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CommonDefines::getMaterial(c.name), c.material) << c.name;
        EXPECT_EQ(CommonDefines::getHitType(c.name), c.hit) << c.name;
    }
}
