// The bow (or gun body) model under the player's rig.
#pragma once

#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/animation/Animation.h"

class ArrowObject;

class Bow : public engine::Component {
  public:
    engine::Ref<engine::Transform> mTransCrossHair;
    engine::Ref<ArrowObject> arrowObj;
    float MAX_DISTANCE = 100;

    engine::Transform* trans_CrossFire() const { return mTransCrossHair.get(); }
    // The legacy clip player on the descendant "anim_node".
    engine::Animation* animNode() const;
    // Infinite for a velocity of about 0.
    static float GetTotalFlightTime(engine::Vector3 start, engine::Vector3 dest, float velocity);
};
