// Timed effects carried by one monster (speed, attack, dodge, healing and damage over time), the manager
// that runs them per monster, and the choice of which monsters around an emitter receive one.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class TargetObject;
namespace engine {
class GameObject;
}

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

// Adds an amount to one of the carrier's values at the start and takes it back at the stop.
class MoveSpeedBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddSpeed = 0;
    void OnStart() override;
    void OnStop() override;
};

class AttackBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddDamage = 0;
    void OnStart() override;
    void OnStop() override;
};

class DodgeBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddDodge = 0;
    void OnStart() override;
    void OnStop() override;
};

class CureBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    int mCurDamageCount = 0;
    float mLastBuffTime = 0;
    bool IsAlive() const override { return mCurDamageCount > 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;
};

class DotBuff : public BaseBuff {
  public:
    DotBuff(int serial, const tarnix::data::SkillBuffData& row, TargetObject* carrier, int playerAttack)
        : BaseBuff(serial, row, carrier), mPlayerAttack(playerAttack) {}
    int mCurDamageCount = 0;
    float mLastBuffTime = 0;
    int mPlayerAttack = 0;
    bool IsAlive() const override { return mCurDamageCount > 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

  private:
    void Deal(int damage);
};

class IceBuff : public DotBuff {
  public:
    using DotBuff::DotBuff;
    bool AllowMove() const override { return false; }
};

class InvincibleBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    bool Invincible() const override { return true; }
};

class BuffManager : public engine::Component {
  public:
    std::map<int, BaseBuff*> mBuffDict;
    std::vector<int> mBuffTypeList;
    std::list<std::shared_ptr<BaseBuff>> mBuffList;
    int mBuffSrl = 0;
    bool IsAllowMove = true;
    bool IsInvincible = false;
    TargetObject* mMonster = nullptr;

    void Init(TargetObject* target) { mMonster = target; }
    bool AddBuff(int buffId, int playerAttack);
    bool HasBuffID(int buffType) const;
    void RemoveBuff(BaseBuff* buff);
    void UpdateAttributes();
    int GenSrl() { return ++mBuffSrl; }
    void DestroyAll();
    void Update() override;
};

class BuffAttachManager {
  public:
    static BuffAttachManager& Instance();

    bool AttachBuff(int buffId, const std::vector<TargetObject*>& monsters, TargetObject* emitter,
                    int playerAttack);
    std::vector<TargetObject*> FindMonster(int buffId, const std::vector<TargetObject*>& monsters,
                                           TargetObject* emitter);
};
