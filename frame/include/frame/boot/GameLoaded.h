#pragma once

#include <string>

#include "engine/Component.h"

// Loads the main scene's root at once, instantiates it and sends "ready".
class GameLoaded : public engine::Component {
  public:
    static inline const std::string RootPath = "UnPack/GameRootNew";
    void Awake() override;
};
