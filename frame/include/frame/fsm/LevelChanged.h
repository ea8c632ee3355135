#pragma once

#include <string>

namespace Zt::FSM {

// The scene being left and the scene being entered.
struct LevelChanged {
    std::string curLevel;
    std::string targetLevel;
};

}  // namespace Zt::FSM
