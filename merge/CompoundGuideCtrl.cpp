/*
 * Shows a finger that slides again and again from one gun to a matching one, as a hint that the
 * two can be merged. Two events drive it: the start event picks a pair and builds the animation,
 * the stop event tears it down. Each run of the animation launches the next from its completion
 * callback, for as long as `showing` holds.
 */
#include "merge/CompoundGuideCtrl.h"

#include <algorithm>
#include <vector>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/ComEventCenter.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"

// The merge hint.

void CompoundGuideCtrl::Awake() {
    engine::Ref<CompoundGuideCtrl> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::StartCompoundGuid, EventCallBack<>([self] {
                                               if (self) self->StartGuide();
                                           }));
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::StopCompoundGuid, EventCallBack<>([self] {
                                               if (self) self->EndGuide();
                                           }));
}

// EndGuide() has to run before the pair is looked up, because it clears startTrans and endTrans
// along with the running tweens. A second start therefore replaces the current hint instead of
// stacking another on top.
void CompoundGuideCtrl::StartGuide() {
    if (!SaveDataCom::Instance().HaveComputeEnterGame()) return;
    EndGuide();
    if (!CheckCompoundEnbale()) return;
    showing = true;
    if (!fingerTrans) return;
    fingerTrans->SetActive(true);
    FIngerMove(startTrans->transform().localPosition(), endTrans->transform().localPosition());
}

void CompoundGuideCtrl::PlayPress() {
    if (mAnimation) mAnimation->Play(PressClip);
}

void CompoundGuideCtrl::FIngerMove(engine::Vector3 from, engine::Vector3 to) {
    if (!fingerTrans) return;
    engine::AnimationClip* clip = mAnimation ? mAnimation->GetClip(PressClip) : nullptr;
    // Without a clip the hold is 0 and the finger slides at once. With a 0.5 s clip it rests until
    // 0.5, slides until 1.5, waits until 2.5 and then starts over.
    const float press = clip ? clip->length() : 0;
    engine::Transform& hand = fingerTrans->transform();
    hand.setLocalPosition(from);
    engine::Ref<CompoundGuideCtrl> self(this);
    engine::Ref<engine::CanvasGroup> group = mCanvasGroup;
    quence = engine::Tweens::NewSequence();
    quence.AppendInterval(press)
        .InsertCallback(0,
                        [self] {
                            if (self) self->PlayPress();
                        })
        .Append(engine::Tweens::LocalMove(hand, to, 1).SetEase(engine::Ease::Linear).OnComplete([group] {
            if (group)
                engine::Tweens::Float(group->alpha, 0, 0.1f, [group](float a) {
                    if (group) group->alpha = a;
                }).SetTarget(group.get());
        }))
        .AppendInterval(1)
        .SetTarget(this)
        .OnComplete([self, from, to] {
            if (!self || !self->showing) return;
            // The fade at the end of the slide took alpha down to 0, so the next run would be
            // invisible without this.
            if (self->mCanvasGroup) self->mCanvasGroup->alpha = 1;
            self->FIngerMove(from, to);
        });
}

void CompoundGuideCtrl::EndGuide() {
    showing = false;
    engine::Tweens::Kill(this);
    // The fade is targeted at the canvas group, not at this component, so the Kill above does not
    // reach it.
    if (mCanvasGroup) engine::Tweens::Kill(mCanvasGroup.get());
    quence = {};
    startTrans = nullptr;
    endTrans = nullptr;
    if (fingerTrans) fingerTrans->SetActive(false);
}

bool CompoundGuideCtrl::CheckCompoundEnbale() {
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    if (!c || !c->bowsManager) return false;
    std::vector<CompoundInterface::Draggable*> guns;
    for (engine::Transform* t : c->bowsManager->transform().children())
        if (auto* d = t->gameObject().GetComponent<CompoundInterface::Draggable>()) guns.push_back(d);
    // Highest ID first: 2, 5, 2, 5 becomes 5, 5, 2, 2, and the two 5s are offered if their names
    // match. The loop below compares neighbours only, so it depends on this order.
    std::stable_sort(guns.begin(), guns.end(), [](auto* a, auto* b) { return a->ID > b->ID; });
    for (std::size_t i = 1; i < guns.size(); ++i)
        if (guns[i]->gameObject().name() == guns[i - 1]->gameObject().name()) {
            startTrans = &guns[i - 1]->gameObject();
            endTrans = &guns[i]->gameObject();
            return true;
        }
    return false;
}

ENGINE_COMPONENT_TYPES(CompoundGuideCtrl) {
    engine::ComponentTypes::Define<CompoundGuideCtrl>("CompoundGuideCtrl")
        .Base<engine::Component>()
        .Field("fingerTrans", &CompoundGuideCtrl::fingerTrans)
        .Field("mAnimation", &CompoundGuideCtrl::mAnimation)
        .Field("mCanvasGroup", &CompoundGuideCtrl::mCanvasGroup);
}
