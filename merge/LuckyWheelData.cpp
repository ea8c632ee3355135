/*
 * Reads one lucky wheel row; the probability is taken as a whole number, not a percentage.
 */
#include "merge/LuckyWheelData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

LuckyWheelData::LuckyWheelData(const SheetRow& row, int index) {
    RowReader r(row, "幸运转盘", index);
    id = r.Int("id");
    prize = r.Text("prize");
    probability = r.Int("probability");
}

}  // namespace CompoundInterface
