// The level entry card: names the stage, marks a timed level, offers the trial lottery by an ad, and runs
// the caller's level-entry action only when there is stamina.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/records/ProChallengeData.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {
class RandomDrawManager;
}
namespace engine {
class Animation;
}

namespace screens {

class EnterViewPanel : public engine::Component {
  public:
    static inline const std::string BlueprintPath = "UnPack/LeveLEnterInfo";
    static inline const std::string StaminaPath = "UnPack/PhysicalVauleCountDownNew";
    static inline const std::string TipPurchasePath = "UnPack/TipPurchase";
    static constexpr int getAwardLevel = 13;
    static constexpr float AdWatchdog = 5.0f;
    static constexpr float AdLoadTimeout = 3.0f;
    static inline const std::string EnterClip = "EnterLevelAni_1";
    static inline const std::string CloseClip = "EnterLeveLdisappearAni";
    // One turn of the light ring.
    static constexpr float LightTurnSeconds = 5.0f;

    using Record = std::shared_ptr<const Zt::Protobuf::ProChallengeData>;
    using Action = std::function<void(const Record&)>;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnAD;
    engine::Ref<engine::Text> StageNum;
    engine::Ref<engine::Image> horizontalStripe;
    engine::Ref<engine::Sprite> horizontalStripeRed;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> play;
    engine::Ref<engine::Image> unlockTip;
    engine::Ref<engine::Sprite> lvTip_Cn, lvTip_En;
    // The kind of weapon the level wants.
    engine::Ref<engine::Image> weaponType;
    engine::Ref<engine::Sprite> commonWeapon, sprayer;
    engine::Ref<engine::Transform> lightCircul;
    engine::Ref<engine::Animation> mainAni;
    // The trial lottery's display, when the card carries one.
    engine::Ref<economy::RandomDrawManager> randomManager;

    bool isHasTrial = false;

    // Makes a card from its blueprint; null (and logged) when the blueprint is missing.
    static EnterViewPanel* Open(const Record& record, Action action);
    // The action every target-level card of the main screen gets: start the level unless one is starting.
    static Action TargetLevelAction();
    // The trial prize the lottery stored for a level ("<level>REWARD"), 0 when none.
    static int StoredTrialReward(int level);

    void Start() override;
    void showEnterView(const Record& record, Action action);
    void OnClickEnter();
    void OnEnterLevel();
    void CloseSelf();
    void OnClickAd();
    void TipOfNoEnoughCoin();

    const Record& challenge() const { return _challenge; }
    // How many trial ads this card asked for (tests).
    int adRequests() const { return adRequests_; }

  private:
    void EnterAniPlay(int level);
    void ShowWeaponKind(int level);
    void OnAdResult(bool success);
    // Spins the card's lottery; the prize screen it ends on enters the level.
    void StartLottery();
    Record _challenge;
    Action _loadScene;
    engine::Ref<engine::GameObject> NoEnoughCoin;
    bool closing_ = false;
    int adRequests_ = 0;

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
