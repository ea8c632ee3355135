// What a dying gas monster or hornet monster leaves behind: a gas cloud that buffs one nearby monster of its
// wave each second while its effect lasts, and a swarm that buffs every remaining monster of the current wave
// each second for eight seconds.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

class TargetManager;
class TargetObject;
namespace engine {
class Blueprint;
}

class N2Controller : public engine::Component {
  public:
    std::string effectBlueprint;
    engine::Ref<engine::AudioSource> gasSound;
    float mAttackRadius = 0;
    int mTrigerBuffID = 0;
    TargetManager* mTargetMgr = nullptr;
    int mRound = 0;
    bool mUpdate = false;
    TargetObject* mTarget = nullptr;
    float mLastUpdate = 0;
    // The cloud effect made by InitData; the controller leaves it to its own end.
    engine::Ref<engine::GameObject> cloud;

    void InitData(TargetManager* targetMgr, float radius, int buffId, int round);
    void Update() override;
    // One look for a monster to buff, as each second of real time makes.
    void Tick();
};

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
