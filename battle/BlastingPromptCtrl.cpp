/*
 * Shows a warning sign over a monster and keeps it there until the monster blows up. OnInit stores
 * the monster's transform and name, then queues the enter animation and, after it, the cycle
 * animation. LateUpdate moves the sign with the monster once isEnter is set, and OnExplode removes
 * it. Of finds a target's sign by comparing transform addresses, so it depends on OnInit having
 * run.
 */
#include "battle/BlastingPromptCtrl.h"

#include <fmt/format.h>

#include "battle/MonsterHits.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "targets/TargetObject.h"

void BlastingPromptCtrl::OnInit(TargetObject* target) {
    if (!target || !target->gameObject) return;
    blastTrans = &target->gameObject->transform();
    monsterName = MonsterHits::Name(*target);
    // The queued calls run after this function has returned, so they hold a Ref and test it before
    // touching the sign: OnExplode may have destroyed it during the first delay or while the enter
    // animation was playing.
    engine::Ref<BlastingPromptCtrl> self(this);
    tarnix::Game::DelayedCall(
        [self] {
            if (!self || !self->goRoot) return;
            self->isEnter = true;
            self->goRoot->SetActive(true);
            if (self->line) self->line(fmt::format("monster {} shows its blast sign", self->monsterName));
            if (!self->mAni) return;
            self->mAni->Play("BlastingPromptEnterAni");
            const float enter = morlen::Utils::GetAnimationLen(self->mAni.get());
            tarnix::Game::DelayedCall(
                [self] {
                    if (self && self->mAni) self->mAni->Play("BlastingPromptCycleAni");
                },
                enter);
        },
        0.5f);
}

void BlastingPromptCtrl::LateUpdate() {
    if (isEnter && blastTrans) transform().setPosition(blastTrans->position() + engine::Vector3{0, 0.5f, 0});
}

void BlastingPromptCtrl::OnExplode() {
    if (line) line(fmt::format("monster {} blows up: its blast sign goes", monsterName));
    line = nullptr;
    isEnter = false;
    engine::Destroy(&gameObject());
}

BlastingPromptCtrl* BlastingPromptCtrl::Of(const TargetObject& target) {
    if (!target.gameObject) return nullptr;
    for (auto* sign : engine::FindObjectsOfType<BlastingPromptCtrl>(true))
        if (sign->blastTrans.get() == &target.gameObject->transform()) return sign;
    return nullptr;
}

ENGINE_COMPONENT_TYPES(BlastingPromptCtrl) {
    engine::ComponentTypes::Define<BlastingPromptCtrl>("BlastingPromptCtrl")
        .Base<engine::Component>()
        .Field("mAni", &BlastingPromptCtrl::mAni)
        .Field("goRoot", &BlastingPromptCtrl::goRoot);
}
