/*
 * Builds the free gift rows in index order, filling gaps with empty rows.
 */
#include "merge/FreeGiftPool.h"

#include "GiftRows.h"

namespace CompoundInterface {

FreeGiftPool::FreeGiftPool(const SheetPage& p) : freeGiftDatas(GiftRows(p, "免费单位礼包")) {}

}  // namespace CompoundInterface
