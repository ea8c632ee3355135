#include "frame/sound/ComAudioSettings.h"

namespace {
struct Store {
    ComAudioSettings::Load load;
    ComAudioSettings::Save save;
    ComAudioSettings memory;
};
Store& S() {
    static Store s;
    return s;
}
}  // namespace

void ComAudioSettings::SetStore(Load load, Save save) {
    S().load = std::move(load);
    S().save = std::move(save);
}
ComAudioSettings ComAudioSettings::Get() {
    return S().load ? S().load() : S().memory;
}
void ComAudioSettings::Put(const ComAudioSettings& s) {
    if (S().save)
        S().save(s);
    else
        S().memory = s;
}
void ComAudioSettings::Reset() {
    S() = Store{};
}
