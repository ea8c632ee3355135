#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class OutFactoryPlugin : public BaseField {
  public:
    bool Daylight = false;
    engine::Vector3 Default_Main_Light() const override { return {0.4f, -0.7f, 0.4f}; }
    /* Daylight is read on every call, so a change shows at the next shadowColor(): alpha 0.67 when
       set, else 0.42. */
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, Daylight ? 0.67f : 0.42f}; }
};
