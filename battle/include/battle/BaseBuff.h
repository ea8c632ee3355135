// A timed effect carried by one monster: the base of the speed, attack, dodge, healing and damage-over-time
// buffs.
#pragma once

#include <string>

#include "GamePredata.pb.h"
#include "engine/Routine.h"

class TargetObject;
namespace engine {
class GameObject;
}  // namespace engine

class BaseBuff {
  public:
    BaseBuff(int serial, const tarnix::data::SkillBuffData& row, TargetObject* carrier);
    virtual ~BaseBuff() = default;

    int BuffSrl = 0;
    float mTimeStart = 0;
    tarnix::data::SkillBuffData BuffData;
    TargetObject* mMonster = nullptr;
    std::string mSound;
    engine::GameObject* mEffect = nullptr;
    engine::RoutineHandle mCall;
    float durtion = 0;

    virtual bool IsAlive() const;
    virtual bool AllowMove() const { return true; }
    virtual bool Invincible() const { return false; }
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnStop();
    virtual void OnExtendAttributes(BaseBuff&) {}
    float Duration() const { return BuffData.during(); }
    void PlayEffect(const std::string& name, const std::string& attach);
    void OnDestroy();
};
