/*
 * Presents the prize of a finished lottery spin and handles the buttons for entering and closing.
 * RandomDrawManager calls OnExhibitionReward with the level; the prize id found for it decides
 * which image is filled. Start wires the buttons, and their handlers turn to enterViewPanel when
 * it is set.
 */
#include "economy/RandomRewardExhibition.h"

#include <fmt/format.h>

#include "LotteryScreenSteps.h"
#include "economy/RandomDrawManager.h"
#include "economy/RewardRandomInfo.h"
#include "economy/ScreenEffects.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"

namespace economy {

using namespace lottery_screen;

void RandomRewardExhibition::Start() {
    // The listeners hold a Ref and test it on each click, so a click after the widget is gone does
    // nothing.
    engine::Ref<RandomRewardExhibition> self(this);
    if (btn_enter)
        listeners_ += btn_enter->onClick.AddListener([self] {
            if (self) self->OnClickEnter();
        });
    if (btn_close)
        listeners_ += btn_close->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

engine::Sprite* RandomRewardExhibition::LoadSprite(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(RandomDrawManager::diagram + name);
}

void RandomRewardExhibition::OnExhibitionReward(int level) {
    shownLevel = level;
    // The object is activated before the light starts turning and the clip plays.
    gameObject().SetActive(true);
    Shown(go_bg, false);
    Shown(go_light, false);
    Shown(go_BG_begin, false);
    const int id = RewardRandomInfo::GetRewardItemID(level);
    // Ids from 100 up are buffs: 200 puts its picture into buffImg and a badge into currency,
    // while 12 fills only reward.
    badge = id < 100 ? "" : Badge();
    shownPicture = RandomDrawManager::diagram + std::to_string(id);
    if (id >= 100 && currency) {
        currency->setSprite(engine::Resources::Load<engine::Sprite>(badge));
        currency->SetNativeSize();
    }
    Picture(id < 100 ? reward : buffImg, LoadSprite(std::to_string(id)));
    TurnForever(light);
    fx::PlayClip(ani, ExhibitionClip, Screen);
    screens::Trace(fmt::format("{}: prize {} shown ({}{})", Screen, id, shownPicture,
                               badge.empty() ? "" : ", badge " + badge));
}

void RandomRewardExhibition::OnClickEnter() {
    screens::Trace(Screen + ": enter");
    if (enterViewPanel) enterViewPanel->OnClickEnter();
}

void RandomRewardExhibition::OnClickClose() {
    screens::Trace(Screen + ": close");
    // Closing destroys the first owner that is set: the panel's object, then card, and this object
    // only when both are absent. The exhibition normally goes along with the whole view it belongs
    // to.
    engine::GameObject* owner = enterViewPanel ? &enterViewPanel->gameObject() : card ? card.get() : nullptr;
    engine::Destroy(owner ? owner : &gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RandomRewardExhibition) {
    using economy::RandomRewardExhibition;
    engine::ComponentTypes::Define<RandomRewardExhibition>("RandomRewardExhibition")
        .Base<engine::Component>()
        .Field("go_bg", &RandomRewardExhibition::go_bg)
        .Field("go_light", &RandomRewardExhibition::go_light)
        .Field("go_BG_begin", &RandomRewardExhibition::go_BG_begin)
        .Field("ani", &RandomRewardExhibition::ani)
        .Field("reward", &RandomRewardExhibition::reward)
        .Field("light", &RandomRewardExhibition::light)
        .Field("buffImg", &RandomRewardExhibition::buffImg)
        .Field("currency", &RandomRewardExhibition::currency)
        .Field("btn_enter", &RandomRewardExhibition::btn_enter)
        .Field("btn_close", &RandomRewardExhibition::btn_close)
        .Field("enterViewPanel", &RandomRewardExhibition::enterViewPanel);
}
