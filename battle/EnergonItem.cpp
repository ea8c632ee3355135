/*
 * Keeps an icon pinned above a world-space hit point while its clip plays, by converting that
 * point to canvas coordinates on each tween tick.
 */
#include "battle/EnergonItem.h"

#include "battle/ComboItem.h"
#include "battle/FightFloatingWordContrl.h"
#include "detail/PlayClip.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"

using battle::detail::PlayClip;

void EnergonItem::PalyFloatAni(engine::Vector3 hitPos) {
    const engine::Vector3 w = hitPos + engine::Vector3{0, 1, 0};
    gameObject().SetActive(true);
    const float clip = PlayClip(ani.get(), ComboItem::Clip);
    engine::Ref<EnergonItem> self(this);
    // Ends a float still running, so two tweens never place the icon from different hit points.
    tween_.Kill();
    tween_ = engine::Tweens::Float(0, 50, clip, [self, w](float) {
                 if (!self) return;
                 engine::Transform& r = self->rect ? *self->rect : self->transform();
                 r.setLocalPosition(CanvasPointOf(self->mCamera.get(), w, self->width, self->Height));
             }).SetTarget(&gameObject());
}

void EnergonItem::OnDestroy() {
    tween_.Kill();
}
