/*
 * Fills the pool's rows once, when constructed, from the sheet page.
 */
#include "merge/AirDropPool.h"

#include "GiftRows.h"

namespace CompoundInterface {

AirDropPool::AirDropPool(const SheetPage& p) : airDropDatas(GiftRows(p, "空投赠送")) {}

}  // namespace CompoundInterface
