// The manager that runs the timed effects of one monster.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "battle/BaseBuff.h"
#include "engine/Component.h"

class TargetObject;

class BuffManager : public engine::Component {
  public:
    // Plain pointers that own nothing; the shared pointers in mBuffList keep the buffs alive, so
    // an entry must not outlast its buff there.
    std::map<int, BaseBuff*> mBuffDict;
    std::vector<int> mBuffTypeList;
    std::list<std::shared_ptr<BaseBuff>> mBuffList;
    // Raised before use, so the first serial is 1.
    int mBuffSrl = 0;
    bool IsAllowMove = true;
    bool IsInvincible = false;
    // Null until Init is called.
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
