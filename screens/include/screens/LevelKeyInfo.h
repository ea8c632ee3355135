#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"

namespace screens {

// The key bar: the keys owned, and a key dropped by a hit target flying from the hit point onto the next
// free slot.
class LevelKeyInfo : public engine::Component {
  public:
    static inline const std::string KeyPath = "UnPack/Key";
    std::vector<engine::Ref<engine::Transform>> mList;
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Camera> mCamera;
    float width = 1080, height = 1920;
    int index = 0;
    // Where the bar sits, for the transcript: the level map's or the match's.
    std::string place = "level map";

    void Start() override;
    // The slots of the keys already owned are shown.
    void ShowOwned();
    void OnFallKey(engine::Vector3 hitPosition);

  private:
    void Fly(engine::Vector3 hitPosition);
};

}  // namespace screens
