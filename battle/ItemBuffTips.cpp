/*
 * Slides a tips box for an item in from below, holds it and sends it out at the top, fading along
 * the way if a fade is set.
 */
#include "battle/ItemBuffTips.h"

#include "battle/ItemBuffController.h"
#include "detail/ItemRows.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/Game.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenClock.h"

using battle::detail::Description;

void ItemBuffTips::Start() {
    if (tips)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&tips->transform()))
            rect->setAnchoredPosition({0, -100});
}

void ItemBuffTips::ShowTips(const tarnix::data::ItemData& item) {
    if (itemBuff) itemBuff->InitData(item.id(), item.itemicon(), item.level(), false);
    if (buffText) morlen::FixText(*buffText, Description(item));
    // Movement and fade share one duration, with 0.3 seconds when there is no fade component.
    const float during = tweenalpha ? tweenalpha->during : 0.3f;
    if (tweenalpha) tweenalpha->Play();
    // The text and the fade need no box; only the slide does.
    if (!tips) return;
    engine::Ref<ItemBuffTips> self(this);
    engine::Tweens::LocalMove(tips->transform(), {0, 0, 0}, during).SetTarget(this);
    // The delay counts from the start, so it includes the slide in: with 0.3 for the slide and a
    // tipsStopTime of 2, the box starts to leave at 2.3 seconds and has finished moving by 2.6.
    tarnix::Game::DelayedCall(
        [self, during] {
            if (!self || !self->tips) return;
            if (self->tweenalpha) self->tweenalpha->PlayReverse();
            engine::Tweens::LocalMove(self->tips->transform(), {0, 100, 0}, during).SetTarget(self.get());
        },
        during + tipsStopTime);
}

ENGINE_COMPONENT_TYPES(ItemBuffTips) {
    engine::ComponentTypes::Define<ItemBuffTips>("ItemBuffTips")
        .Base<engine::Component>()
        .Field("itemBuff", &ItemBuffTips::itemBuff)
        .Field("buffText", &ItemBuffTips::buffText)
        .Field("tips", &ItemBuffTips::tips)
        .Field("tweenalpha", &ItemBuffTips::tweenalpha)
        .Field("tipsStopTime", &ItemBuffTips::tipsStopTime);
}
