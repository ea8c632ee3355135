/*
 * Runs one item of the reward track. Init fixes the item's type and shows the matching look, State
 * switches that look between its unfinished and finished form, and Play starts the type's
 * animation. Init must come first, because the other two choose by ItemType.
 */
#include "match/BattleResultItem.h"

#include <algorithm>
#include <memory>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProSoundCfg.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "detail/ResultPanelHelpers.h"
#include "economy/GivingWeaponsPanel.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "economy/RewardItemData.h"
#include "economy/SuggestToBuyInfo.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/UIManager.h"
#include "screens/WeaponUnlockInfo3D.h"
#include "services/AdManager.h"

using namespace results::detail;

// --- the reward track

engine::GameObject* BattleResultItem::Look() const {
    // Types other than Box and Key fall back to Coin. The pointer can be null, which State checks.
    switch (ItemType) {
        case SettleRewardType::Box:
            return Box.get();
        case SettleRewardType::Key:
            return Key.get();
        default:
            return Coin.get();
    }
}

void BattleResultItem::Init(int index, SettleRewardType type) {
    Index = index;
    ItemType = type;
    Shown(Box, type == SettleRewardType::Box);
    Shown(Key, type == SettleRewardType::Key);
    Shown(Coin, type == SettleRewardType::Coin);
}

void BattleResultItem::State(bool isComplete) {
    // Recorded before the null check, so complete is right even when the item has no look to
    // change.
    complete = isComplete;
    engine::GameObject* look = Look();
    if (!look) return;
    auto& t = look->transform();
    // Child 0 is the unfinished form and child 1 the finished one, by position: reordering the
    // children swaps them. With a single child, completion just hides it.
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(!isComplete);
    if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(isComplete);
}

void BattleResultItem::Play() {
    // Counts calls, whether or not the type has a clip.
    ++played;
    switch (ItemType) {
        case SettleRewardType::Box:
            // Box is the one type that also asks for a sound here.
            Sound("SE_OPEN_BOX");
            PlayClip(Anim, "BoxItemAni");
            break;
        case SettleRewardType::Coin:
            PlayClip(Anim, "CoinItemAin");
            break;
        case SettleRewardType::Key:
            PlayClip(Anim, "KeyItemAni");
            break;
    }
}

ENGINE_COMPONENT_TYPES(BattleResultItem) {
    using engine::ComponentTypes;
    ComponentTypes::Define<BattleResultItem>("BattleResultItem")
        .Base<engine::Component>()
        .Field("Box", &BattleResultItem::Box)
        .Field("Key", &BattleResultItem::Key)
        .Field("Coin", &BattleResultItem::Coin)
        .Field("Anim", &BattleResultItem::Anim);
}
