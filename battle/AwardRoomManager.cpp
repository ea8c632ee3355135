/*
 * Runs the gift at the end of an award room: it shows the offered item, gives it on a press and
 * keeps the list of buff icons at the top. OnReward opens the offer and OnReceiveAward closes it,
 * with mAwardItemData marking whether one is open. The press sends ADD_PLAYER_BUFF at once, while
 * End_AwardRoom follows after two flight times. An unknown item sends End_AwardRoom straight away.
 * ShowBuff works apart from the offer and uses itemIDList to keep each item to one icon.
 */
#include "battle/AwardRoomManager.h"

#include "battle/ItemBuffController.h"
#include "battle/MonsterHits.h"
#include "detail/ItemRows.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenClock.h"
#include "screens/TweenScale.h"
#include "screens/TwinkleController.h"
#include "targets/TargetManager.h"

using battle::detail::Description;
using battle::detail::Item;

// The button's state and its graphic's raycastTarget change together, since a button that is
// merely not interactable still catches touches.
void AwardRoomManager::ShowReceive(bool on) {
    if (!btn) return;
    btn->setInteractable(on);
    if (auto* g = btn->gameObject().GetComponent<engine::Graphic>()) g->raycastTarget = on;
}

void AwardRoomManager::Awake() {
    itemIDList.clear();
    if (!itemBuffBlueprint)
        itemBuffBlueprint = engine::Resources::Load<engine::Blueprint>(kItemBuffBlueprint);
    if (btn) listeners_ += btn->onClick.AddListener([this] { OnReceiveAward(); });
    // The hidden panel still lies over the room: its button takes a touch only while a gift is offered,
    // else it swallows the aims at what stands behind it.
    ShowReceive(false);
}

// Needs both tweens and otherwise plays neither, so the panel is not left half faded or half
// scaled.
void AwardRoomManager::PlayPanelTweens(bool reverse) {
    if (!tweenalpha || !tweenscale) return;
    if (reverse) {
        tweenalpha->PlayReverse();
        tweenscale->PlayReverse();
    } else {
        tweenalpha->Play();
        tweenscale->Play();
    }
}

// Only the first id counts. With an empty list the panel's tweens play, but no offer is opened.
void AwardRoomManager::OnReward(const std::vector<int>& itemIds, int giftMonsterId) {
    PlayPanelTweens(false);
    if (itemIds.empty()) return;
    const auto* item = Item(itemIds.front());
    if (!item) {
        engine::Debug::Log("AwardRoomManager onReward itemId is not exist :" +
                           std::to_string(itemIds.front()));
        // A gift of nothing still ends the room: with nothing to take, its end would never come.
        PlayPanelTweens(true);
        mAwardItemData = nullptr;
        engine::Messenger::Broadcast("End_AwardRoom");
        return;
    }
    // A copy is kept so that the press, which may come much later, does not depend on the table
    // row.
    mOffered = *item;
    mAwardItemData = &mOffered;
    ShowReceive(true);
    if (itemBuff) itemBuff->InitData(item->id(), item->itemicon(), item->level(), false);
    if (buffText) morlen::FixText(*buffText, Description(*item));
    if (MonsterHits::SoundOn()) MonsterHits::PlaySound("npc_gift_" + std::to_string(giftMonsterId));
}

