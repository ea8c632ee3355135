/*
 * Offers a gift item, hands it over when the player presses the button, and shows the icons,
 * pop-ups and floating amounts that go with items. An offer is held from OnReward until the press,
 * which broadcasts the buff at once and the end of the room only after the icon's flight. Buff
 * icons gathered in the top list open a description pop-up, and the icon's button stays off until
 * that pop-up closes. Item rows come from the battle room's design. Delayed steps hold an
 * engine::Ref and test it, because the component may be destroyed while they wait.
 */
#include "battle/AwardRoom.h"

#include <cmath>

#include "battle/BattleRoomManager.h"
#include "battle/MonsterHits.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/Tweens.h"
#include "screens/UIManager.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

// Finds the row through the current battle room. The result is null without a design or for an
// unknown id, and otherwise points into the design's own table, so callers that need the item
// later take a copy.
const tarnix::data::ItemData* Item(int id) {
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return nullptr;
    const auto& rows = design->root().itemdatas();
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

// A text id of 0 or below means the item has no description; the language table is then not asked.
std::string Description(const tarnix::data::ItemData& item) {
    return item.itemdescription() > 0 ? Global::GetLanguage(item.itemdescription()) : std::string();
}

}  // namespace

// ---- ItemBuffController

void ItemBuffController::Awake() {
    // Both level marks start hidden, so an item whose level is neither 1 nor 2 shows none on a
    // fresh icon.
    if (level1) level1->SetActive(false);
    if (level2) level2->SetActive(false);
    if (itemBtn) listeners_ += itemBtn->onClick.AddListener([this] { OnClickBtn(); });
}

// An empty icon name returns before anything changes, so the previous item id, picture and level
// mark stay. A level other than 1 or 2 likewise leaves the marks as they are.
void ItemBuffController::InitData(int itemId, const std::string& iconName, int level, bool showEffect) {
    if (iconName.empty()) return;
    mItemId = itemId;
    mIconName = iconName;
    if (itemIcon) {
        itemIcon->gameObject().SetActive(true);
        itemIcon->setSprite(engine::Resources::Load<engine::Sprite>(std::string(kAtlas) + "/" + iconName));
    }
    // The icon swells to 1.2 in 0.3 s and shrinks back to 1.0 in another 0.3 s. The second tween
    // starts from the first one's completion because both drive the same scale.
    if (showEffect) {
        engine::Transform& t = transform();
        engine::Tweens::Scale(t, 1.2f, 0.3f).SetTarget(this).OnComplete([this] {
            engine::Tweens::Scale(transform(), 1.0f, 0.3f).SetTarget(this);
        });
    }
    if (level == 1 || level == 2) {
        if (level1) level1->SetActive(level == 1);
        if (level2) level2->SetActive(level == 2);
    }
}

// An id below 1 means no item has been set, and the click does nothing. The pop-up is placed under
// the grandparent while the icon's position is relative to its parent, so the parent's y is added:
// icon y 10, offset y -50 and parent y 200 give 160.
void ItemBuffController::OnClickBtn() {
    if (mItemId < 1) return;
    const engine::Vector3 offset = screens::UIManager::isHorizontalVersion ? mTipsOffset_h : mTipsOffset_v;
    engine::Transform* parent = transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    const engine::Vector3 p = transform().localPosition();
    const float parentY = parent ? parent->localPosition().y : 0;
    if (!ItemTipsController::ShowItemTips(mItemId, grand, p.x + offset.x, p.y + offset.y + parentY,
                                          p.z + offset.z, this))
        return;
    // Disabled only once a pop-up exists, so a failed creation leaves the icon clickable.
    // ItemTipsController::OnclickClose enables it again.
    if (itemBtn) itemBtn->setInteractable(false);
}

// ---- ItemTipsController

void ItemTipsController::Awake() {
    if (maskBtn) listeners_ += maskBtn->onClick.AddListener([this] { OnclickClose(); });
}

// Returns null when the object or its controller is missing, which tells the caller to leave its
// button on. An unknown item still gets a pop-up, but its message is not set.
ItemTipsController* ItemTipsController::ShowItemTips(int itemId, engine::Transform* parent, float x, float y,
                                                     float z, ItemBuffController* icon) {
    engine::GameObject* pop = morlen::Utils::CreateSceneObjectWithName(kBlueprint, parent, {x, y, z});
    auto* ctrl = pop ? pop->GetComponent<ItemTipsController>() : nullptr;
    if (!ctrl) return nullptr;
    if (const auto* item = Item(itemId); item && ctrl->message)
        morlen::FixText(*ctrl->message, Description(*item));
    ctrl->mItemBuff = icon;
    return ctrl;
}

