// A target's effect pools, filled from short lists of resource names: the visual effects it shows when it
// appears, is hit or dies (made once at load, inactive, so a hit only moves and shows one), and the sounds
// that go with them; and the two blueprint components of a target's look on a field: its planar shadow and
// highlight, and a shadow that never turns with its target.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Renderer.h"
#include "frame/render/IBaseField.h"
#include "frame/render/MaterialFeature.h"
#include "services/DetectHardware.h"

class TargetManager;

enum class TargetEffStatus { Active = 0, Hit = 1, HitBase = 2, Death = 3 };

template <class T>
class TargetEffectObject {
  public:
    using List = std::vector<T*>;
    virtual ~TargetEffectObject() = default;

    // The resources of each status in the order of its name list; a slot is null when its resource is not a
    // T.
    std::map<TargetEffStatus, List> m_FxSampe;

    // `targetMgr` is handed on to the forms of load; none of them needs it.
    virtual void load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne);
    // Null for a status never loaded.
    virtual const List* getTargetEffect(TargetEffStatus status) const;
    virtual void clearAll() { m_FxSampe.clear(); }

    // Null, "" and "none" name nothing.
    static bool NamesNothing(const std::string& names) { return names.empty() || names == "none"; }

  protected:
    virtual std::string folder() const = 0;
};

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

class TargetAudioPool : public TargetEffectObject<engine::AudioClip> {
  public:
    // The clips of each status keyed by score ring ("name@ring" entries); unkeyed clips stay in m_FxSampe.
    std::map<TargetEffStatus, std::map<int, engine::AudioClip*>> m_Audios;

    void load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) override;
    // The clip of a ring, else a random unkeyed one.
    engine::AudioClip* getTargetEffect(TargetEffStatus status, int index) const;
    engine::AudioClip* getRandomTargetEffect(TargetEffStatus status) const;
    using TargetEffectObject::getTargetEffect;
    void clearAll() override;

  protected:
    std::string folder() const override { return "Sound/"; }
};

// Sets the target's materials up for the planar shadow and highlight the device can afford, in the field's
// light.
class TargetRendererGather : public engine::Component {
  public:
    static constexpr const char* NO_SHADOW = "Unlit/NoShadowPlanar";
    static constexpr const char* HARD_SHADOW = "Unlit/HardShadowPlanar";
    static constexpr const char* SOFT_SHADOW = "Unlit/SoftShadowPlanar";

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    bool enable_gross = false;

    void ApplyShadow(Shadow_Feature shadow_type, const IBaseField* field_env, float ground_height);
    void ApplySpecular(Material_Feature material_type, const IBaseField* field_env);
};

// Keeps a shadow object at its first world rotation: it follows its parent's position, never its turning.
class TargetShadow : public engine::Component {
  public:
    engine::Quaternion original_Rot;
    void Start() override;
    void LateUpdate() override;
};
