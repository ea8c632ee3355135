// The match proxy: the parameters of the match about to start and the result of the last one. The start-up
// code registers one with Zt::Data::DataCore (registerNetworkProxy) and the screens find it there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "GamePredata.pb.h"
#include "data/IModelNetwork.h"
#include "frame/sound/MuteType.h"

namespace Zt::Data {

enum class Hand : int { LeftHand = 0, RightHand = 1 };
enum class GameMode : int { Watch = 0, Play = 1 };
enum class GameType : int { TargetPractice = 0, ActualCombat = 1 };
enum class WinOrLose : int { Win = 0, Lose = 1 };
enum class ShootPhase : int { None = 0, Fail = 1, Copper = 2, Silver = 3, Gold = 4, Crown = 5 };

struct PlayerParameter {
    int32_t arm_id = 0;
    int32_t bow_id = 0;
    int32_t crosshair_id = 0;
    int32_t arrow_id = 0;
    int32_t choosenFieldID = 0;
    Hand hand = Hand::LeftHand;
    GameMode mode = GameMode::Watch;
    GameType gameType = GameType::TargetPractice;
};

struct PlayerShootParam {
    int32_t score = 0;
    int32_t arrowed = 0;
    WinOrLose winLose = WinOrLose::Win;
    ShootPhase phase = ShootPhase::None;
    int32_t GoldScore = 0;
    int32_t SilverScore = 0;
    int32_t CopperScore = 0;
    int32_t residueBullets = 0;
    int32_t combo = 0;
    std::vector<tarnix::data::Currency> getCurrencies;
    int32_t killEnemeys = 0;
    int32_t headShot = 0;
    int32_t residueHp = 0;
    int32_t currlevel = 0;
    int32_t targetId = 0;
    bool dropKey = false;
    int32_t stageId = 0;
};

// The screens' mute mask is the sound engine's own type, so the music hears what the settings send.
using MuteType = Zt::Sound::MuteType;

class PlayerProxy : public IModelNetwork {
  public:
    void create(int32_t arm, int32_t bow, int32_t crosshair, int32_t arrow, int32_t field, Hand whichhand,
                GameMode gmode, GameType gType);
    PlayerParameter param() const { return _param; }
    Hand curHand() const { return _param.hand; }
    PlayerShootParam shootParam() const { return _sParam; }
    void setShootParam(PlayerShootParam value) { _sParam = std::move(value); }

    void changeParam();
    int32_t maxLevelPractice() const;
    void setMaxLevelPractice(int32_t value);
    // ALL while the sound controller has the sound switched off, else None.
    MuteType muteType() const;
    int32_t maxlevel() const { return 1; }
    void setMaxlevel(int32_t) {}
    int32_t getMedal(int32_t) const { return 0; }
    // Does nothing and never calls `completion`: nothing of the match is kept across runs.
    void asyncSave(std::function<void()> completion) { (void)completion; }

    ShootPhase forBGPhase = ShootPhase::None;

  private:
    PlayerParameter _param;
    PlayerShootParam _sParam;
};

}  // namespace Zt::Data
