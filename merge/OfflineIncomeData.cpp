/*
 * Reads one row of the 离线收益 page into an id, a time range and a multiplier, with zero for missing
 * cells.
 */
#include "merge/OfflineIncomeData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

OfflineIncomeData::OfflineIncomeData(const SheetRow& row, int index) {
    RowReader r(row, "离线收益", index);
    id = r.Int("id");
    minTime = r.Float("min_time");
    maxTime = r.Float("max_time");
    multiple = r.Float("revenue_multiple");
}

}  // namespace CompoundInterface
