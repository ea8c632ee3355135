// The currencies of the design data: the enum generated from GamePredata.proto.
#pragma once

#include "GamePredata.pb.h"
