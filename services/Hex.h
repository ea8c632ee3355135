// Hex digits of a number, shared by the URL encoding and the check token.
#pragma once

#include <cstdio>
#include <string>

namespace Zt::Network {

namespace {
inline std::string Hex(unsigned v, int digits, bool upper) {
    char buf[16];
    std::snprintf(buf, sizeof buf, upper ? "%0*X" : "%0*x", digits, v);
    return buf;
}
}  // namespace

}  // namespace Zt::Network
