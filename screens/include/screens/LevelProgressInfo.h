#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace screens {

// The strip of level nodes over the map: the level reached, the next one larger, the ones after it grey,
// the boss, gold and unlimited-firepower stages marked. Filled when it first runs.
class LevelProgressInfo : public engine::Component {
  public:
    // Node i: child 0 the node image with its number text as child 0, child 1 the stage icon.
    std::vector<engine::Ref<engine::Transform>> mTrans;
    engine::Ref<engine::Sprite> bossImg, goldImg, unlimitedFirepowerImg, bgCurSprite;

    void Start() override;
    void Fill();
};

}  // namespace screens
