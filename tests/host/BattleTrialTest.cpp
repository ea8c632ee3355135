// The battle trial plays a sample stage from its first room to its boss: every room loads, every wave comes,
// the monsters walk their paths, attack the player and die to the scripted shots.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BattleTrial.h"
#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "engine/Blueprints.h"
#include "targets/TargetComponentTypes.h"

namespace {

// Matches any part of a line and says nothing about order or count: a text passes if it turns up
// once anywhere in the log.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TEST(BattleTrial, TheSampleStageRunsFromItsFirstRoomToItsBoss) {
    targets::LinkComponentTypes();
    battle::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    tarnix::data::GamePredata root;
    for (const char* file : {"/design/stages.txtpb", "/design/monsters.txtpb", "/design/skills.txtpb",
                             "/design/items.txtpb", "/design/weapons.txtpb"}) {
        std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + file);
        std::stringstream s;
        s << in.rdbuf();
        // Merging, unlike parsing, keeps what root already holds, so the five files add up to one
        // message. The assertion stops the test at the first file whose text does not parse and
        // names it.
        ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(s.str(), &root)) << file;
    }
    // The monsters' bodies by their target records.
    std::map<int, Zt::Protobuf::ProTargetDataCfg> records;
    std::ifstream table(std::string(SKARNWELL_CONTENT_DIR) + "/config/TargetData.json");
    for (const auto& j : nlohmann::json::parse(table)) {
        Zt::Protobuf::ProTargetDataCfg r;
        // A key the JSON leaves out takes the default given here, so a record without a Scale
        // keeps its size at 1.
        r.ID = j.value("ID", 0);
        r.ResourceName = j.value("ResourceName", std::string());
        r.Life = j.value("Life", 0);
        r.Scale = j.value("Scale", 1.0f);
        // Of two records with the same ID the later one stays.
        records[r.ID] = r;
    }
    auto design = tarnix::DesignData::FromRoot(root);
    BattleRoomManager& run = BattleRoomManager::Instance();
    run.Reset();
    tarnix::DataHooks::Get().designData = [design] { return design; };
    // The shots deal the attack of the weapon in the player's hands.
    tarnix::Player::instance().SetWeaponInUse(2);
    // Read from the same data the trial plays on, so the expected texts below follow a change to
    // the weapon's attack. The 2 must match the weapon put in use above.
    const int damage = root.weapons().at(2).attack();
    std::vector<std::string> lines;
    const bool cleared = host::RunBattleTrial(
        1, [&](const std::string& l) { lines.push_back(l); }, 120,
        [&](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
            // The pointer handed out leads into the map, which outlives the trial and is not
            // changed during it. An unknown id gives null.
            auto it = records.find(id);
            return it == records.end() ? nullptr : &it->second;
        });
    // The manager and the hook are shared by the whole process, so both are put back before the
    // assertion below, which leaves the test when it fails.
    run.Reset();
    tarnix::DataHooks::Get().designData = nullptr;
    ASSERT_TRUE(cleared) << (lines.empty() ? "" : lines.back());
    // With an attack of 20 the shot texts end in "damage 20 a shot" and "in the body for 20".
    // EXPECT carries on after a miss, so one run reports all missing texts.
    for (const std::string& expected : std::vector<std::string>{
             "room 0 Room_", "loadpro 0.90", "wave 0 released", "wave 1 released", "takes LeftPath",
             "takes RightPath", "takes ZombieLeft", "for its attack points", "uses Attack01",
             "player hit for", "weapon 2, damage " + std::to_string(damage) + " a shot",
             "shot hits monster 101 in the body for " + std::to_string(damage), "head shot!",
             "monster 103 loses its armL", "the bomb of monster 102 goes off", "drop: item", "dies",
             "room Room_Boss_01 loaded", "the run is over"})
        EXPECT_TRUE(Has(lines, expected)) << expected;
}

}  // namespace
