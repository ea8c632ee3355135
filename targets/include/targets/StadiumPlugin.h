#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "targets/BaseField.h"
#include "targets/FlagCloth.h"

class StadiumPlugin : public BaseField {
  public:
    std::vector<engine::Ref<FlagCloth>> Horizontal_Flag, Vertial_Flag;
    // The flag force of one wind component: 0.1 gives 1.5 and 2 gives 10, odd in the sign.
    static float FlagForce(float w);
    void windTakeEffect(engine::Vector3 wind) override;
};
