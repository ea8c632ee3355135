// One row of the aim parameters (JSON).
#pragma once

#include <nlohmann/json.hpp>

#include "config/UniqueBaseData.h"

namespace Zt::Data {

// Holds one row of aiming numbers as plain fields that start at zero, with ID serving as the row's
// key through getKey. The JSON macro below the class fills and writes the fields by name, so a new
// field must be added to its list too, or it is neither read nor written.
class AimConfigData : public UniqueBaseData<int> {
  public:
    int ID = 0;
    float xRotValue = 0, yRotValue = 0, pullMulX = 0, pullMulY = 0, touchTimeMul = 0;
    float smoothDampAngleVelX = 0, smoothDampAngleXSmoothTime = 0, smoothDampAngleVelY = 0,
          smoothDampAngleYSmoothTime = 0;
    float fatigueStepCheckIntervalTime = 0, fatigueApplyIntervalTime = 0;
    float fatigueStepTime1 = 0, fatigueStepTime2 = 0, fatigueStepTime3 = 0;
    float fatigueStep0ValueMin = 0, fatigueStep0ValueMax = 0, fatigueStep1ValueMin = 0,
          fatigueStep1ValueMax = 0;
    float fatigueStep2ValueMin = 0, fatigueStep2ValueMax = 0, fatigueStep3ValueMin = 0,
          fatigueStep3ValueMax = 0;
    float ctrl1RotXMin = 0, ctrl1RotXMax = 0, ctrl1RotYMin = 0, ctrl1RotYMax = 0;
    float MaxRadio = 0, MinRadio = 0, Clamp = 0;
    float Auto_Aim_Factor = 0, Auto_Aim_Distance = 0, Auto_Smooth_Factor = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    int getKey() const override { return ID; }
};

// Keys must match the field names exactly, including case. A key left out takes its value from a
// default-constructed row, so {"ID": 3, "x1": 0.5} gives key 3, x1 0.5 and zero elsewhere, while a
// row without ID gets key 0. Text where a number belongs throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    AimConfigData, ID, xRotValue, yRotValue, pullMulX, pullMulY, touchTimeMul, smoothDampAngleVelX,
    smoothDampAngleXSmoothTime, smoothDampAngleVelY, smoothDampAngleYSmoothTime, fatigueStepCheckIntervalTime,
    fatigueApplyIntervalTime, fatigueStepTime1, fatigueStepTime2, fatigueStepTime3, fatigueStep0ValueMin,
    fatigueStep0ValueMax, fatigueStep1ValueMin, fatigueStep1ValueMax, fatigueStep2ValueMin,
    fatigueStep2ValueMax, fatigueStep3ValueMin, fatigueStep3ValueMax, ctrl1RotXMin, ctrl1RotXMax,
    ctrl1RotYMin, ctrl1RotYMax, MaxRadio, MinRadio, Clamp, Auto_Aim_Factor, Auto_Aim_Distance,
    Auto_Smooth_Factor, x1, y1, x2, y2)

}  // namespace Zt::Data
