// What the crown indicator and the crown result share of their panels' work.
#pragma once

#include <memory>
#include <string>

#include "GamePredata.pb.h"
#include "data/DataService.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

namespace crown::detail {
// The row shares the design data's ownership, so it stays valid while it is read.
inline std::shared_ptr<const tarnix::data::Level> LevelRecord(int id) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(id);
    if (it == levels.end()) return nullptr;
    return {design, &it->second};
}
inline float PlayClip(engine::Animation* a, const std::string& name, float speed = 1) {
    if (!a || !a->GetState(name)) return 0;
    a->Play(name);
    a->GetState(name)->setSpeed(speed);
    return a->GetClip(name)->length();
}
inline void Shown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace crown::detail
