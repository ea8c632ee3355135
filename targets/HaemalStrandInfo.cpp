/*
 * Drives a segmented life bar. OnInit shows one segment fewer than the life, widens the background
 * and hides the bar; OnBeingHit shows it again and drains the segment that belongs to hp. Draining
 * the first segment also plays the shield effect and then hides the bar. The drain runs in delayed
 * callbacks, which hold handles because the bar may be gone by then.
 */
#include "targets/HaemalStrandInfo.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "frame/Game.h"

namespace {

// The fill is the Image on the segment's first child; a missing segment, child or Image gives
// null.
engine::Image* FillOf(engine::Transform* segment) {
    if (!segment || segment->childCount() == 0) return nullptr;
    return segment->GetChild(0)->gameObject().GetComponent<engine::Image>();
}
}  // namespace

void HaemalStrandInfo::OnInit(int life) {
    // Life 4 gives 3 segments. The bar stays hidden until the first OnBeingHit.
    currHP = life - 1;
    OnInitHaemalStrand(life - 1);
    gameObject().SetActive(false);
}

void HaemalStrandInfo::OnInitHaemalStrand(int count) {
    // A count above the number of segments shows those there are.
    for (int i = 0; i < count && i < static_cast<int>(mTrans.size()); ++i)
        if (mTrans[i]) mTrans[i]->gameObject().SetActive(true);
    if (mContentBG) {
        const engine::Vector2 size = mContentBG->sizeDelta();
        // Adds to the current width: 40 with spacing 10 and count 3 becomes 70. A second call on
        // the same bar would widen it again.
        mContentBG->setSizeDelta({size.x + spacing * static_cast<float>(count), size.y});
    }
}

void HaemalStrandInfo::OnBeingHit(int hp) {
    if (hp <= 0) return;
    gameObject().SetActive(true);
    // hp counts from 1 and the list from 0, so hp 3 drains mTrans[2]. Beyond the list there is no
    // fill, and only the animation plays.
    engine::Image* fill = hp - 1 < static_cast<int>(mTrans.size()) ? FillOf(mTrans[hp - 1].get()) : nullptr;
    const float from = fill ? fill->fillAmount() : 0;
    if (ani)
        if (ani->Play("HaemalStrandAni"))
            if (auto* st = ani->GetState("HaemalStrandAni")) st->setSpeed(0.18f);
    if (!fill) return;
    engine::Ref<HaemalStrandInfo> self(this);
    engine::Ref<engine::Image> image(fill);
    // Waits half a second, then empties the fill in 0.2 seconds, starting from the amount read
    // when the hit came in.
    engine::Tweens::DelayedCall(0.5f, [self, image, from, hp] {
        if (!self || !image) return;
        engine::Tweens::Float(from, 0.0f, 0.2f, [image](float v) {
            if (image) image->setFillAmount(v);
        }).OnComplete([self, hp] {
            // Only hp 1, the first segment, goes on to the shield effect.
            if (!self || hp != 1) return;
            auto* bp = engine::Resources::Load<engine::Blueprint>(self->goFX);
            engine::GameObject* fx = bp && self->shield ? engine::Instantiate(bp, self->shield->position(),
                                                                              engine::Quaternion::identity())
                                                        : nullptr;
            // Returning here also skips the delayed hiding below.
            if (!fx) {
                engine::Debug::Log("FX IS NULL");
                return;
            }
            self->fxCopy = fx;
            for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
            tarnix::Game::DelayedCall(
                [self] {
                    if (self) self->gameObject().SetActive(false);
                },
                0.5f);
        });
    });
}

ENGINE_COMPONENT_TYPES(HaemalStrandInfo) {
    using engine::ComponentTypes;
    ComponentTypes::Define<HaemalStrandInfo>("HaemalStrandInfo")
        .Base<engine::Component>()
        .Field("mContentBG", &HaemalStrandInfo::mContentBG)
        .Field("itemRect", &HaemalStrandInfo::itemRect)
        .Field("mTrans", &HaemalStrandInfo::mTrans)
        .Field("spacing", &HaemalStrandInfo::spacing)
        .Field("goFX", &HaemalStrandInfo::goFX)
        .Field("shield", &HaemalStrandInfo::shield)
        .Field("ani", &HaemalStrandInfo::ani);
}
