/*
 * Floats a small reward tip, an icon with an amount, on a canvas and destroys it when done. Over a
 * target, the tip is placed from a world point on each tick until its clip ends, then rises; for a
 * plain UI position it simply moves up while the clip plays. Both ways create the tip from the
 * same blueprint and fill it through SetItemInfo, and the last tween's completion removes it.
 */
#include "battle/ItemTips.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/scene/MorlenUtils.h"
#include "targets/TargetObject.h"

void ItemTips::SetItemInfo(TipsType kind, int value) {
    type = kind;
    if (currencyImg) {
        // Any type but Heart gets the gold sprite. The native size is applied after the sprite
        // because it depends on it.
        currencyImg->setSprite(
            engine::Resources::Load<engine::Sprite>(kind == TipsType::Heart ? heart : gold));
        currencyImg->SetNativeSize();
    }
    if (currencyVaule) currencyVaule->setText(std::to_string(value));
}

float ItemTips::ClipLength() const {
    // No animation means length 0, so the tweens timed by it have no duration.
    return ani ? morlen::Utils::GetAnimationLen(ani.get()) : 0;
}

void ItemTips::Follow(float extraY) {
    if (!mCamera) return;
    const engine::Vector3 v = mCamera->WorldToViewportPoint(hitPos);
    engine::Vector3 local = transform().localPosition();
    // An extraY of exactly 0 pins the height to hitPos; x is projected again on each call either
    // way. With width 1280, a viewport x of 0.75 gives 320.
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
    if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
        tip->width = scaler->referenceResolution.x;
        tip->Height = scaler->referenceResolution.y;
    }
    // Read once, so Follow keeps up with a moving camera but not with a moving target.
    tip->hitPos = target->gameObject->transform().position();
    tip->mCamera = dynamic_cast<engine::Camera*>(canvas->worldCamera());
    // A canvas without its own camera falls back to the main one.
    if (!tip->mCamera) tip->mCamera = engine::Camera::main();
    if (tip->ani) tip->ani->Play("FloatTextAni");
    engine::Ref<ItemTips> self(tip);
    // While the clip plays the tip stays over the target, then it rises a little and goes.
    tip->Follow(0);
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

ItemTips* ItemTips::ShowItemTipsInUI(TipsType kind, int value, float x, float y, float z,
                                     engine::Canvas* canvas) {
    if (!canvas) return nullptr;
    // Created 50 below y, so the move ends exactly at the requested height. No camera is needed,
    // as the position is already given in the canvas's local units.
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

ENGINE_COMPONENT_TYPES(ItemTips) {
    engine::ComponentTypes::Define<ItemTips>("ItemTips")
        .Base<engine::Component>()
        .Field("currencyImg", &ItemTips::currencyImg)
        .Field("currencyVaule", &ItemTips::currencyVaule)
        .Field("ani", &ItemTips::ani);
}
