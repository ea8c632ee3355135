// A data component without behaviour; its value is set in the scenes.
#pragma once

#include "engine/Component.h"

// Read by impact effects to pick their look and sound.
enum class MaterialTypeEnum {
    Plaster = 0,
    Metall = 1,
    Folliage = 2,
    Rock = 3,
    Wood = 4,
    Brick = 5,
    Concrete = 6,
    Dirt = 7,
    Glass = 8,
    Water = 9,
};

class MaterialType : public engine::Component {
  public:
    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};
