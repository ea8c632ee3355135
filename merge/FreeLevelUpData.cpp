/*
 * Reads two whole numbers and a percentage from one sheet row, giving RowReader the page name and
 * index.
 */
#include "merge/FreeLevelUpData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

FreeLevelUpData::FreeLevelUpData(const SheetRow& row, int index) {
    RowReader r(row, "购买单位免费升级", index);
    minuslevel = r.Int("minus_level");
    levelupchance = r.Percent("freelevelup_chance");
    pluslevel = r.Int("plus_level");
}

}  // namespace CompoundInterface