void ItemTipsController::OnclickClose() {
    // The counterpart of OnClickBtn's disabling: without it the icon could not open its tips a
    // second time.
    if (mItemBuff && mItemBuff->itemBtn) mItemBuff->itemBtn->setInteractable(true);
    engine::Destroy(&gameObject());
}

// ---- ItemBuffTips

void ItemBuffTips::Start() {
    // The panel waits 100 below its resting place, which gives ShowTips a distance to slide in
    // from.
    if (tips)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&tips->transform()))
            rect->setAnchoredPosition({0, -100});
}

// Slides the panel to the centre, holds it for tipsStopTime, then sends it on up by 100. The
// fade's own length sets the slide's, so they end together; 0.3 s stands in when there is no fade.
void ItemBuffTips::ShowTips(const tarnix::data::ItemData& item) {
    if (itemBuff) itemBuff->InitData(item.id(), item.itemicon(), item.level(), false);
    if (buffText) morlen::FixText(*buffText, Description(item));
    const float during = tweenalpha ? tweenalpha->during : 0.3f;
    if (tweenalpha) tweenalpha->Play();
    if (!tips) return;
    engine::Ref<ItemBuffTips> self(this);
    engine::Tweens::LocalMove(tips->transform(), {0, 0, 0}, during).SetTarget(this);
    // The wait includes the slide in: with a slide of 0.3 s and a stop of 1 s, the way out starts
    // at 1.3 s and ends at 1.6 s. The call is not tied to this component, hence the check of the
    // reference.
    tarnix::Game::DelayedCall(
        [self, during] {
            if (!self || !self->tips) return;
            if (self->tweenalpha) self->tweenalpha->PlayReverse();
            engine::Tweens::LocalMove(self->tips->transform(), {0, 100, 0}, during).SetTarget(self.get());
        },
        during + tipsStopTime);
}

// ---- ItemTips

void ItemTips::SetItemInfo(TipsType kind, int value) {
    // Any kind but Heart gets the gold picture. The native size is set after the sprite because it
    // is taken from that sprite.
    type = kind;
    if (currencyImg) {
        currencyImg->setSprite(
            engine::Resources::Load<engine::Sprite>(kind == TipsType::Heart ? heart : gold));
        currencyImg->SetNativeSize();
    }
    if (currencyVaule) currencyVaule->setText(std::to_string(value));
}

// Without an animation the length is 0, so the stage timed by it has no duration.
float ItemTips::ClipLength() const {
    return ani ? morlen::Utils::GetAnimationLen(ani.get()) : 0;
}

// Viewport coordinates run from 0 to 1 with 0.5 at the centre, so the offset from the centre times
// the reference width gives the canvas position: 0.75 on a width of 1280 is x 320. An extraY of 0
// places y in the same way; any other value is added to the y the tip has now.
void ItemTips::Follow(float extraY) {
    if (!mCamera) return;
    const engine::Vector3 v = mCamera->WorldToViewportPoint(hitPos);
    engine::Vector3 local = transform().localPosition();
    local.x = (v.x - 0.5f) * width;
    local.y = extraY == 0 ? (v.y - 0.5f) * Height : local.y + extraY;
    local.z = 0;
    transform().setLocalPosition(local);
}

ItemTips* ItemTips::ShowItemTips(TipsType kind, int value, TargetObject* target, engine::Canvas* canvas) {
    if (!canvas || !target || !target->gameObject) return nullptr;
    engine::GameObject* go = morlen::Utils::CreateSceneObjectWithName(kBlueprint, &canvas->transform(), {});
    auto* tip = go ? go->GetComponent<ItemTips>() : nullptr;
    if (!tip) return nullptr;
    tip->SetItemInfo(kind, value);
    // The scaler's reference resolution is the unit Follow computes in. Without a scaler the tip
    // keeps the width and Height it was created with.
    if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
        tip->width = scaler->referenceResolution.x;
        tip->Height = scaler->referenceResolution.y;
    }
    // The position is copied once. If the target moves or dies the tip stays at this point of the
    // world, and later Follow calls only make up for camera movement.
    tip->hitPos = target->gameObject->transform().position();
    tip->mCamera = dynamic_cast<engine::Camera*>(canvas->worldCamera());
    // A canvas need not have a camera of its own; the main camera then does the projection. With
    // neither, Follow returns early and the tip is not moved.
    if (!tip->mCamera) tip->mCamera = engine::Camera::main();
    if (tip->ani) tip->ani->Play("FloatTextAni");
    engine::Ref<ItemTips> self(tip);
    // While the clip plays the tip stays over the target, then it rises a little and goes.
    tip->Follow(0);
    // The clip's length times the first stage. Its completion starts the rise, and the rise's
    // completion destroys the tip, so the caller need not remove it.
    engine::Tweens::Timer(tip->ClipLength())
        .SetTarget(tip)
        .OnUpdate([self] {
            if (self) self->Follow(0);
        })
        .OnComplete([self] {
            if (!self) return;
            engine::Tweens::Float(0, kRise, kRiseSeconds,
                                  [self](float v) {
                                      if (self) self->Follow(v);
                                  })
                .SetTarget(self.get())
                .OnComplete([self] {
                    if (self) engine::Destroy(&self->gameObject());
                });
        });
    return tip;
}

