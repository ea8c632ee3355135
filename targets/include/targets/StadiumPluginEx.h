/*
 * Turns off only the wind reaction; light and shadow stay BaseField's logged zeros.
 */
#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class StadiumPluginEx : public BaseField {
  public:
    void windTakeEffect(engine::Vector3) override {}
};
