// Reading the settings boxes' mute mask.
#pragma once

#include "data/PlayerProxy.h"

namespace screens::MuteMask {

inline bool Has(Zt::Data::MuteType mask, Zt::Data::MuteType flag) {
    int m = static_cast<int>(mask);
    if (m < 0 || m > 3) m = 0;  // not a defined mask: nothing muted
    return (m & static_cast<int>(flag)) != 0;
}

}  // namespace screens::MuteMask
