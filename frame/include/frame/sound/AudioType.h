// The merge mode's sounds; each clip is "Audio/" + the member's name.
#pragma once

#include <string>

enum class AudioType {
    Click = 0,
    Compose = 1,
    Drop = 2,
    Medal = 3,
    Rotate = 4,
    Sell = 5,
    StoreBuy = 6,
    BuyFail = 7,
    Box = 8
};

inline std::string AudioTypeName(AudioType t) {
    static const char* names[] = {"Click", "Compose",  "Drop",    "Medal", "Rotate",
                                  "Sell",  "StoreBuy", "BuyFail", "Box"};
    int i = static_cast<int>(t);
    return i >= 0 && i < 9 ? names[i] : std::to_string(i);
}
