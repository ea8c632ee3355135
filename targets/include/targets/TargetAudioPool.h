#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "targets/TargetEffectObject.h"

// The sounds that go with a target's effects.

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
