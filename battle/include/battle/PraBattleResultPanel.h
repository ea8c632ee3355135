// The panel that pays a battle match's coins: the coin result with its count-up and the ad that pays the sum
// a second time.
#pragma once

#include <functional>

#include "battle/BattleCoins.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/animation/AnimationEvent.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace screens {
class FlyIconAnim;
class KpGameView;
}  // namespace screens

class PraBattleResultPanel : public engine::Component, public engine::AnimationEventReceiver {
  public:
    engine::Text *killCoins = nullptr, *headShotCoins = nullptr, *hpCoins = nullptr, *levelCoins = nullptr,
                 *totalCoins = nullptr, *currLevel = nullptr, *coins = nullptr;
    engine::Animation* mAnimation = nullptr;
    engine::GameObject *go_Win = nullptr, *go_fail = nullptr, *goBtnSuccess = nullptr, *goBtnFail = nullptr;
    engine::Button *btn_next = nullptr, *btn_replay = nullptr, *btn_next_fail = nullptr,
                   *btnNextNoAD = nullptr;
    engine::Button* btn_AD = nullptr;
    engine::Image* mImgAd = nullptr;
    engine::GameObject *goHasAd = nullptr, *goNoAd = nullptr, *goLoading = nullptr, *goPlay = nullptr;
    // The celebration particles and their two copies, one on each side of the win.
    engine::Ref<engine::GameObject> goFx, go_fx_left, go_fx_right;
    // A gold stage's coin picture: its clip's player, the image and its large sprite.
    engine::Ref<engine::Animation> aniDouble;
    engine::Ref<engine::Image> coinImg;
    engine::Ref<engine::Sprite> coinBig;
    // The coins that fly onto the coin label when the ad pays the sum again.
    engine::Ref<screens::FlyIconAnim> flyIconCtrl;
    screens::KpGameView* csView = nullptr;
    int sumCoins = 0;
    bool IsDouble = false;
    BattleCoins amounts;
    // Times the no-ad tip was asked for.
    int noAdTips = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void showWinOrLose(const Zt::Data::PlayerShootParam& result);
    void OnClickAd();
    void OnReceiveReward();
    void DoDigitalGrowth(engine::Text* label, int from, int to, std::function<void()> finished);
    void OnComplete();
    void OnPlay();
    void EnterMainPanel();
    void PlaySettleFx();
    // The panel clips' sound event: the sound of that number.
    void AniEventEnter(int sound);
    PraBattleResultPanel();

  private:
    void ShowCoins();
    engine::Tween lTDescr;
    engine::Connections listeners_;
};
