// The medal a won target level is written with: the crown only on a crown level (from level 4 to 433, not
// timed) won with its crown play, judged by the level's fitted weapon.
#include <gtest/gtest.h>

#include "match/Crown.h"

using Zt::Data::ShootPhase;
using Zt::Protobuf::Enum_ConstraintType;

// Feeds crown::WonPhase one row at a time and compares the medal it returns. The level's number
// and constraint type decide whether a crown is possible at all, then the fitted weapon decides
// which of the other arguments counts. When either step fails the win is still Gold.
TEST(CrownPhase, TheCrownNeedsACrownLevelAndItsCrownPlay) {
    struct Row {
        const char* what;
        int id;
        Enum_ConstraintType type;
        tarnix::data::WeaponType fitted;
        int combo, crownPower;
        bool obstacleDied;
        ShootPhase phase;
    };
    const auto Count = Enum_ConstraintType::Count, Time = Enum_ConstraintType::Time;
    // A rifle level ignores the combo: 0 against a power of 60 still gives the crown. A shotgun
    // level ignores the fallen target and needs a combo of at least the crown power, so 40 of 40
    // passes and 39 does not.
    const Row rows[] = {
        {"a rifle level with its protected target standing", 6, Count, tarnix::data::Riflt, 0, 60, false,
         ShootPhase::Crown},
        {"a rifle level whose protected target fell", 6, Count, tarnix::data::Riflt, 0, 60, true,
         ShootPhase::Gold},
        {"a shotgun level at its crown power", 8, Count, tarnix::data::Shotgun, 40, 40, true,
         ShootPhase::Crown},
        {"a shotgun level below it", 8, Count, tarnix::data::Shotgun, 39, 40, false, ShootPhase::Gold},
        {"a bow level has no crown play", 4, Count, tarnix::data::Bow, 99, 50, false, ShootPhase::Gold},
        {"a timed level never", 7, Time, tarnix::data::Riflt, 0, 60, false, ShootPhase::Gold},
        {"level 3 is below the crown levels", 3, Count, tarnix::data::Riflt, 0, 45, false, ShootPhase::Gold},
        {"level 433 is the last crown level", 433, Count, tarnix::data::Riflt, 0, 60, false,
         ShootPhase::Crown},
        {"level 434 is past them", 434, Count, tarnix::data::Riflt, 0, 60, false, ShootPhase::Gold},
    };
    for (const Row& r : rows) {
        Zt::Protobuf::ProChallengeData c;
        c.ID = r.id;
        c.ConstraintType = r.type;
        EXPECT_EQ(crown::WonPhase(c, r.fitted, r.combo, r.crownPower, r.obstacleDied), r.phase) << r.what;
    }
}
