// The present before a level: a weapon (owned and made the weapon in use in one transaction, then the level
// entry or the rating prompt) or the currency gift (paid by the settlement view it opens).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

class GivingWeaponsPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/GiveGiftsPanel";
    static inline const std::string EnterClip = "GiveGiftsPanelAni";

    struct Gift {
        int32_t dollars = 0, diamonds = 0;
    };
    // The currency gift: 1000 dollars, and 20 diamonds only while the backpack feature is off.
    static Gift GiftAmounts();

    engine::Ref<engine::Text> mText, rewardText;
    engine::Ref<engine::Button> btn;
    // The level row, the gift box and the weapon pictures; the present view and the currency settlement.
    engine::Ref<engine::GameObject> currlevel, img_box, img_weapon, go_panel, settle;
    engine::Ref<engine::Image> gun;
    engine::Ref<engine::Sprite> weapon_16, weapon_2;
    engine::Ref<engine::Animation> ani;

    int32_t weaponID = 0;
    // The pressed level card's own level entry, run after the present; empty when none.
    std::function<void()> item;
    int level = 0;
    bool isWeapon = true;
    bool isPureFree = false;
    std::string rewardName;
    std::string gunPicture;  // "weapon_2" or "weapon_16"
    bool settleShown = false;

    // The level-entry view of a level (opened 0.8 s later) and the rating prompt that leads on to the card or
    // the level.
    std::function<void(int level)> openLevelEntry = DefaultLevelEntry;
    std::function<void(std::function<void()> item, int level)> openRatingPrompt = DefaultRatingPrompt;

    void Awake() override;
    void Start() override;
    void OnGiveWeapon(int32_t id, bool isFree);
    void OnGiveCurrency();
    static bool UseWeapon(int32_t id);
    void OnClickWeapon();
    // The weapon tap on an iOS device: the weapon given, then straight into the level, no rating prompt.
    void OnClickOnIOS();
    void OnClickGift();
    void OnChoise(int levelId);

  private:
    static void DefaultLevelEntry(int level);
    static void DefaultRatingPrompt(std::function<void()> item, int level);
    bool answered_ = false;
    engine::Connections listeners_;  // the button's listener, gone with the panel
};

}  // namespace economy
