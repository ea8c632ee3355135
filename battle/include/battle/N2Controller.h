// What a dying gas monster leaves behind: a gas cloud that buffs one nearby monster of its wave each
// second while its effect lasts.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

class TargetManager;
class TargetObject;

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
