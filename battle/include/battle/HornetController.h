// What a dying hornet monster leaves behind: a swarm that buffs every remaining monster of the current wave
// each second for eight seconds.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

class TargetManager;
class TargetObject;

class HornetController : public engine::Component {
  public:
    static constexpr float kSwarmSeconds = 8;

    std::string effectAttack;
    engine::Ref<engine::AudioSource> beeFlying;
    int mBuffID = 0;
    TargetManager* mTargetMgr = nullptr;
    int mRound = 0;
    int mPlayerAttack = 0;
    TargetObject* mEmitter = nullptr;
    engine::RoutineHandle cor;

    void InitData(TargetObject* emitter, TargetManager* targetMgr, int buffId, int round, int playerAttack);
    // Buffs every remaining monster of the match's current wave.
    void AddBuff();
    void OnDestroy() override;

  private:
    void Stop();
    engine::RoutineHandle repeat_;
};
