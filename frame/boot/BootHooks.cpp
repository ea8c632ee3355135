/*
 * Calls the resource hook and logs an error when it is absent or reports failure.
 */
#include "frame/boot/BootHooks.h"

#include "engine/Debug.h"

void BootHooks::ShowResource(const std::string& path) const {
    if (!instantiateResource || !instantiateResource(path))
        engine::Debug::LogError("Can't show the resource " + path);
}
