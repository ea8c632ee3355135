#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "targets/AnimationPlayer.h"

class TargetShapeData {
  public:
    engine::Ref<engine::Transform> center;
    engine::Ref<engine::GameObject> HitDeathNode;
    engine::Ref<engine::GameObject> EventNodeName;
    engine::Ref<AnimationPlayer> aniPlayer;
};

// The component on a target blueprint's root that names its centre, animation nodes and score group.
class TargetData : public engine::Component {
  public:
    TargetShapeData shape;
    int TargetScoreAreaGroupID = 1;
    // The record of the target-effect table that fills the target's effect and sound pools; 0 for none.
    int TargetEffectID = 0;
};
