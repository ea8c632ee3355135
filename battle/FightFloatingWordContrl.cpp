/*
 * Shows rewards, combo tips and energy icons over the fight by turning world points into canvas
 * positions. Start first reads the camera and canvas size that the other methods use. Currency
 * texts come from an object pool, combo tips from a list of returned items or a fresh copy of a
 * template, and energy icons are copied each time one is due. An energy icon follows its hit point
 * while its clip plays and is then handed to the crown counter.
 */
#include "battle/FightFloatingWordContrl.h"

#include <fmt/format.h>

#include "battle/ComboItem.h"
#include "battle/EnergonItem.h"
#include "data/DataService.h"
#include "detail/PlayClip.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/ObjectPool.h"
#include "frame/TextItem.h"
#include "match/BaseShootView.h"
#include "match/CrownAccessInfo.h"
#include "match/CrownSettlementPanel.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "targets/TargetObject.h"

using battle::detail::PlayClip;

namespace {

std::string Point(engine::Vector3 p) {
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

}  // namespace

engine::Vector3 CanvasPointOf(const engine::Camera* camera, engine::Vector3 world, float width,
                              float height) {
    if (!camera) return {};
    engine::Vector3 v = camera->WorldToViewportPoint(world);
    return {(v.x - 0.5f) * width, (v.y - 0.5f) * height, 0};
}

void FightFloatingWordContrl::Start() {
    auto* canvas = view ? view->GetComponent<engine::Canvas>() : nullptr;
    // A camera set earlier is kept; the canvas's own is used only to fill a gap.
    if (canvas && !uiCamera) uiCamera = dynamic_cast<engine::Camera*>(canvas->worldCamera());
    if (auto* scaler = view ? view->GetComponent<engine::CanvasScaler>() : nullptr) {
        width = scaler->referenceResolution.x;
        height = scaler->referenceResolution.y;
    }
}

void FightFloatingWordContrl::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    tweens_.clear();
}

void FightFloatingWordContrl::FloatingWords(const tarnix::data::Currency& currency, TargetObject* target) {
    engine::GameObject* g = nullptr;
    // A missing item blueprint shows nothing.
    try {
        g = ObjectPool::GetInstance()->GetObj(currency.type(), blueprintName);
    } catch (const engine::Exception&) {
        return;
    }
    auto* item = g ? g->GetComponent<TextItem>() : nullptr;
    if (!item) return;
    // Stays inactive while parent, size, text and start point are filled in, all before
    // PalyFloatAni is called.
    g->SetActive(false);
    g->transform().SetParent(&transform(), false);
    item->width = width;
    item->Height = height;
    item->SetItemInfo(currency.type(), currency.value());
    item->mCamera = uiCamera;
    // The arrow root is preferred as the start point; the target's own position is the fallback.
    if (target && target->m_transArrowRoot)
        item->hitPos = target->m_transArrowRoot->position();
    else if (target && target->gameObject)
        item->hitPos = target->gameObject->transform().position();
    item->PalyFloatAni(currency.type());
    engine::Debug::Log(fmt::format("match: fight words: target {} pays {} {} at {}",
                                   target ? target->m_targetData.ID : 0, currency.value(),
                                   tarnix::data::CurrencyType_Name(currency.type()),
                                   Point(CanvasPointOf(uiCamera.get(), item->hitPos, width, height))));
}

void FightFloatingWordContrl::FloatingWordsWithCombo(engine::Vector3 hitPos) {
    ComboItem* item = nullptr;
    // Listed items may have been destroyed since they were given back, so empty references are
    // dropped until a live one turns up.
    while (!comboItemList.empty() && !item) {
        item = comboItemList.front().get();
        comboItemList.erase(comboItemList.begin());
    }
    if (!item) {
        if (!combo) return;
        engine::GameObject* copy = engine::Instantiate(combo.get(), &transform(), false);
        item = copy ? copy->GetComponent<ComboItem>() : nullptr;
        if (!item) return;
        copy->SetActive(false);
        // The copy's own clip and rectangle, not the template's.
        item->ani = copy->GetComponent<engine::Animation>();
        item->rect = &copy->transform();
        // Set only on a new copy; a returned item keeps the values from its first use.
        item->mCamera = uiCamera;
        item->width = width;
        item->Height = height;
        item->floatContrl = this;
    }
    item->PalyFloatAni(hitPos);
    engine::Debug::Log(
        fmt::format("match: fight words: combo tip at {}",
                    Point(CanvasPointOf(uiCamera.get(), hitPos + engine::Vector3{0, 1, 0}, width, height))));
}

