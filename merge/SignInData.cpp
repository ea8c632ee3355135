/*
 * Reads one row of the sign-in sheet into a day number and its diamond reward.
 */
#include "merge/SignInData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

SignInData::SignInData(const SheetRow& row, int index) {
    RowReader r(row, "登录签到", index);
    checkdays = r.Int("check_in_days");
    rewarddiamond = r.Int("reward_diamond");
}

}  // namespace CompoundInterface
