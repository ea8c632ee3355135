/*
 * Turns the wallet's outcome into a yes or no for panels: Pays moves the money, CanPay just asks.
 */
#include "merge/MergeUi.h"

#include <string>

#include "merge/MergeWallet.h"

namespace merge::ui {

bool Pays(const merge::Money& price, const merge::Money& gain, const std::string& reason) {
    return merge::MergeWallet::Buy(price, gain, reason) == economy::Outcome::Done;
}

bool CanPay(const merge::Money& price) {
    return merge::MergeWallet::Check(price) == economy::Outcome::Done;
}

}  // namespace merge::ui