void AwardRoomManager::OnReceiveAward() {
    if (!mAwardItemData) return;
    // Taken by value before the pointer is cleared, as the item still decides the buff and the
    // flight below.
    const tarnix::data::ItemData item = *mAwardItemData;
    mAwardItemData = nullptr;  // taken: a second press gives nothing more
    ShowReceive(false);
    if (TargetManager* mgr = TargetManager::Instance()) mgr->ClearCurRoomMonster();
    engine::Messenger::Broadcast("ADD_PLAYER_BUFF", item.id());
    const bool tweened = tweenalpha && tweenscale;
    // The panel's fade length doubles as the icon's flight time; kFlight replaces it when the
    // tween pair is incomplete. A fade of 0.4 s ends the room 0.8 s after the press.
    const float flight = tweened ? tweenalpha->during : kFlight;
    engine::Ref<AwardRoomManager> self(this);
    if (tweened)
        tarnix::Game::DelayedCall(
            [self] {
                if (self) self->PlayPanelTweens(true);
            },
            flight);
    // The icon flies to the part of the display the item changes: bullets, health, or the buff
    // list for the other kinds. For AddGold there is no target and so no flight, yet the room
    // still ends after the same wait.
    engine::Transform* to = nullptr;
    if (item.itemtype() == tarnix::data::NoWeaponFill) {
        if (infinity) infinity->SetActive(true);
        if (clipCount) clipCount->SetActive(false);
        to = bulletsTrans.get();
    } else if (item.paramtype() == tarnix::data::AddBullet) {
        to = bulletsTrans.get();
    } else if (item.paramtype() == tarnix::data::AddHpValue ||
               item.paramtype() == tarnix::data::AddHpPercent) {
        to = hpTrans.get();
    } else if (item.paramtype() != tarnix::data::AddGold) {
        to = buffList ? &buffList->transform() : nullptr;
    }
    if (to && itemBuff) {
        engine::Ref<ItemBuffController> icon(itemBuff.get());
        engine::Tweens::Move(itemBuff->transform(), to->position(), flight)
            .SetTarget(this)
            .OnComplete([icon] {
                if (icon) icon->gameObject().SetActive(false);
            });
    }
    // End_AwardRoom is sent whether or not this component still exists, because the delayed call
    // outlives it. The icon goes back to its origin only if both are still there.
    tarnix::Game::DelayedCall(
        [self] {
            engine::Messenger::Broadcast("End_AwardRoom");
            if (self && self->itemBuff) self->itemBuff->transform().setLocalPosition({0, 0, 0});
        },
        flight * 2);
}

// The order of the checks matters: a repeated id is logged first, an item not shown at the top
// leaves no trace, and a shown one is recorded before its icon is created.
void AwardRoomManager::ShowBuff(const tarnix::data::ItemData& item) {
    for (int id : itemIDList)
        if (id == item.id()) {
            engine::Debug::Log("awardRoomManager showbuff itemid is exist:" + std::to_string(item.id()));
            return;
        }
    if (!item.displayintop()) return;
    if (buffList && buffList->alpha == 0) buffList->alpha = 1;
    itemIDList.push_back(item.id());
    if (!itemBuffBlueprint) return;
    // Without a buff list the icon is placed under this component's own transform.
    engine::GameObject* icon = morlen::Utils::CreateSceneObject(
        itemBuffBlueprint, buffList ? &buffList->transform() : &transform(), {0, 0, 0});
    auto* ctrl = icon ? icon->GetComponent<ItemBuffController>() : nullptr;
    if (!ctrl) {
        engine::Debug::Log("awardRoomManager showbuff itemBuffBlueprint no ItemBuffController component");
        return;
    }
    // The last argument asks for the short swell that marks a newly gained buff; the offered
    // item's icon is set without it.
    ctrl->InitData(item.id(), item.itemicon(), item.level(), true);
}

void AwardRoomManager::PlayEffect() {
    if (!goFx) return;
    goFx->SetActive(true);
    for (auto* ps : goFx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

// The string names are separate from the members, so renaming a member leaves the registered name
// as it was.
ENGINE_COMPONENT_TYPES(AwardRoomManager) {
    engine::ComponentTypes::Define<AwardRoomManager>("AwardRoomManager")
        .Base<engine::Component>()
        .Field("itemBuff", &AwardRoomManager::itemBuff)
        .Field("buffText", &AwardRoomManager::buffText)
        .Field("btn", &AwardRoomManager::btn)
        .Field("hpTrans", &AwardRoomManager::hpTrans)
        .Field("bulletsTrans", &AwardRoomManager::bulletsTrans)
        .Field("buffList", &AwardRoomManager::buffList)
        .Field("goFx", &AwardRoomManager::goFx)
        .Field("tweenscale", &AwardRoomManager::tweenscale)
        .Field("tweenalpha", &AwardRoomManager::tweenalpha)
        .Field("infinity", &AwardRoomManager::infinity)
        .Field("clipCount", &AwardRoomManager::clipCount);
}
