// The replay screen's start on the "Rec" scene.
#pragma once

#include <string>

#include "engine/Component.h"

// On the "Rec" scene's root: makes the screen from "UnPack/RecRoot" (whose plug registers RecMediator) and
// sends "wready".
class Rec : public engine::Component {
  public:
    static inline const std::string RootPath = "UnPack/RecRoot";
    void Start() override;
};
