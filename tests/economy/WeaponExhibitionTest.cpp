// The model placement table: the bought-weapon scale and height by layout, fixed at first use, and the zero
// row with its error for a weapon or type outside the tables.
#include <gtest/gtest.h>

#include "economy/WeaponExhibitionData.h"
#include "engine/Debug.h"
#include "screens/UIManager.h"

using economy::ExhibitionModelType;
using economy::WeaponExhibitionData;

namespace {
// Checks where a displayed weapon model stands and how large it is, looked up by weapon id and
// display type. The landscape flag is read when the table is first used, and both the flag and the
// table are static state, so each test holds a LayoutGuard whose destructor restores the flag and
// resets the table even if the test ends early. One test walks known ids through both layouts; the
// other asks for pairs outside the tables and expects zeros with one logged error.
struct LayoutGuard {
    bool saved = screens::UIManager::isHorizontalVersion;
    ~LayoutGuard() {
        screens::UIManager::isHorizontalVersion = saved;
        WeaponExhibitionData::Reset();
    }
};
}  // namespace

TEST(WeaponExhibition, BoughtWeaponScaleAndHeightFollowTheLayoutAtFirstUse) {
    LayoutGuard guard;
    struct Case {
        bool landscape;
        int32_t id;
        float scale, y;
    };
    const Case cases[] = {
        {true, 40, 0.7f, 567.97f}, {false, 40, 1.0f, 568.0f}, {true, 41, 0.9f, 567.97f},
        {false, 41, 0.9f, 568.0f}, {true, 35, 0.7f, 567.97f}, {true, 51, 0.8f, 567.97f},
        {false, 46, 1.0f, 568.0f},
    };
    for (const Case& c : cases) {
        // The reset must come before the lookup: without it the second case, 40 in portrait, would
        // still get the landscape 0.7 from the table read in the first.
        WeaponExhibitionData::Reset();
        screens::UIManager::isHorizontalVersion = c.landscape;
        const auto m = WeaponExhibitionData::GetModelData(c.id, ExhibitionModelType::MainPanelBuy);
        EXPECT_FLOAT_EQ(m.scale.x, c.scale) << c.id << " " << c.landscape;
        EXPECT_FLOAT_EQ(m.scale.z, c.scale);
        EXPECT_FLOAT_EQ(m.postion.x, 320);
        EXPECT_FLOAT_EQ(m.postion.y, c.y);
        EXPECT_FLOAT_EQ(m.postion.z, 98);
    }
    // Changing the layout later leaves the table as it was read.
    WeaponExhibitionData::Reset();
    screens::UIManager::isHorizontalVersion = true;
    WeaponExhibitionData::GetModelData(40, ExhibitionModelType::MainPanelBuy);
    screens::UIManager::isHorizontalVersion = false;
    EXPECT_FLOAT_EQ(WeaponExhibitionData::GetModelData(40, ExhibitionModelType::MainPanelBuy).scale.y, 0.7f);
    EXPECT_FLOAT_EQ(
        WeaponExhibitionData::GetModelData(42, ExhibitionModelType::MainPanelExhibition).postion.y, 1);
}

TEST(WeaponExhibition, OutsideTheTablesLogsAndGivesZeros) {
    LayoutGuard guard;
    // Id 40 has a buy row, as the test above shows, so the last case fails on its type alone.
    const std::pair<int32_t, ExhibitionModelType> cases[] = {
        {1, ExhibitionModelType::MainPanelExhibition},
        {1, ExhibitionModelType::MainPanelBuy},
        {40, static_cast<ExhibitionModelType>(7)},
    };
    for (const auto& [id, type] : cases) {
        // A new capture for each case ties the count of one error to this lookup.
        engine::LogCapture log;
        const auto m = WeaponExhibitionData::GetModelData(id, type);
        EXPECT_EQ(m.scale.x + m.scale.y + m.scale.z + m.postion.x + m.postion.y + m.postion.z, 0) << id;
        EXPECT_EQ(log.messages(engine::LogType::Error).size(), 1u) << id;
    }
    engine::LogCapture log;
    WeaponExhibitionData::GetModelData(1, ExhibitionModelType::MainPanelExhibition);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Model data error:weaponId:1::MainPanelExhibition"));
}
