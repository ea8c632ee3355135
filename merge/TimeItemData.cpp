/*
 * Fills a timed-item record from one sheet row, reading its three columns by name.
 */
#include "merge/TimeItemData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

TimeItemData::TimeItemData(const SheetRow& row, int index) {
    RowReader r(row, "时间道具", index);
    id = r.Int("id");
    item = r.Text("item");
    diamond = r.Int("diamond_price");
}

}  // namespace CompoundInterface
