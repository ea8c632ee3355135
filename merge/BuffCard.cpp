/*
 * Fills one buff card from a sheet row; the controller reads card1 as 1 for income and 2 for
 * discount.
 */
#include "merge/BuffCard.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

BuffCard::BuffCard(const SheetRow& row, int index) {
    RowReader r(row, "增益卡商店", index);
    id = r.Int("id");
    name = r.Text("name");
    description = r.Text("effect");
    price = r.Text("coin_price");
    card1 = r.Int("card1");
    discount = r.Float("discount");
}

}  // namespace CompoundInterface
