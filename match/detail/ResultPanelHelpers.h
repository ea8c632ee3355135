// What the result panels and their rules share: the played level, its records, sounds and clips.
#pragma once

#include <memory>
#include <string>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/records/ProChallengeData.h"
#include "data/DataService.h"
#include "data/PlayerProxy.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "services/AdManager.h"

namespace results::detail {
// Fetched anew on each call and possibly null, so PlayedLevel and HighestLevel test it and fall
// back to 0 and 1.
inline std::shared_ptr<Zt::Data::PlayerProxy> Proxy() {
    return Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
}
inline int PlayedLevel() {
    auto p = Proxy();
    return p ? p->param().choosenFieldID : 0;
}
inline int HighestLevel() {
    auto p = Proxy();
    return p ? p->maxlevel() : 1;
}
// A level without an entry and a level whose entry is empty both give null, which TimedLevel then
// reads as not timed.
inline std::shared_ptr<Zt::Protobuf::ProChallengeData> Challenge(int level) {
    auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(level);
    return found && *found ? *found : nullptr;
}
inline bool TimedLevel(int level) {
    auto c = Challenge(level);
    return c && c->ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time;
}
// The row shares the design data's ownership, so it stays valid while it is read.
inline std::shared_ptr<const tarnix::data::Level> DesignLevel(int level) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(level);
    if (it == levels.end()) return nullptr;
    // The aliasing constructor points at the row inside the map but holds the reference count of
    // `design`, so no Level is copied.
    return {design, &it->second};
}
inline void Sound(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}
using game::ui::Shown;
inline void Shown(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
// The order matters: the instance is only asked for an ad once the manager reports that it is
// initialized.
inline bool AdLoaded() {
    return tarnix::AdManager::IsInitialized() && tarnix::AdManager::Instance()->HasLoadedRewardedAd();
}
inline float ParachuteDraw() {
    return GameRandom::Get().Range(1.0f, 10.01f);
}
// Plays a clip at a speed; a panel without the clip plays nothing and waits 0.
inline float PlayClip(const engine::Ref<engine::Animation>& a, const std::string& clip, float speed = 1) {
    if (!a || !a->GetState(clip)) return 0;
    a->Play(clip);
    if (auto* s = a->GetState(clip)) s->setSpeed(speed);
    // The length is the clip's own, not divided by `speed`: a 2 second clip played at speed 2
    // still returns 2.
    return a->GetClip(clip)->length();
}
// Every value other than Win reads as "lose".
inline const char* Outcome(const Zt::Data::PlayerShootParam& p) {
    return p.winLose == Zt::Data::WinOrLose::Win ? "win" : "lose";
}
// Entries of the same currency add up and other currencies are left out: 30 dollars, 20 dollars
// and 5 diamonds end as "won 50 dollars 5 diamonds". The medal is written as the number of its
// enum value.
inline std::string Summary(const Zt::Data::PlayerShootParam& p) {
    int dollars = 0, diamonds = 0;
    for (const auto& c : p.getCurrencies) {
        if (c.type() == tarnix::data::Dollar) dollars += c.value();
        if (c.type() == tarnix::data::Diamond) diamonds += c.value();
    }
    return std::string(Outcome(p)) + ", score " + std::to_string(p.score) + ", medal " +
           std::to_string(static_cast<int>(p.phase)) + ", won " + std::to_string(dollars) + " dollars " +
           std::to_string(diamonds) + " diamonds";
}

}  // namespace results::detail
