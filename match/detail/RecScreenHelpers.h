// What the replay screen's parts share: their objects made from the loader's blueprints.
#pragma once

#include <string>

#include "config/loader/ResLoaderMgr.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace rec_screen::detail {
// No cache, engine resources.
constexpr int kNoCacheResources = 5;

inline engine::GameObject* Make(const std::string& path, engine::Transform* parent) {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    auto* bp = loader ? dynamic_cast<engine::Blueprint*>(loader->Load(path, "", kNoCacheResources)) : nullptr;
    if (!bp) {
        engine::Debug::LogError("Rec: no blueprint " + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(bp);
    if (go && parent) go->transform().SetParent(parent, false);
    return go;
}
}  // namespace rec_screen::detail
