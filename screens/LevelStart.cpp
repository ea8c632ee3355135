/*
 * Starts a target level or a battle stage through one shared routine, which records the new game
 * in the player proxy, fades the sound and then loads the battlefield. It also works out which
 * battle stage comes next.
 */
#include "screens/LevelStart.h"

#include <algorithm>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "frame/sound/SoundManager.h"
#include "screens/Panels.h"
#include "screens/PrventMultipleCall.h"
#include "targets/StaticObjectManager.h"

namespace screens {

namespace {
bool Start(int id, Zt::Data::GameType type) {
    // A refused call returns false before the proxy or the sound is touched.
    if (PrventMultipleCall::entry()) return false;
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    Zt::Data::Hand hand = Zt::Data::Hand::RightHand;
    // Target practice keeps the proxy's current hand; battles use the right one.
    if (proxy && type == Zt::Data::GameType::TargetPractice) hand = proxy->curHand();
    if (proxy) proxy->create(1, 100, 100, 100, id, hand, Zt::Data::GameMode::Play, type);
    Zt::Sound::SoundManager::Instance()->FadeOutSound(0, 1);
    Trace("level: start " + std::to_string(id) +
          (type == Zt::Data::GameType::ActualCombat ? " (battle)" : " (target)"));
    StaticObjectManager::LoadBattleField(id, static_cast<int>(type));
    return true;
}
}  // namespace

int NextBattleStage() {
    int stages = 0;
    if (auto pre = tarnix::DataService::instance()->gamePredata()) stages = pre->stagedatas_size();
    int next = morlen::SaveManager::Instance()->playerConfig.maxLevel + 1;
    // With 10 stages, maxLevel 3 gives 4 and maxLevel 10 stays at 10. Without design data there is
    // no cap.
    return stages > 0 ? std::min(next, stages) : next;
}

bool StartTargetLevel(int levelId) {
    return Start(levelId, Zt::Data::GameType::TargetPractice);
}

bool StartBattleStage(int stageId) {
    return Start(stageId, Zt::Data::GameType::ActualCombat);
}

}  // namespace screens
