// One sweep over the shipped design data: every row a rule reads exists and the tables agree with each other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/DesignData.h"
#include "data/LevelRows.h"
#include "data/WeaponRows.h"
#include "engine/Debug.h"

namespace {

using namespace tarnix;

// Loads the staged design data and checks that its tables can be used together without dangling
// references. The fixture parses the file again for each test and gives access to the root message
// and a key lookup. The tests go from keys and row ids, through required rows and weapon property
// chains, to the links between stages, rooms, monsters, skills, drops, items and levels. In many
// links an id of 0 or less means no reference and is skipped. EXPECT checks let a sweep go on and
// report further bad rows, while ASSERT checks end the test where later lines need the result.
std::shared_ptr<DesignData> Shipped() {
    std::ifstream in(SKARNWELL_STAGED_PREDATA, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return DesignData::Parse(bytes.str());
}

class ShippedDesignData : public ::testing::Test {
  protected:
    void SetUp() override { d = Shipped(); }
    // The reference points into d and is valid only while d holds the data.
    const data::GamePredata& root() const { return d->root(); }
    // Uses find, so a missing key gives false and the lookup neither inserts a row nor stops the
    // program.
    template <class Map>
    static bool Has(const Map& m, int32_t key) {
        return m.find(key) != m.end();
    }
    std::shared_ptr<DesignData> d;
};

TEST_F(ShippedDesignData, KeysArePositiveUniqueAndMatchTheirRows) {
    // A map keeps one entry per key, so a repeated key cannot be noticed by walking the tables;
    // the order record reports it instead.
    EXPECT_TRUE(d->order().duplicates().empty());
    // This list is kept by hand: a new table gets the checks for emptiness and positive keys only
    // once it is added here.
    for (Table t :
         {Table::weapons, Table::oriWeapons, Table::levels, Table::levelRoundTargets, Table::monsterDatas,
          Table::playerPathDatas, Table::StageDatas, Table::RoomDatas, Table::skillDatas,
          Table::skillBulletDatas, Table::itemDatas, Table::monsterLevelDatas, Table::weaponPropertiesDatas,
          Table::dropGroupDatas, Table::skillBuffDatas, Table::roomBuildDatas, Table::WeaponsParameters,
          Table::languageDatas, Table::UnlimitedFirepowerOutputs}) {
        auto keys = d->Keys(t);
        EXPECT_FALSE(keys.empty()) << "table " << static_cast<int>(t);
        for (int32_t k : keys) {
            // Keys have to be above 0 because links elsewhere use 0 or less for no reference.
            EXPECT_GT(k, 0) << "table " << static_cast<int>(t);
        }
    }
    // The map key and the row's own id are stored separately, so they could drift apart. The loops
    // below compare them table by table.
    for (const auto& [k, w] : root().weapons()) {
        EXPECT_EQ(w.id(), k);
    }
    for (const auto& [k, m] : root().monsterdatas()) {
        EXPECT_EQ(m.id(), k);
    }
    for (const auto& [k, s] : root().stagedatas()) {
        EXPECT_EQ(s.id(), k);
    }
    for (const auto& [k, r] : root().roomdatas()) {
        EXPECT_EQ(r.id(), k);
    }
    for (const auto& [k, s] : root().skilldatas()) {
        EXPECT_EQ(s.id(), k);
    }
    for (const auto& [k, b] : root().skillbulletdatas()) {
        EXPECT_EQ(b.id(), k);
    }
    for (const auto& [k, b] : root().skillbuffdatas()) {
        EXPECT_EQ(b.id(), k);
    }
    for (const auto& [k, i] : root().itemdatas()) {
        EXPECT_EQ(i.id(), k);
    }
    for (const auto& [k, p] : root().weaponpropertiesdatas()) {
        EXPECT_EQ(p.id(), k);
    }
    for (const auto& [k, b] : root().roombuilddatas()) {
        EXPECT_EQ(b.id(), k);
    }
    for (const auto& [k, l] : root().languagedatas()) {
        EXPECT_EQ(l.id(), k);
    }
    for (const auto& [k, l] : root().monsterleveldatas()) {
        EXPECT_EQ(l.id(), k);
    }
    // Stage keys run 1 to N.
    for (int32_t k = 1; k <= static_cast<int32_t>(root().stagedatas().size()); ++k) {
        EXPECT_TRUE(Has(root().stagedatas(), k));
    }
}

TEST_F(ShippedDesignData, FixedIdsAndTuningsExist) {
    // These ids are written out, so removing such a row fails here even if no other row refers to
    // it.
    for (int32_t id : {1, 2, 3, 5, 9, 11, 16, 17, 19, 23, 30, 31, 33, 38, 40, 1000})
        EXPECT_TRUE(Has(root().weapons(), id)) << "weapon " << id;
    for (int32_t id : {6, 7, 10}) {
        EXPECT_TRUE(Has(root().itemdatas(), id)) << "item " << id;
    }
    for (int32_t id : {20000, 20001}) {
        EXPECT_TRUE(Has(root().languagedatas(), id)) << "text " << id;
    }
    // These check only that the settings are present, not what they contain.
    EXPECT_TRUE(root().has_crosshairtrans());
    EXPECT_TRUE(root().has_camerahorizontalfreerange());
    EXPECT_TRUE(root().has_cameraverticalfreerange());
    EXPECT_TRUE(root().has_humanhorizontalfreearea());
    EXPECT_TRUE(root().has_humanverticalfreearea());
    EXPECT_TRUE(root().has_humanrotratio());
    // Every kind of weapon, of monster, of bullet and of buff has a row.
    std::set<int> weaponTypes, monsterTypes, bulletTypes, buffTypes, gameTypes;
    // Sets drop repeats, so each size is the number of different kinds in use, however many rows
    // share a kind.
    for (const auto& [k, w] : root().weapons()) weaponTypes.insert(w.weapontype());
    for (const auto& [k, m] : root().monsterdatas()) monsterTypes.insert(m.monstertype());
    for (const auto& [k, b] : root().skillbulletdatas()) bulletTypes.insert(b.bullettype());
    for (const auto& [k, b] : root().skillbuffdatas()) buffTypes.insert(b.bufftype());
    for (const auto& [k, l] : root().levels()) gameTypes.insert(l.gametype());
    // The counts are exact, so a new kind fails as well as a lost one, and the number here has to
    // change along with the data.
    EXPECT_EQ(weaponTypes.size(), 6u);
    EXPECT_EQ(monsterTypes.size(), 14u);
    EXPECT_EQ(bulletTypes.size(), 5u);
    EXPECT_EQ(buffTypes.size(), 7u);
    EXPECT_EQ(gameTypes.size(), 2u);
    for (const auto& [k, l] : root().languagedatas()) {
        EXPECT_FALSE(l.en().empty()) << k;
        EXPECT_FALSE(l.cnzh().empty()) << k;
        EXPECT_FALSE(l.ar().empty()) << k;
    }
}

TEST_F(ShippedDesignData, WeaponsHaveFourPropertiesWhoseChainsEnd) {
    int machineGuns = 0;
    for (const auto& [id, w] : root().weapons()) {
        ASSERT_EQ(w.properties_size(), 4) << "weapon " << id;
        if (w.iscommon() && w.weapontype() == data::Machinegun) ++machineGuns;
        // Each of the four properties is the first link of its own chain, which is followed to its
        // last level.
        for (int32_t first : w.properties()) {
            engine::LogCapture log;
            const data::WeaponProperties* last = WeaponRows::LastLevel(root(), first);
            // A null result must end the test here, since the next line dereferences it.
            ASSERT_NE(last, nullptr) << "weapon " << id << " property " << first;
            EXPECT_TRUE(WeaponRows::IsComplete(*last));
        }
        // There is no exemption for 0 here: each weapon must name an existing weapon as its
        // original.
        EXPECT_TRUE(Has(root().weapons(), w.originalid())) << id;
        EXPECT_TRUE(Has(root().weaponsparameters(), id)) << "weapon " << id;
    }
    // Only machine guns that are also marked common are counted.
    EXPECT_GE(machineGuns, 2);
}

TEST_F(ShippedDesignData, StagesReferToExistingRowsAndTheirWeightsAddUpTo100) {
    for (int32_t stageId : d->Keys(Table::StageDatas)) {
        StageView v = d->Stage(stageId);
        const data::StageData& s = *v.row;
        SCOPED_TRACE("stage " + std::to_string(stageId));
        // Adds up the weights and ignores their keys; entries of 60, 30 and 10 give 100.
        auto sum = [](const OrderedWeights& w) {
            int total = 0;
            for (auto& [k, weight] : w) total += weight;
            return total;
        };
        // Collects the addresses of the three room lists, so one loop covers them all without
        // copying. The loops after it check that each list holds only rooms of its own type.
        for (auto* rooms : {&s.commonrooms(), &s.awardrooms(), &s.bossrooms()})
            for (int32_t r : *rooms) {
                EXPECT_TRUE(Has(root().roomdatas(), r)) << "room " << r;
            }
        for (int32_t r : s.commonrooms()) {
            EXPECT_EQ(root().roomdatas().at(r).roomtype(), data::CommonRoom);
        }
        for (int32_t r : s.awardrooms()) {
            EXPECT_EQ(root().roomdatas().at(r).roomtype(), data::AwardRoom);
        }
        for (int32_t r : s.bossrooms()) {
            EXPECT_EQ(root().roomdatas().at(r).roomtype(), data::BossRoom);
        }
        // Weights matter only if the stage has rooms of that kind. An empty table sums to 0, so
        // without this condition a stage with no common rooms would fail.
        if (s.commonroomcount() > 0) {
            EXPECT_FALSE(s.commonrooms().empty());
            EXPECT_EQ(sum(v.commonEnemys), 100);
            EXPECT_EQ(sum(v.waveEnemyCount), 100);
            EXPECT_EQ(sum(v.commonEnemyWaves), 100);
        }
        if (s.bossroomcount() > 0) {
            EXPECT_EQ(sum(v.bossEnemys), 100);
        }
        if (s.awardroomcount() > 0) {
            EXPECT_EQ(sum(v.awardEnemys), 100);
        }
        // Box weights depend on the minimum number of boxes, not on a room count.
        if (s.boxminnumber() > 0) {
            EXPECT_EQ(sum(v.awardBoxes), 100);
        }
        // A limit of 0 would allow no monster at a time.
        EXPECT_GE(s.sametimemaxmonstercount(), 1);
        // Award boxes are looked up among the monsters too, because their keys are monster ids.
        for (auto* w : {&v.commonEnemys, &v.bossEnemys, &v.awardEnemys, &v.awardBoxes})
            for (auto& [monster, weight] : *w) {
                EXPECT_TRUE(Has(root().monsterdatas(), monster)) << monster;
            }
        for (auto& [type, group] : v.dropGroups) {
            EXPECT_TRUE(Has(root().dropgroupdatas(), group)) << group;
        }
        // Levelled monsters have a hit-point row.
        for (auto* w : {&v.commonEnemys, &v.bossEnemys})
            for (auto& [monster, weight] : *w) {
                auto type = root().monsterdatas().at(monster).monstertype();
                // Other monster types may appear in these lists without a hit-point row.
                if (type == data::Enemy || type == data::Zombie || type == data::Boss ||
                    type == data::ZombieBoss) {
                    EXPECT_TRUE(Has(root().monsterleveldatas(), monster)) << monster;
                }
            }
        for (const std::string& entry : s.buildidcomplex()) {
            // An entry is either a row id or a complex name. Text made only of digits and minus
            // signs counts as an id, so "12" is looked up by key, while "Hall3" is compared with
            // the names.
            bool numeric = !entry.empty() && entry.find_first_not_of("-0123456789") == std::string::npos;
            if (numeric) {
                int32_t id = std::stoi(entry);
                // A number of 0 or less refers to no build row and passes.
                if (id > 0) {
                    EXPECT_TRUE(Has(root().roombuilddatas(), id)) << entry;
                }
            } else {
                bool any = false;
                // Names are not keys, so all rows are searched; one match is enough.
                for (const auto& [k, b] : root().roombuilddatas()) any = any || b.complexname() == entry;
                EXPECT_TRUE(any) << entry;
            }
        }
        // Works on a copy in which the three separators become spaces, so the stream can read the
        // ids one by one: "3&4|5;6" turns into "3 4 5 6". How the ids are grouped does not matter
        // for this check.
        std::string assign = s.assignenemys();
        for (char& c : assign)
            if (c == '|' || c == '&' || c == ';') c = ' ';
        std::istringstream ids(assign);
        for (int32_t id; ids >> id;) {
            EXPECT_TRUE(Has(root().monsterdatas(), id)) << id;
        }
    }
}

TEST_F(ShippedDesignData, RoomsBuildsMonstersSkillsAndDropsReferToExistingRows) {
    for (const auto& [k, room] : root().roomdatas())
        for (int32_t t : room.forevertargets())
            if (t > 0) {
                EXPECT_TRUE(Has(root().monsterdatas(), t)) << t;
            }
    for (const auto& [k, b] : root().roombuilddatas()) {
        EXPECT_TRUE(Has(root().roomdatas(), b.roomid())) << "build " << k;
        // The monster ids and the four blueprint lists are parallel: index i describes one placed
        // object in all of them, so their lengths must match.
        const int n = b.monsterids_size();
        EXPECT_EQ(b.blueprintnames_size(), n);
        EXPECT_EQ(b.blueprintpos_size(), n);
        EXPECT_EQ(b.blueprintscales_size(), n);
        EXPECT_EQ(b.blueprintrotations_size(), n);
        for (int i = 0; i < n; ++i) {
            // A positive id places a monster from the table. With 0 or less the object is known
            // only by its blueprint name, which then must not be empty.
            if (b.monsterids(i) > 0)
                EXPECT_TRUE(Has(root().monsterdatas(), b.monsterids(i))) << b.monsterids(i);
            else
                EXPECT_FALSE(b.blueprintnames(i).empty()) << "build " << k;
        }
    }
    for (const auto& [id, m] : root().monsterdatas()) {
        SCOPED_TRACE("monster " + std::to_string(id));
        for (int32_t s : m.monsterskills()) {
            EXPECT_TRUE(Has(root().skilldatas(), s)) << s;
        }
        if (m.dropgroupid() > 0) {
            EXPECT_TRUE(Has(root().dropgroupdatas(), m.dropgroupid()));
        }
        if (m.droptargetid() > 0) {
            // This has to hold before the next line, which reads the target's row. The target of a
            // drop must be a Blast monster.
            ASSERT_TRUE(Has(root().monsterdatas(), m.droptargetid()));
            EXPECT_EQ(root().monsterdatas().at(m.droptargetid()).monstertype(), data::Blast);
        }
        if (m.trigerbuffid() > 0) {
            EXPECT_TRUE(Has(root().skillbuffdatas(), m.trigerbuffid()));
        }
    }
    for (const auto& [id, s] : root().skilldatas()) {
        EXPECT_FALSE(s.bullets().empty()) << "skill " << id;
        // The list itself may not be empty, but single entries of 0 or less are allowed and name
        // no bullet.
        for (int32_t b : s.bullets())
            if (b > 0) {
                EXPECT_TRUE(Has(root().skillbulletdatas(), b)) << b;
            }
        if (s.nextskill() > 0) {
            EXPECT_TRUE(Has(root().skilldatas(), s.nextskill())) << s.nextskill();
        }
        // Each effect is paired by index with the place it attaches to.
        EXPECT_EQ(s.effectattach_size(), s.skilleffect_size()) << "skill " << id;
    }
    for (const auto& [id, g] : root().dropgroupdatas()) {
        ASSERT_EQ(g.dropitemids_size(), g.dropitemrates_size()) << "group " << id;
        int sum = 0;
        for (int32_t r : g.dropitemrates()) sum += r;
        // Unlike the stage weights, drop rates need not add up to 100, but a total of at least 1
        // is required: rates 0 and 0 fail, 0 and 1 pass.
        EXPECT_GE(sum, 1) << "group " << id;
        // An item id of 0 or less is a valid entry that names no item, though it still has its
        // rate.
        for (int32_t item : g.dropitemids())
            if (item > 0) {
                EXPECT_TRUE(Has(root().itemdatas(), item)) << item;
            }
    }
    for (const auto& [id, item] : root().itemdatas()) {
        // The description is a key into the language table and, unlike the optional links, may not
        // be 0.
        EXPECT_TRUE(Has(root().languagedatas(), item.itemdescription())) << "item " << id;
        for (int32_t w : item.gunids()) {
            EXPECT_TRUE(Has(root().weapons(), w)) << w;
        }
    }
    for (const auto& [id, level] : root().levels())
        for (const auto& reward : level.rewardeditems())
            if (reward.type() == data::WeaponItem) {
                EXPECT_TRUE(Has(root().weapons(), reward.subtype())) << id;
            }
}

}  // namespace
