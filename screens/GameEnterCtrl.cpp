/*
 * Decides whether the practice entry is hidden, locked or open, and starts a practice battle on
 * click. OnEnter takes the player's progress from the proxy and picks the animation by level,
 * while PlayAni keeps looping clips going through delayed calls to itself. OnLevelEnter lets a
 * rating prompt go first, then chooses the stage, prepares the room and calls levelEntry.
 */
#include "screens/GameEnterCtrl.h"

#include "battle/BattleRoomManager.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "frame/Game.h"
#include "frame/scene/HostAnimUtility.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "screens/LevelStart.h"
#include "screens/LiveCall.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using LiveCall::Call;
using mainscreen::kRoot;
using mainscreen::Proxy;

void GameEnterCtrl::Start() {
    if (btn_Enter) listeners_ += btn_Enter->onClick.AddListener(Call(this, &GameEnterCtrl::OnLevelEnter));
    OnEnter();
}

void GameEnterCtrl::OnEnter() {
    auto proxy = Proxy();
    // Without a proxy the player counts as new: no practice done, level 1.
    OnEnter(proxy ? proxy->maxLevelPractice() : 0, proxy ? proxy->maxlevel() : 1);
}

void GameEnterCtrl::OnEnter(int practice, int level) {
    // The label shows the next practice level, so practice 19 reads LV. 20 and a value of 20 hides
    // the entry.
    bool shown = UIManager::isOpenPractical && practice < 20 && level >= btnShowLv;
    gameObject().SetActive(shown);
    if (shown) {
        if (curLevel) curLevel->setText("LV. " + std::to_string(practice + 1));
        if (text) text->setText("LV. " + std::to_string(btnUnlockLv));
        if (btn_Enter && level >= btnUnlockLv) btn_Enter->setInteractable(true);
    }
    if (!UIManager::isOpenPractical || level < btnShowLv) return;
    // From btnShowLv up to just below btnUnlockLv the entry is visible but plays its locked clip.
    if (level < btnUnlockLv) {
        PlayAni(mAnim.get(), LOCKED_ANI, 0, false);
        return;
    }
    if (level == btnUnlockLv && !engine::PlayerPrefs::HasKey(UNLOCK_ENTER_BTN)) {
        // The key is stored before the clip plays, so the unlock animation appears once; the next
        // OnEnter at this level goes straight to the UNLOCKED loop.
        engine::PlayerPrefs::SetInt(UNLOCK_ENTER_BTN, 1);
        PlayAni(mAnim.get(), ON_UNLOCK, 0, false);
        engine::AnimationClip* clip = mAnim ? mAnim->GetClip(ON_UNLOCK) : nullptr;
        engine::Ref<engine::Animation> anim(mAnim.get());
        // The loop waits for the unlock clip plus a short margin: a 1.5 second clip gives 1.6
        // seconds. A missing clip counts as length 0.
        tarnix::Game::DelayedCall(
            [anim] {
                if (anim) PlayAni(anim.get(), UNLOCKED, 2, true);
            },
            (clip ? clip->length() : 0) + 0.1f);
        tarnix::PmzExt::LogUnlockKP(tarnix::Pmz::instance());
        return;
    }
    PlayAni(mAnim.get(), UNLOCKED, 2, true);
}

// Plays a clip and, when looping, schedules its own next call after the clip's length plus the
// interval: a 1 second clip with interval 2 restarts every 3 seconds. The chain ends once the
// animation object is gone.
void GameEnterCtrl::PlayAni(engine::Animation* player, const std::string& clip, float interval, bool loop) {
    if (!player) return;
    HostAnimUtility::SafePlay(player, clip);
    if (!loop) return;
    engine::AnimationClip* c = player->GetClip(clip);
    engine::Ref<engine::Animation> anim(player);
    tarnix::Game::DelayedCall(
        [anim, clip, interval] {
            if (anim) PlayAni(anim.get(), clip, interval, true);
        },
        (c ? c->length() : 0) + interval);
}

void GameEnterCtrl::OnLevelEnter() {
    // At the rating levels the prompt asks first; the player presses enter again after answering.
    if (EvaluateController::DoEvaluate({}, {})) {
        Trace(kRoot + ": the rating prompt asks first");
        return;
    }
    // The id is taken once and shared, so the room setup, levelEntry and the log all refer to the
    // same stage.
    int id = NextBattleStage();
    BattleRoomManager::Instance().RandomRoomInfos(id);
    if (levelEntry) levelEntry(id);
    tarnix::PmzExt::LogKPLevelEnter(tarnix::Pmz::instance(), id);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(GameEnterCtrl) {
    using namespace screens;
    engine::ComponentTypes::Define<GameEnterCtrl>("GameEnterCtrl")
        .Base<engine::Component>()
        .Field("btn_Enter", &GameEnterCtrl::btn_Enter)
        .Field("text", &GameEnterCtrl::text)
        .Field("curLevel", &GameEnterCtrl::curLevel)
        .Field("mAnim", &GameEnterCtrl::mAnim);
}
