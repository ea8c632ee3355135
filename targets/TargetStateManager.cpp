#include "targets/TargetStateManager.h"

void TargetStateManager::UpdateTargets() {
    if (navAgents && targetTrans) navAgents->SetDestination(targetTrans->position());
}
