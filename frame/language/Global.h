// Text lookup of the boot object's class: the design-data text of an id in the device's language. The boot
// object's class takes this over when it lands in the frame.
#pragma once

#include <cstdint>
#include <string>

class Global {
public:
    // The column of the current system language as stored (no right-to-left fixing, no fallback for an empty
    // column). An id of 0 or less, or one without a row, logs an error and gives the empty text.
    static std::string GetLanguage(int32_t id);
};
