// The per-shot score of a target match: ring score, a hit combo, a miss.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class UIShootResult : public engine::Component {
  public:
    engine::Animation* animCtrl = nullptr;
    engine::Text* txt_Result_Common = nullptr;
    engine::Sprite *great = nullptr, *Wonderful = nullptr, *perfect = nullptr;
    engine::Image *achievement = nullptr, *achievementNew = nullptr;
    engine::GameObject *common = nullptr, *combo = nullptr;
    engine::Text *comboCount = nullptr, *comboScore = nullptr, *txt_Miss_Result = nullptr;

    // Seconds of the clip played; 0 and nothing shown for a negative score.
    float ShowRingNum(int num, int countOfHit, bool isMakeAchievement, int weaponType);
    float showMiss();

  private:
    float Play(const std::string& clip);
};
