/*
 * Pays out a finished round and shows its prizes as boxes that drop in one by one. OnShow is the
 * entry point: it builds the boxes, pays, starts the animations and sets a 1.5 second timer. When
 * the timer fires, the get button starts to work and OnPurchaseClose begins offering the weapons
 * queued in MaxRewardWeapon, one at a time. OnDestroy cancels that timer and removes the settle
 * effect.
 */
#include "economy/SlotMachineReward.h"

#include <fmt/format.h>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/EconomyHooks.h"
#include "economy/Prizes.h"
#include "economy/ScreenEffects.h"
#include "economy/SlotMachineView.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/Game.h"
#include "screens/Panels.h"

namespace economy {

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
}  // namespace

void SlotMachineReward::InitItem() {
    ItemList.clear();
    engine::Transform* parent = Container ? &Container->transform() : &transform();
    const float xs[] = {-200, 0, 200};
    for (float x : xs) {
        RewardBoxItem* item = RewardBoxItem::Create(parent);
        auto& t = item->transform();
        t.setLocalScale({1.2f, 1.2f, 1});
        // With the pivot on the bottom edge, the later ScaleY tweens squash the box against its
        // base instead of around its middle.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) rect->setPivot({0.5f, 0});
        t.setLocalPosition({x, 50, 0});
        // Boxes start hidden at y 50; OnShow turns on just those that have a prize, so with two
        // prizes the third box stays hidden.
        item->gameObject().SetActive(false);
        ItemList.emplace_back(item);
    }
    for (std::size_t i = 0; i < ItemList.size() && i < Datas.size(); ++i) ItemList[i]->InitData(Datas[i]);
}

void SlotMachineReward::OnShow(std::vector<RewardItemData> datas) {
    fx::UseShopCamera(*this);
    if (BtnGet) fx::EditionLabel(&BtnGet->gameObject());
    Datas = std::move(datas);
    // Emptied before Pay receives it, so OnPurchaseClose can't offer ids left from an earlier
    // show.
    MaxRewardWeapon.clear();
    InitItem();
    // Paid before any animation, so closing early takes nothing back.
    prizes::Pay(Datas, MaxRewardWeapon);
    engine::Ref<SlotMachineReward> self(this);
    // The prizes drop in one after another; each count pulses when it has landed.
    for (std::size_t i = 0; i < ItemList.size() && i < Datas.size(); ++i) {
        engine::Ref<RewardBoxItem> item = ItemList[i];
        // Each box starts 0.4 seconds after the one before and takes 0.3 seconds: drop, squash to
        // 1, stretch back to 1.2. The third starts at 0.8 and pulses its count at 1.1, before the
        // 1.5 second timer below.
        engine::Tweens::DelayedCall(0.4f * static_cast<float>(i), [item] {
            if (!item) return;
            item->gameObject().SetActive(true);
            engine::Tweens::LocalMoveY(item->transform(), -120, 0.1f).OnComplete([item] {
                if (!item) return;
                engine::Tweens::ScaleY(item->transform(), 1, 0.1f).OnComplete([item] {
                    if (!item) return;
                    engine::Tweens::ScaleY(item->transform(), 1.2f, 0.1f).OnComplete([item] {
                        if (item) item->UpdateWeaponData(item->Data.Count);
                    });
                });
            });
        });
    }
    PlaySettleFx();
    for (const RewardItemData& d : Datas)
        screens::Trace(fmt::format("{}: prize {} {} {}", SlotMachineView::RewardPath,
                                   d.Type == RewardItemType::Dollars ? "dollars" : "fragments", d.Count,
                                   d.Id));
    if (BtnGet)
        listeners_ += BtnGet->onClick.AddListener([self] {
            if (self) self->OnGetClick();
        });
    // Until this fires, OnGetClick ignores presses, so the panel can't be dismissed in the middle
    // of the drop.
    tween_ = tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->getEnabled = true;
            self->OnPurchaseClose();
        },
        1.5f);
}

void SlotMachineReward::OnPurchaseClose() {
    if (!MaxRewardWeapon.empty()) {
        const int32_t id = MaxRewardWeapon.front();
        // The id leaves the queue before the offer opens, because closing the offer calls this
        // method again and must find the next id.
        MaxRewardWeapon.erase(MaxRewardWeapon.begin());
        OnPurchaseSuccess(id);
    }
    DestroyEffect();
}

void SlotMachineReward::PlaySettleFx() {
    // Clears the previous effect first, since rightFx_ is about to be overwritten and its old
    // object could no longer be reached.
    DestroyEffect();
    rightFx_ = fx::PlayMirrored(goFx, SlotMachineView::RewardPath, go_fx_left, go_fx_right);
}

void SlotMachineReward::DestroyEffect() {
    fx::DestroyMirrored(rightFx_, go_fx_left, go_fx_right);
}

void SlotMachineReward::OnPurchaseSuccess(int32_t weaponId) {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = design->weapons();
    auto it = weapons.find(weaponId);
    // A weapon is offered only if the design data knows it and the player can pay now; dollars
    // equal to the price are enough.
    if (it == weapons.end() || P().dollars() < it->second.price()) return;
    if (const auto& offer = EconomyHooks::Get().offerWeapon) {
        engine::Ref<SlotMachineReward> me(this);
        offer(weaponId, false, [me] {
            if (me) me->OnPurchaseClose();
        });
    }
}

void SlotMachineReward::OnGetClick() {
    if (!getEnabled) return;
    DestroyEffect();
    engine::Destroy(&gameObject());
}

void SlotMachineReward::OnDestroy() {
    // The timer belongs to the game, not to this object, so it has to be cancelled by its handle.
    tarnix::Game::CancelCall(tween_);
    DestroyEffect();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(SlotMachineReward) {
    using economy::SlotMachineReward;
    engine::ComponentTypes::Define<SlotMachineReward>("SlotMachineReward")
        .Base<engine::Component>()
        .Field("BtnGet", &SlotMachineReward::BtnGet)
        .Field("Container", &SlotMachineReward::Container)
        .Field("goFx", &SlotMachineReward::goFx);
}
