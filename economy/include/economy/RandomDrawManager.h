// The lottery widget of a level card: fills the reel of seven pictures from the draw, plays the intro, the
// locked tip and the spin with its sounds, and ends the spin by storing the prize, raising the lottery number
// and showing the prize screen. A card closed during the spin stores nothing.
#pragma once

#include <string>
#include <vector>

#include "economy/LotteryDraw.h"
#include "economy/RandomRewardExhibition.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

class RandomDrawManager : public engine::Component {
  public:
    static inline const std::string path = "Weapon/RandomDrawWeaponIcon/";
    static inline const std::string diagram = "Weapon/WeaponDiagram/";
    static inline const std::string RotateClip = "RandomRotateAni";
    static inline const std::string StopClip = "RandomAnimation";
    static inline const std::string UnlockClip = "RandomUnlockAni";
    static inline const std::string HandClip = "RewardHandAni";
    static inline const std::string TipClip = "RandomLevelUnlock";
    static inline const std::string CueWordsCn = "看视频摇奖";
    // Seconds of the reel's stop animation when the widget has no "RandomAnimation" clip.
    static inline float stopClipLength = 1.0f;

    // The reel's images, seven in use.
    std::vector<engine::Ref<engine::Image>> imgList;
    engine::Ref<engine::Transform> lightCircul;
    engine::Ref<engine::Animation> randomAni, ani;
    engine::Ref<engine::GameObject> rewardDisplay;
    engine::Ref<engine::Image> rewardImg, buffImg, currency;
    engine::Ref<engine::GameObject> go_Hand, adTip, adTip_CN, adTip_EN;
    engine::Ref<engine::Text> cueWords;
    engine::Ref<engine::Button> btn_AD;

    LotteryDraw draw;
    // The reel's pictures by resource name, in reel order.
    std::vector<std::string> mSprits;
    std::string prizePicture;  // the big picture of the prize (weapon or multiplier image)
    bool prizeIsBuff = false;
    bool spinning = false;
    bool rewardDisplayShown = false;
    bool selfShown = true;
    engine::Ref<RandomRewardExhibition> randomExhibition;

    static std::string ReelName(int id);
    // The seven reel ids for a display item and a prize; the prize sits at index 3.
    static std::vector<int> ReelOrder(int display, int prize);
    static engine::Sprite* LoadSprite(const std::string& name, const std::string& folder);

    void SetExhibitionInfo(int levelId);
    void SetItemSortOrder();
    void PlayEnterAni(int level, int getAwardLevel);
    void PlayTipAni();
    void PlayRandomAni();
    void OnHaveBeenRewarded(LotteryResults result, int rewardID);
    void PlaySound(const std::string& sound, bool loop = false);
    void StopSound(const std::string& sound);
    void OnDestroy() override;

  private:
    void ShowPrize(engine::Ref<engine::Image>& weaponImage, engine::Ref<engine::Image>& buffImage, int id);
    engine::RoutineHandle step_;
    engine::RoutineHandle handStep_;
};

}  // namespace economy