// An icon is due when the combo passes the energy already filled but not the crown power. With
// crown power 5 and 2 filled, combos 3 to 5 qualify, while 2 and 6 don't.
bool FightFloatingWordContrl::EnergonFlies(int comboCount, int crownPower, int energyCount) {
    return comboCount <= crownPower && comboCount > energyCount;
}

void FightFloatingWordContrl::FloatingEnergon(ShootView* shootView, engine::Vector3 hitPos) {
    if (!shootView || !shootView->mMediator || !energon) return;
    const auto& player = shootView->mMediator->CurPlayer();
    if (!player) return;
    auto design = tarnix::DataService::instance()->gamePredata();
    if (!design) return;
    auto level = design->levels().find(player->choosenFieldID);
    if (level == design->levels().end()) return;
    engine::Ref<CrownAccessInfo> crown(shootView->GetComponentInChildren<CrownAccessInfo>(true));
    const int energyCount = crown ? crown->energyCount : 0;
    if (!EnergonFlies(player->combo, level->second.crownpower(), energyCount)) {
        engine::Debug::Log(
            fmt::format("match: fight words: no energy icon (combo {}, crown power {}, {} filled)",
                        player->combo, level->second.crownpower(), energyCount));
        return;
    }
    engine::GameObject* icon = engine::Instantiate(energon.get(), &transform(), false);
    if (!icon) return;
    icon->SetActive(false);
    const engine::Vector3 w = hitPos + engine::Vector3{0, 1, 0};
    engine::Ref<engine::GameObject> flying(icon);
    engine::Ref<FightFloatingWordContrl> self(this);
    // Shared by the first placement and the tween ticks. It holds references and tests them,
    // because the icon or this component may go before the tween ends.
    auto place = [self, flying, w] {
        if (self && flying)
            flying->transform().setLocalPosition(
                CanvasPointOf(self->uiCamera.get(), w, self->width, self->height));
    };
    // Placed while still hidden, so the icon doesn't appear at the template's position first.
    place();
    icon->SetActive(true);
    const float clip = PlayClip(icon->GetComponent<engine::Animation>(), EnergonClip);
    engine::Debug::Log(fmt::format("match: fight words: an energy icon at {} (combo {})",
                                   Point(icon->transform().localPosition()), player->combo));
    engine::Ref<ShootView> by(shootView);
    // Weak, so a running tween doesn't keep the player's data alive.
    std::weak_ptr<PlayerInfo> who = player;
    // The tweened number is unused; the tween only runs place for the clip's length and then
    // starts the flight to the counter.
    tweens_.push_back(engine::Tweens::Float(0, 50, clip, [place](float) { place(); })
                          .SetTarget(icon)
                          .OnComplete([crown, by, who, flying] {
                              auto p = who.lock();
                              if (!crown || !flying || !p) return;
                              // Only a crown level shows its counter; elsewhere the icon stays where it rose.
                              if (crown->gameObject().activeInHierarchy())
                                  engine::Debug::Log(
                                      "match: fight words: the energy icon flies to the crown counter");
                              crown->PlayFlyAnimation(by.get(), p.get(), flying.get());
                          }));
}

// Makes the item available to the next combo tip. Give it back once per showing: duplicates aren't
// filtered, and two tips could then share one item.
void FightFloatingWordContrl::GiveBack(ComboItem* item) {
    if (item) comboItemList.emplace_back(item);
}

// One block registers three component types, and its tag matches none of their names.
ENGINE_COMPONENT_TYPES(FightFloatingWords) {
    engine::ComponentTypes::Define<FightFloatingWordContrl>("FightFloatingWordContrl")
        .Base<engine::Component>()
        .Field("blueprintName", &FightFloatingWordContrl::blueprintName)
        .Field("combo", &FightFloatingWordContrl::combo)
        .Field("energon", &FightFloatingWordContrl::energon)
        .Field("view", &FightFloatingWordContrl::view);
    engine::ComponentTypes::Define<ComboItem>("ComboItem")
        .Base<engine::Component>()
        .Field("ani", &ComboItem::ani)
        .Field("rect", &ComboItem::rect);
    engine::ComponentTypes::Define<EnergonItem>("EnergonItem")
        .Base<engine::Component>()
        .Field("ani", &EnergonItem::ani)
        .Field("rect", &EnergonItem::rect);
}
