// A scene component that belongs to the frame's entities.
#pragma once

#include "engine/Component.h"

namespace Zt::Entity {

enum class EntityType { Entity_UI = 1, Entity_MediatorPlug = 2, Entity_Base = 3 };

class Entity : public engine::Component {
  public:
    EntityType getEntityType() const { return mEntityType; }
    int UniqueID() const { return UniqueId; }
    void setUniqueID(int id) { UniqueId = id; }

  protected:
    EntityType mEntityType = EntityType::Entity_Base;
    int UniqueId = 0;
};

}  // namespace Zt::Entity
