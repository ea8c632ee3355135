// What the unlock screens share: a model's spin, the page sound, the reward count and a weapon's new mark.
#pragma once

#include "GamePredata.pb.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "frame/sound/SoundManager.h"
#include "match/CountdownSettlement.h"
#include "merge/TouchHelp.h"

namespace unlock {

inline void Spin(const engine::Ref<engine::GameObject>& model, bool on) {
    if (!model) return;
    if (auto* touch = model->GetComponentInChildren<TouchHelp>(true)) touch->canRotate = on;
}
inline void TurnOut() {
    Zt::Sound::SoundManager::Instance()->Play("UI_TURN_OUT", 2, false, 1);
}
// Shows the count panel with a level reward's currencies for the result panel; none without the panel.
inline CountdownSettlement* ShowRewardCount(CountdownSettlement* s, engine::Component* winOrLose, int dollars,
                                            int diamonds) {
    if (!s) return nullptr;
    s->gameObject().SetActive(true);
    s->isWinPanel = true;
    s->isReward = true;
    s->winOrLose = winOrLose;
    s->dollars = dollars;
    s->diamonds = diamonds;
    return s;
}

inline void NewMark(const tarnix::data::Weapon& w, int mark) {
    engine::PlayerPrefs::SetInt(w.name(), mark);
}

}  // namespace unlock
