/*
 * Two maps share the ArrowState key: one gives the blueprint path, the other holds the effect.
 * With one slot per state, a manager caches at most one effect for flight and one for the hit.
 */
#pragma once

#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "frame/DelayDisable.h"

// The arrow trail effects, kept once per arrow state.

enum class ArrowState { fly = 0, hit = 1 };

class ArrowEffectManager {
  public:
    std::map<ArrowState, engine::Ref<DelayDisable>> arrowFxCached;
    bool isPreloadFinshed = false;
    // Both states name the same blueprint, yet their separate keys give them separate cache slots.
    std::map<ArrowState, std::string> arrowFxPath{{ArrowState::fly, "Blueprints/Effect/Arrow_Effect_Trail"},
                                                  {ArrowState::hit, "Blueprints/Effect/Arrow_Effect_Trail"}};

    void preLoadWhenArrowOK();
    void playArrowFx(ArrowState state, engine::Transform* parent, engine::Vector3 offset);
    void stopArrowFx(ArrowState state);
    void ClearAll();
};