// For a place already known in canvas coordinates, so neither target nor camera is needed. The tip
// starts 50 below y and climbs to it over the clip: for y 120 it begins at 70. It then destroys
// itself.
ItemTips* ItemTips::ShowItemTipsInUI(TipsType kind, int value, float x, float y, float z,
                                     engine::Canvas* canvas) {
    if (!canvas) return nullptr;
    engine::GameObject* go =
        morlen::Utils::CreateSceneObjectWithName(kBlueprint, &canvas->transform(), {x, y - 50, z});
    auto* tip = go ? go->GetComponent<ItemTips>() : nullptr;
    if (!tip) return nullptr;
    tip->SetItemInfo(kind, value);
    if (tip->ani) tip->ani->Play("FloatTextAni");
    engine::Ref<ItemTips> self(tip);
    engine::Tweens::LocalMoveY(tip->transform(), y, tip->ClipLength()).SetTarget(tip).OnComplete([self] {
        if (self) engine::Destroy(&self->gameObject());
    });
    return tip;
}

// ---- AwardRoomManager

void AwardRoomManager::ShowReceive(bool on) {
    // Turning off interactable alone would stop the press but still catch the touch. Clearing
    // raycastTarget on the graphic lets the touch through to what lies behind.
    if (!btn) return;
    btn->setInteractable(on);
    if (auto* g = btn->gameObject().GetComponent<engine::Graphic>()) g->raycastTarget = on;
}

void AwardRoomManager::Awake() {
    itemIDList.clear();
    // A blueprint that is already set is kept; the built-in path is used only when there is none.
    if (!itemBuffBlueprint)
        itemBuffBlueprint = engine::Resources::Load<engine::Blueprint>(kItemBuffBlueprint);
    if (btn) listeners_ += btn->onClick.AddListener([this] { OnReceiveAward(); });
    // The hidden panel still lies over the room: its button takes a touch only while a gift is offered,
    // else it swallows the aims at what stands behind it.
    ShowReceive(false);
}

// The fade and the scale play as a pair: if either is missing, neither runs. OnReceiveAward tests
// the same condition before it takes its timing from the fade.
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

// Offers the first id of the list; further ids are not read. An empty list plays the opening
// tweens and makes no offer.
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
    // The row is copied into the component, so the offer does not hang on the design's table. The
    // pointer also serves as the flag for an open offer: null means the button has nothing to
    // give.
    mOffered = *item;
    mAwardItemData = &mOffered;
    ShowReceive(true);
    if (itemBuff) itemBuff->InitData(item->id(), item->itemicon(), item->level(), false);
    if (buffText) morlen::FixText(*buffText, Description(*item));
    if (MonsterHits::SoundOn()) MonsterHits::PlaySound("npc_gift_" + std::to_string(giftMonsterId));
}

