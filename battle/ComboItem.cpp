/*
 * Places a combo item over a world point one unit above the hit, holds it there for the length of
 * its clip, then lifts it until it is hidden and given back to floatContrl. The two phases are
 * tweens run one after the other, the second started by the first one's completion. Both are kept
 * in tween_, so a new call or destruction kills whichever is running.
 */
#include "battle/ComboItem.h"

#include "battle/FightFloatingWordContrl.h"
#include "detail/PlayClip.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"

using battle::detail::PlayClip;

void ComboItem::PalyFloatAni(engine::Vector3 hitPos) {
    const engine::Vector3 w = hitPos + engine::Vector3{0, 1, 0};
    gameObject().SetActive(true);
    const float clip = PlayClip(ani.get(), Clip);
    // The callbacks run on later frames, so each tests this reference before touching the item.
    engine::Ref<ComboItem> self(this);
    auto place = [self, w] {
        if (self)
            self->Rect().setLocalPosition(CanvasPointOf(self->mCamera.get(), w, self->width, self->Height));
    };
    place();
    tween_.Kill();
    // The tweened value is ignored: this phase recomputes the canvas position on each update, so
    // the item stays over w while the camera moves.
    tween_ = engine::Tweens::Float(0, 50, clip, [place](float) { place(); })
                 .SetTarget(&gameObject())
                 .OnComplete([self, w] {
                     if (!self) return;
                     // The rise speeds up as the tween's value grows.
                     self->tween_ =
                         engine::Tweens::Float(
                             0, RiseSpeed, RiseSeconds,
                             [self, w](float v) {
                                 if (!self) return;
                                 auto& r = self->Rect();
                                 float x = CanvasPointOf(self->mCamera.get(), w, self->width, self->Height).x;
                                 r.setLocalPosition({x, r.localPosition().y + v, 0});
                             })
                             .SetTarget(&self->gameObject())
                             .OnComplete([self] {
                                 if (!self) return;
                                 self->gameObject().SetActive(false);
                                 if (self->floatContrl) self->floatContrl->GiveBack(self.get());
                             });
                 });
}

void ComboItem::OnDestroy() {
    tween_.Kill();
}
