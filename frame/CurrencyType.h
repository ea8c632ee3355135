// The currencies of the design data. The design-data schema owns this enum; once its generated classes
// exist, this header gives way to them (same namespace, names and values).
#pragma once

namespace tarnix::data {

enum CurrencyType : int {
    Coin = 0,
    Dollar = 1,
    Diamond = 2,
    RewardAdView = 3,
};

}  // namespace tarnix::data
