// A data component without behaviour; its value is set in the scenes.
#pragma once

#include "engine/Component.h"

class Data : public engine::Component {
  public:
    int spacecount = 0;
};
