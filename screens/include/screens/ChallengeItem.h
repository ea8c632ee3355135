#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/LevelCards.h"
#include "screens/EnterViewPanel.h"

namespace economy {
class CurrencyAniCtrl;
}

namespace screens {

// A card of the level map: opens its level's entry card, or first a gift or rating prompt at the levels
// that have one.
class ChallengeItem : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    static inline const std::string GiftPanelPath = "UnPack/GiveGiftsPanel";
    // A gift of the first rating level is given once; this preference says it was.
    static inline const std::string GiftTakenKey = "AlreadyReceived";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> commonGroup, timeGroup, crownGroup;
    engine::Ref<engine::Text> commonText, timeText, crownText, openText;
    engine::Ref<engine::Image> commonBg, timeBg, medal, levelType, crownBadge, highlight;
    engine::Ref<engine::Sprite> btn_Pass, btn_curr, btn_later, btn_Pass_time, btn_curr_time, btn_later_time;
    engine::Ref<engine::Sprite> copper, silver, gold;
    engine::Ref<engine::Sprite> weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black,
        weapon_time, weapon_time_black;
    engine::Ref<engine::Sprite> riflt_crown, shotGun_crown;
    engine::Ref<engine::Animation> ani;

    int id = 0;
    EnterViewPanel::Record challengeCfg;
    EnterViewPanel::Action itemworker;

    void Start() override;
    void ConfigureCellData(const EnterViewPanel::Record& challengeData,
                           economy::CurrencyAniCtrl* currencyAni);
    void SetLevelType(const EnterViewPanel::Record& challengeData, int maxLevel);
    void OnClick();
    void OnLevelEnter();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // What the last fill chose: its status and look (the sprites by name, as a card with no sprites set
    // still shows them in the transcript).
    CardStatus status() const { return status_; }
    const CardLook& look() const { return look_; }

  private:
    engine::Sprite* SpriteNamed(const std::string& name) const;
    void Play(const std::string& clip);
    // The economy's gift panel, which leads on to this card's level; without it the card goes there at once.
    void OpenGift(bool weapon, int weaponId, bool pureFree);
    CardStatus status_ = CardStatus::Locked;
    CardLook look_;
    bool listening_ = false;
    engine::Connections listeners_;  // the button's listener, gone with the card
};

}  // namespace screens
