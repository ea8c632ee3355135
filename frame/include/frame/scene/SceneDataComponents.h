// Data components without behaviour; their values are set in the scenes.
#pragma once

#include "engine/Component.h"

class Data : public engine::Component {
  public:
    int spacecount = 0;
};

class Producable : public engine::Component {
  public:
    int id = 0;
    float profitPerSecond = 0.0f;
};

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

class HostDistance : public engine::Component {};

// Maps the pieces of a shattered mesh onto texture space; the shattering code has the mappers.
class UvMapper : public engine::Component {
  public:
    virtual void Map() = 0;
};

// The base of message parameters.
class BClone {
  public:
    virtual ~BClone() = default;
};
