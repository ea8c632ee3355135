// Local stand-in for the framework's ZtException until the framework core provides it; replace the uses with
// ZtException then.
#pragma once

#include "engine/Object.h"

class ZtExceptionStandIn : public engine::Exception {
public:
    using engine::Exception::Exception;
};
