// A data component without behaviour; its values are set in the scenes.
#pragma once

#include "engine/Component.h"

class Producable : public engine::Component {
  public:
    int id = 0;
    float profitPerSecond = 0.0f;
};
