/*
 * Holds the parameters of the current game and passes practice progress and the sound setting
 * through from their owners. The highest practice level lives in SaveManager's playerConfig, not
 * here.
 */
#include "data/PlayerProxy.h"

#include "data/SaveManager.h"
#include "frame/sound/SoundController.h"

namespace Zt::Data {

void PlayerProxy::create(int32_t arm, int32_t bow, int32_t crosshair, int32_t arrow, int32_t field,
                         Hand whichhand, GameMode gmode, GameType gType) {
    _param.arm_id = arm;
    _param.bow_id = bow;
    _param.crosshair_id = crosshair;
    _param.arrow_id = arrow;
    _param.choosenFieldID = field;
    _param.hand = whichhand;
    _param.mode = gmode;
    _param.gameType = gType;
}

void PlayerProxy::changeParam() {
    _sParam.phase = ShootPhase::None;
    // Progress only moves up: with a stored level of 3, a win on field 4 stores 4 and saves, while
    // a win on field 2 changes nothing.
    if (_sParam.winLose == WinOrLose::Win && maxLevelPractice() < _param.choosenFieldID) {
        setMaxLevelPractice(_param.choosenFieldID);
        morlen::SaveManager::Instance()->SavePlayerCfg();
    }
}

int32_t PlayerProxy::maxLevelPractice() const {
    return morlen::SaveManager::Instance()->playerConfig.maxLevel;
}
void PlayerProxy::setMaxLevelPractice(int32_t value) {
    morlen::SaveManager::Instance()->playerConfig.maxLevel = value;
}

MuteType PlayerProxy::muteType() const {
    return SoundController::IsSoundOn() ? MuteType::None : MuteType::ALL;
}

}  // namespace Zt::Data
