/*
 * Holds the process-wide unpack limits behind one mutex; readers get a copy, so a later Set
 * doesn't change limits already fetched.
 */
#include "frame/compress/UnZipLimits.h"

#include <mutex>

namespace Zt::Util {

namespace {

std::mutex& limitsMutex() {
    static std::mutex m;
    return m;
}
UnZipLimits& limitsSlot() {
    static UnZipLimits l;
    return l;
}

}  // namespace

UnZipLimits UnZipLimits::Current() {
    std::lock_guard lock(limitsMutex());
    return limitsSlot();
}

void UnZipLimits::Set(UnZipLimits limits) {
    std::lock_guard lock(limitsMutex());
    limitsSlot() = limits;
}

}  // namespace Zt::Util
