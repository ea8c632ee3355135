/*
 * Fills one daily mission record from a sheet row, with RowReader fetching each value by its
 * column name.
 */
#include "merge/DailyMissionData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

DailyMissionData::DailyMissionData(const SheetRow& row, int index) {
    RowReader r(row, "每日任务", index);
    id = r.Int("id");
    taskDesc = r.Text("task_desc");
    unlockLevel = r.Int("accept_user_level");
    award = r.Int("award");
    diamond = r.Int("diamond");
}

}  // namespace CompoundInterface
