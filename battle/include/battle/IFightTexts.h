#pragma once

class TargetObject;
class ShootResult;
class ShootData;

// The match's floating damage texts; a component under the match view.
class IFightTexts {
  public:
    virtual ~IFightTexts() = default;
    virtual void CreatFloatText(ShootResult* result, ShootData* data, TargetObject* target) = 0;
};
