/*
 * Fills one achievement record from a sheet row when constructed; values are looked up by column
 * name, so renaming a column breaks its field.
 */
#include "merge/AchievementData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

AchievementData::AchievementData(const SheetRow& row, int index) {
    RowReader r(row, "成就", index);
    id = r.Int("id");
    efforDesc = r.Text("effort_desc");
    unlockLevel = r.Int("accept_gun_level");
    diamond = r.Int("diamond");
    name = r.Text("effort_name");
    getNum = r.Int("getNum");
    starNum = r.Int("starNum");
}

}  // namespace CompoundInterface
