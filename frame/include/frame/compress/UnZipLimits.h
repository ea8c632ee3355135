#pragma once

#include <cstdint>

namespace Zt::Util {

// What one unpack may produce, so that a hostile or broken archive can't fill the storage. The defaults lie
// far above the shipped data.
struct UnZipLimits {
    std::uint64_t maxTotalBytes = 512ull << 20;  // all entries together
    std::uint64_t maxEntryBytes = 128ull << 20;  // one entry
    // Unpacked bytes per packed byte of one entry, judged once the entry has grown past ratioFloorBytes.
    double maxRatio = 100.0;
    std::uint64_t ratioFloorBytes = 1ull << 20;

    // The limits in force; the defaults until Set.
    static UnZipLimits Current();
    static void Set(UnZipLimits limits);
};

}  // namespace Zt::Util
