/*
 * Fills one gun record from a sheet row, column by column, through a RowReader that is given the
 * sheet name and the row index.
 */
#include "merge/Bow.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

Bow::Bow(const SheetRow& row, int index) {
    RowReader r(row, "单位数据", index);
    level = r.Int("gun_level");
    name = r.Text("name");
    description = r.Text("description");
    icon = r.Text("icon");
    displayBlueprint = r.Text("display_blueprint");
    revenuecycle = r.Double("revenue_cycle");
    // merge::BoardSum adds this value up for the guns on the board.
    profitPerSecond = r.Double("profit_per_sec");
    totalPercycle = r.Double("cycle_revenue");
    mergeExp = r.Int("merge_exp");
    planePrice = r.Text("gun_price");
    planePriceCoefficient = r.Float("plane_price_coefficient");
    diamondPrice = r.Int("diamond_price");
    diamondReward = r.Int("AD_reward_diamond");
    weaponId = r.Int("weaponId");
}

}  // namespace CompoundInterface
