// A challenge record together with the recorded sample it belongs to: the record screen lists one for each
// stored match. The sample's type is the record list's own, which lives above this layer.
#pragma once

#include <utility>

#include "config/records/ProChallengeData.h"

namespace Zt::Protobuf {

template <class Sample>
class ProChallengeDataEx : public ProChallengeData {
  public:
    ProChallengeDataEx(Sample sample, const ProChallengeData& data)
        : ProChallengeData(data), recSample(std::move(sample)) {}

    // Every field of `data`, with the sample beside it.
    static ProChallengeDataEx create(Sample sample, const ProChallengeData& data) {
        return ProChallengeDataEx(std::move(sample), data);
    }

    Sample recSample;
};

}  // namespace Zt::Protobuf
