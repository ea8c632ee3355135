/*
 * Reads one row of the speed-up sheet: its time range, diamond price, free time and multiplier,
 * each from a named column.
 */
#include "merge/SpeedTimeData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

SpeedTimeData::SpeedTimeData(const SheetRow& row, int index) {
    RowReader r(row, "加速时间", index);
    minTime = r.Float("speed_up_min_time");
    maxTime = r.Float("speed_up_max_time");
    diamondPrice = r.Int("diamond_price");
    freeTime = r.Float("free_time");
    mulitiple = r.Float("multiple");
}

}  // namespace CompoundInterface
