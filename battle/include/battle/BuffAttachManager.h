// The choice of which monsters around an emitter receive a buff.
#pragma once

#include <vector>

class TargetObject;

class BuffAttachManager {
  public:
    static BuffAttachManager& Instance();

    bool AttachBuff(int buffId, const std::vector<TargetObject*>& monsters, TargetObject* emitter,
                    int playerAttack);
    std::vector<TargetObject*> FindMonster(int buffId, const std::vector<TargetObject*>& monsters,
                                           TargetObject* emitter);
};
