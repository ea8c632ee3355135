#include "frame/boot/BootHooks.h"

#include "engine/Debug.h"

namespace {
BootHooks& slot() {
    static BootHooks h;
    return h;
}
}  // namespace

BootHooks& BootHooks::Get() {
    return slot();
}
void BootHooks::Reset() {
    slot() = BootHooks{};
}

void BootHooks::ShowResource(const std::string& path) const {
    if (!instantiateResource || !instantiateResource(path))
        engine::Debug::LogError("Can't show the resource " + path);
}
