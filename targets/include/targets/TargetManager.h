// The targets of a match, grouped by round, and the round queries the shooter asks.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "targets/TargetObject.h"

class TargetManager {
  public:
    // The manager of the running match; null outside one.
    static TargetManager* Instance();
    static void SetInstance(TargetManager* mgr);

    static inline float Max_Tractor_Z = 0.0f;
    static inline float Min_Target_Z = 0.0f;

    std::shared_ptr<TargetObject> Add(int round, std::shared_ptr<TargetObject> target);

    const std::vector<std::shared_ptr<TargetObject>>& GetRoundTargets(int round) const;
    TargetObject* foundTarget(int round, const engine::Collider* collider) const;
    TargetObject* FindObject(int round, int id) const;
    std::vector<TargetObject*> foundRealTarget(int round) const;
    std::vector<TargetObject*> FoundPromptTarget(int round) const;
    bool isInteractive(int round) const;
    void roundCollision(int round, bool enable);
    void roundInteractiveCollision(int round, bool enable);
    void PauseRoundAnim(int round);

  private:
    std::map<int, std::vector<std::shared_ptr<TargetObject>>> rounds_;
};
