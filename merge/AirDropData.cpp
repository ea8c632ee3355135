/*
 * Reads one row of gun odds: two candidate levels and the weight AirDropPanel picks between them
 * with.
 */
#include "merge/AirDropData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

AirDropData::AirDropData(const SheetRow& row, int index, const std::string& page) {
    RowReader r(row, page, index);
    level = r.Int("gun_level");
    randomLevel1 = r.Int("random_level_01");
    randomWeight = r.Percent("random_weight_01");
    randomLevel2 = r.Int("random_level_02");
}

}  // namespace CompoundInterface
