/*
 * Reads one row of the air drop's content settings at construction, with the random weight read as
 * a percentage.
 */
#include "merge/AirDropContentData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

AirDropContentData::AirDropContentData(const SheetRow& row, int index) {
    RowReader r(row, "降落伞礼包内容", index);
    playerlevel = r.Int("bonusplane_maxlevel");
    randomweight = r.Percent("random_weight_02");
    incomeTime = r.Int("incomeTime");
    cooldownTime = r.Int("cooldownTime");
}

}  // namespace CompoundInterface
