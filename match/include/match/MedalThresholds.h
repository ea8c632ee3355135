#pragma once

#include "config/records/ProtoObject.h"

// The medal thresholds of a level's `Condition` ("copper#silver#gold"). A part that is missing or not a
// number reads 0, so bad design data gives a level that is passed at once rather than a throw.
struct MedalThresholds {
    int copper = 0, silver = 0, gold = 0;
    static MedalThresholds Parse(const Zt::Protobuf::NullableString& condition);
};
