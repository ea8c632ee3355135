#include "config/SoundTableHook.h"

#include "config/DataCore.h"

namespace Zt::Data {

namespace {
std::optional<Sound::SoundRecord> Lookup(const SoundProxy* proxy, int number) {
    if (!proxy) return std::nullopt;
    auto rec = proxy->get(number);
    if (!rec) return std::nullopt;
    return Sound::SoundRecord{rec->name.value_or(""), rec->vol};
}
}  // namespace

Sound::SoundHooks::SoundTable SoundTableHook::TableOf(std::shared_ptr<SoundProxy> proxy) {
    return [proxy](int number) { return Lookup(proxy.get(), number); };
}

std::optional<Sound::SoundRecord> SoundTableHook::Find(const DataCore& core, int number) {
    // The worker thread fills the tables until they are ready: a sound asked for before finds none.
    if (!core.DataReady()) return std::nullopt;
    return Lookup(core.getConfigProxy<SoundProxy>(DataSource::FromLocal).get(), number);
}

}  // namespace Zt::Data
