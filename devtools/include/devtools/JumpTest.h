#pragma once

#include <string>

#include "engine/Component.h"

// Two GUI buttons that switch between the scenes "Empty" and "Basic".
class JumpTest : public engine::Component {
  public:
    std::string cur;
    void Next();  // "next"
    void Pre();   // "pre"
};
