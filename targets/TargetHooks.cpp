/*
 * Supplies the outside lookups that targets depend on and answers whether sound effects are muted.
 * The constructor fills the two config row lookups, and Unfilled passes the hooks by name to the
 * check for empty ones.
 */
#include "targets/TargetHooks.h"

#include "config/DataCore.h"
#include "config/TargetAnimMissingProxy.h"
#include "config/TargetMissingProxy.h"
#include "frame/sound/MuteType.h"
#include "game/HookCheck.h"

TargetHooks::TargetHooks()
    : missingRow([](const std::string& key) -> std::shared_ptr<Zt::Data::Target_Missing_Config> {
          // The proxy is fetched on each call, not at construction, so the hooks may be built
          // before the config. Without a proxy the row is null.
          auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetMissingProxy>();
          return proxy ? proxy->get(key) : nullptr;
      }),
      missingAnimRow([](const std::string& asset) -> std::shared_ptr<Zt::Data::Missing_Anim_Config> {
          auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetAnimMissingProxy>();
          return proxy ? proxy->get(asset) : nullptr;
      }) {}

bool TargetHooks::EffectsMuted() const {
    // Without a muteType hook, effects count as audible.
    if (!muteType) return false;
    const int bits = static_cast<int>(Zt::Sound::ToMuteType(muteType()));
    return Zt::Sound::MuteTypeCls::check(bits, static_cast<int>(Zt::Sound::MuteType::SoundEff));
}

void TargetHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "targets.muteType", muteType);
    game::Need(out, "targets.dropKey", dropKey);
    game::Need(out, "targets.missingRow", missingRow);
    game::Need(out, "targets.missingAnimRow", missingAnimRow);
}
