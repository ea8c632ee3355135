#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "targets/TargetEffectObject.h"

// The visual effects a target shows when it appears, is hit or dies (made once at load, inactive, so a hit
// only moves and shows one).

class TargetFx : public TargetEffectObject<engine::Blueprint> {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    std::map<TargetEffStatus, Objects> m_FxGameObj;
    std::map<int, engine::Ref<engine::GameObject>> mHitFx;

    engine::Transform* parent() const { return parent_.get(); }
    void setParent(engine::Transform* p) { parent_ = p; }

    // The hit status reads "rings&names", the i-th score ring showing the i-th effect.
    void load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) override;
    const Objects* getFxList(TargetEffStatus status) const;
    // The effect of a score ring, else that of ring 0; only the hit status has any.
    engine::GameObject* getFxList(TargetEffStatus status, int scoreIdx) const;
    void clearAll() override;

    void generallyLoad(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne);
    void onlyLoadHit(TargetManager* targetMgr, const std::string& SpecOne);

  protected:
    std::string folder() const override { return "Blueprints/Effect/effects/"; }

  private:
    engine::Ref<engine::Transform> parent_;
};
