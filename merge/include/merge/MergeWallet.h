// The one payment of the merge mode: every coin and diamond change of the board and its screens checks that
// the player can pay, takes the price, grants the gain and saves once. A button's look asks Check with the
// same price that its buy then pays, so the two never disagree.
#pragma once

#include <cstdint>
#include <string>

#include "economy/Purchase.h"

namespace merge {

struct Money {
    double coins = 0;
    int32_t diamonds = 0;
};

class MergeWallet {
  public:
    // Done when both balances reach the price (an exact balance pays), TooPoor otherwise.
    static economy::Outcome Check(const Money& price);
    // Takes the price and adds the gain in one save; nothing changes when the check fails.
    static economy::Outcome Buy(const Money& price, const Money& gain, const std::string& reason);
    // A gain that costs nothing (income, rewards, sales).
    static economy::Outcome Give(const Money& gain, const std::string& reason) {
        return Buy({}, gain, reason);
    }
};

}  // namespace merge
