// The host's shooting field run: the shipped test field's files load and each weapon kind's shot is printed
// with what it hit; a name that is not a plain one, or names no field, loads nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "Scenes.h"
#include "ShootingField.h"
#include "ShootingWiring.h"
#include "Transcript.h"
#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "shooting/Shooter.h"

namespace {

struct FieldOutput {
    std::string text;
    int shots = 0;
};

FieldOutput FieldRun(const std::string& name) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::ostringstream out;
    FieldOutput r;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::RegisterScenes();
        r.shots = host::RunShootingField(name, transcript);
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    r.text = out.str();
    return r;
}

}  // namespace

TEST(ShootingField, EachWeaponKindFiresOnceAndThePrintedShotSaysWhatItHit) {
    FieldOutput r = FieldRun("ShootingTest");
    ASSERT_EQ(r.shots, 8) << r.text;
    EXPECT_EQ(r.text.find("error:"), std::string::npos) << r.text;
    // Each kind's line: what it hit, with the score index, where it stopped and the camera's paths.
    const char* expected[] = {
        "bow (weapon 50): aim from (-10.00, 0.00, 0.00) at (-10.00, 0.00, 59.90), wind (0.00, 0.00, 0.00) to "
        "(-10.00, 0.00, 59.90), hit board at (-10.00, 0.00, 59.90) score index 0 score 10, stopped by a "
        "target at "
        "(-10.00, 0.00, 59.90), camera follow half, follow, look",
        "rifle (weapon 1): aim from (0.00, 0.00, 0.00) at (0.00, 0.00, 49.75)",
        "hit plate at (0.00, 0.00, 49.75) score index -1 score 7, stopped by a target",
        "penetrating rifle (weapon 2): aim from (10.00, 0.00, 0.00) at (10.00, 0.00, 99.50)",
        "hit gate at (10.00, 0.00, 39.75) score index -1 score 3, stopped at its destination at (10.00, "
        "0.00, "
        "99.50)",
        "shotgun (weapon 23)",
        "machine gun, aimed (weapon 40): aim from (0.00, 0.00, 0.00) at (0.00, 0.00, 99.50)",
        "machine gun, free (weapon 41): aim from (0.00, 0.00, 0.00) at (0.00, 0.00, 49.75)",
        "crossbow (weapon 30)",
        "hit board at (-10.00, 0.80, 60.20) score index 1 score 5",
        "field: fired 8 shots",
    };
    for (const char* line : expected)
        EXPECT_NE(r.text.find(line), std::string::npos) << line << "\n" << r.text;
    // The wind bends the rifle's far destination across, not the hit it records on the nearer plate.
    auto windy = r.text.find("rifle in the wind (weapon 1)");
    ASSERT_NE(windy, std::string::npos) << r.text;
    std::string line = r.text.substr(windy, r.text.find('\n', windy) - windy);
    EXPECT_NE(line.find("wind (-0.10, 0.01, 0.00) to (-9.94, 0.50, 99.50)"), std::string::npos) << line;
    EXPECT_NE(line.find("hit plate"), std::string::npos) << line;
}

TEST(ShootingField, TheCameraColumnIsThePathTheFollowCameraTookItself) {
    FieldOutput r = FieldRun("ShootingTest");
    ASSERT_EQ(r.shots, 8) << r.text;
    // Each shot line's camera column repeats the follow camera's own line about the path it took.
    std::istringstream lines(r.text);
    std::string line, cameraSaid;
    int compared = 0;
    while (std::getline(lines, line)) {
        if (auto at = line.find("log: camera: "); at != std::string::npos) {
            cameraSaid = line.substr(at + 13);
            continue;
        }
        auto took = line.find("; took ");
        if (line.find("shot: ") == std::string::npos || took == std::string::npos) continue;
        std::string column = line.substr(took + 7);
        if (column == "no path, not moved") {
            EXPECT_NE(line.find("machine gun"), std::string::npos) << line;
        } else {
            EXPECT_EQ(column, cameraSaid) << line;
            ++compared;
        }
        cameraSaid.clear();
    }
    EXPECT_EQ(compared, 6) << r.text;
    // The paths offered are those of the shot's real end: the rifle's plate at 49.75 is too near for Follow.
    // The shotgun looks from its fire point plus (-1, 1, -6); the rifle's look ends in the close-up 12 short
    // of the plate.
    const char* expected[] = {
        "rifle (weapon 1): aim from (0.00, 0.00, 0.00)",
        "camera follow half, look; took look from (-1.00, 1.00, -6.00) to (-1.00, 0.00, 37.75) in 2 moves",
        "shotgun (weapon 23)",
        "took look from (-1.00, 1.50, -6.00) to (-1.00, 0.50, 37.75) in 2 moves",
        // The field's ground block tops out at -1.5 under the bow's path; the line starts at the fire point.
        "bow (weapon 50) over the ground: highest ground -1.50, took ground line from (-10.00, 0.00, 0.00)",
    };
    for (const char* e : expected) EXPECT_NE(r.text.find(e), std::string::npos) << e << "\n" << r.text;
}

TEST(ShootingField, TheRunInstallsTheShippedTablesSoThePlayerItEndsOnFindsItsWeapons) {
    FieldOutput r = FieldRun("ShootingTest");
    EXPECT_NE(r.text.find("field: the tables are installed"), std::string::npos) << r.text;
    // The fresh player's weapons are rows of the installed tables, not of an empty default.
    auto d = tarnix::DataService::instance()->gamePredata();
    for (int id : {1, 23, 40}) EXPECT_TRUE(d->weapons().contains(id)) << id;
    // A second run finds them there and installs nothing.
    EXPECT_EQ(FieldRun("ShootingTest").text.find("the tables are"), std::string::npos);
}

TEST(ShootingField, ANameThatIsNotPlainOrNamesNoFieldLoadsNothing) {
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"../ShootingTest", "is not a plain name"},
        {"", "is not a plain name"},
        {"Nowhere", "no field \"Nowhere\""},
    };
    for (const Case& c : cases) {
        FieldOutput r = FieldRun(c.name);
        EXPECT_EQ(r.shots, -1) << c.name;
        EXPECT_NE(r.text.find(c.message), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("shot:"), std::string::npos) << r.text;
    }
}

TEST(ShootingWiring, AnArrowIdWithoutARecordGetsTheBuiltInArrow) {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    Zt::Protobuf::ProArrowCfg cfg = host::ArrowRecordFor(987654);
    EXPECT_EQ(cfg.ResourceName, Shooter::BuiltInArrowConfig().ResourceName);
    EXPECT_EQ(cfg.HeadNodeName, "bone_jiantou");
}
