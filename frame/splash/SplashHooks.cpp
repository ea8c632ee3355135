/*
 * Keeps one shared set of splash services, which Reset puts back to its defaults.
 */
#include "frame/splash/SplashHooks.h"

namespace SplashHooks {

Services& Get() {
    static Services s;
    return s;
}

void Reset() {
    Get() = Services{};
}

}  // namespace SplashHooks
