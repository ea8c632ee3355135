/*
 * Holds the sign-in reward rows in sheet order; an empty page gives an empty list.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/SheetPage.h"
#include "merge/SignInData.h"

namespace CompoundInterface {

class SignInPool : public engine::Object {
  public:
    std::vector<SignInData> signInDatas;
    explicit SignInPool(const SheetPage& p) : signInDatas(ReadRows<SignInData>(p)) {}
};

}  // namespace CompoundInterface
