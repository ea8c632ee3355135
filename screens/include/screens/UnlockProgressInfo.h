#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "screens/UnlockLevelInfo.h"

enum class TreasureBoxAni { BoxIdle = 0, BoxOpen = 1, CoverIdle = 2, CoverOpen = 3 };

// The level-progress bar with its three milestones and its treasure.
class UnlockProgressInfo : public engine::Component {
  public:
    engine::Ref<UnlockLevelInfo> level_1, level_2, level_3;
    engine::Ref<engine::Animation> boxAni, coverAni;
    int level = 0;
    engine::Ref<engine::GameObject> goBox, goCover;
    engine::Ref<engine::Image> gunLock, gunOpen;
    std::vector<engine::Ref<engine::Sprite>> spritLock, spritOpen;

    struct Milestones {
        std::array<int, 3> levels{};
        int fill = 0;
    };
    // Levels up to 20 run in blocks of 10, later ones in blocks of 20; the fill is 7 per level into the
    // block.
    static Milestones MilestonesOf(int level);
    // The picture band of a level: 0 up to 10, 1 to 20, 2 to 40, 3 to 60, 4 beyond.
    static int BandOf(int level);
    int SetButtonInfo(int level);
    void SetImage(int level);
    void SetSprite(int band);
    float PlayAni(TreasureBoxAni type);
    static float OnPlayAnimation(engine::Animation* animation, const std::string& clip);
};