void AwardRoomManager::OnReceiveAward() {
    if (!mAwardItemData) return;
    // Copied because the rest of the method still needs the item after the offer is closed.
    const tarnix::data::ItemData item = *mAwardItemData;
    mAwardItemData = nullptr;  // taken: a second press gives nothing more
    ShowReceive(false);
    if (TargetManager* mgr = TargetManager::Instance()) mgr->ClearCurRoomMonster();
    // The buff is given now, not when the icon lands, so the flight is only for show and losing
    // this component midway costs the player nothing.
    engine::Messenger::Broadcast("ADD_PLAYER_BUFF", item.id());
    const bool tweened = tweenalpha && tweenscale;
    // One duration paces the whole ending. With 0.5 s, the icon arrives and the panel starts to
    // close at 0.5 s, and the room ends at 1.0 s.
    const float flight = tweened ? tweenalpha->during : kFlight;
    engine::Ref<AwardRoomManager> self(this);
    if (tweened)
        tarnix::Game::DelayedCall(
            [self] {
                if (self) self->PlayPanelTweens(true);
            },
            flight);
    // Picks where the icon flies. The item type is tested first, so a NoWeaponFill item goes to
    // the bullets whatever its parameter type, and also swaps the clip count for the infinity
    // sign. Gold leaves the target null and the icon does not fly.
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
    // The broadcast stands outside the check of self: the room has to end even if this component
    // is gone by then. Only putting the icon back for the next offer needs it.
    tarnix::Game::DelayedCall(
        [self] {
            engine::Messenger::Broadcast("End_AwardRoom");
            if (self && self->itemBuff) self->itemBuff->transform().setLocalPosition({0, 0, 0});
        },
        flight * 2);
}

// Adds an icon to the top list once per item id. Ids already listed are logged and skipped.
void AwardRoomManager::ShowBuff(const tarnix::data::ItemData& item) {
    for (int id : itemIDList)
        if (id == item.id()) {
            engine::Debug::Log("awardRoomManager showbuff itemid is exist:" + std::to_string(item.id()));
            return;
        }
    // Items not meant for the top are dropped before their id is recorded, so they never count as
    // duplicates.
    if (!item.displayintop()) return;
    // A fully transparent list is made visible by its first item; any other alpha is left alone.
    if (buffList && buffList->alpha == 0) buffList->alpha = 1;
    // Recorded before the icon is made, so if the creation below fails, a later call with the same
    // id does not try again.
    itemIDList.push_back(item.id());
    if (!itemBuffBlueprint) return;
    engine::GameObject* icon = morlen::Utils::CreateSceneObject(
        itemBuffBlueprint, buffList ? &buffList->transform() : &transform(), {0, 0, 0});
    auto* ctrl = icon ? icon->GetComponent<ItemBuffController>() : nullptr;
    if (!ctrl) {
        engine::Debug::Log("awardRoomManager showbuff itemBuffBlueprint no ItemBuffController component");
        return;
    }
    ctrl->InitData(item.id(), item.itemicon(), item.level(), true);
}

void AwardRoomManager::PlayEffect() {
    if (!goFx) return;
    // The object is switched on before its particle systems are told to play.
    goFx->SetActive(true);
    for (auto* ps : goFx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

ENGINE_COMPONENT_TYPES(ItemBuffController) {
    engine::ComponentTypes::Define<ItemBuffController>("ItemBuffController")
        .Base<engine::Component>()
        .Field("itemIcon", &ItemBuffController::itemIcon)
        .Field("level1", &ItemBuffController::level1)
        .Field("level2", &ItemBuffController::level2)
        .Field("itemBtn", &ItemBuffController::itemBtn);
}

ENGINE_COMPONENT_TYPES(ItemTipsController) {
    engine::ComponentTypes::Define<ItemTipsController>("ItemTipsController")
        .Base<engine::Component>()
        .Field("maskBtn", &ItemTipsController::maskBtn)
        .Field("bg", &ItemTipsController::bg)
        .Field("message", &ItemTipsController::message);
}

// tipsStopTime is registered along with the references, so the hold time can be set as data.
ENGINE_COMPONENT_TYPES(ItemBuffTips) {
    engine::ComponentTypes::Define<ItemBuffTips>("ItemBuffTips")
        .Base<engine::Component>()
        .Field("itemBuff", &ItemBuffTips::itemBuff)
        .Field("buffText", &ItemBuffTips::buffText)
        .Field("tips", &ItemBuffTips::tips)
        .Field("tweenalpha", &ItemBuffTips::tweenalpha)
        .Field("tipsStopTime", &ItemBuffTips::tipsStopTime);
}

// Only the references are registered. The kind, the sizes and the hit position are filled in by
// the Show methods for each tip.
ENGINE_COMPONENT_TYPES(ItemTips) {
    engine::ComponentTypes::Define<ItemTips>("ItemTips")
        .Base<engine::Component>()
        .Field("currencyImg", &ItemTips::currencyImg)
        .Field("currencyVaule", &ItemTips::currencyVaule)
        .Field("ani", &ItemTips::ani);
}

// The icon blueprint is not among these fields, which is why Awake loads it when it is empty.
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
