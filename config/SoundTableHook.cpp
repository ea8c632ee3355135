#include "config/SoundTableHook.h"

#include "config/DataCore.h"
#include "frame/sound/SoundHooks.h"

namespace Zt::Data {

void SoundTableHook::Install(std::shared_ptr<SoundProxy> proxy) {
    Sound::SoundHooks::SetSoundTable([proxy](int number) -> std::optional<Sound::SoundRecord> {
        if (!proxy) return std::nullopt;
        auto rec = proxy->get(number);
        if (!rec) return std::nullopt;
        return Sound::SoundRecord{rec->name.value_or(""), rec->vol};
    });
}

void SoundTableHook::InstallFrom(const DataCore& core) {
    if (auto proxy = core.getConfigProxy<SoundProxy>(DataSource::FromLocal)) Install(std::move(proxy));
}

}  // namespace Zt::Data
