// The bow (or gun body) model under the player's rig, its loader with or without a skin texture, and a model
// spinning on a display stand.
#pragma once

#include <limits>

#include "config/loader/EquipLoader.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Texture.h"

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

class BowLoader : public Zt::Loader::EquipLoader {
  public:
    // Nothing, and no callback, without a model path.
    void loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) override;
    // Null without a model path; a failure is reported with the path and the first asset name.
    engine::GameObject* loadSync(engine::Transform* root) override;
    // The text a failed synchronous load reports.
    std::string LoadErrorText() const;
};

class RotateBow : public engine::Component {
  public:
    float speed = 30;
    void Update() override;
};
