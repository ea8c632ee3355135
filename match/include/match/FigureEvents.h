// The count clips' events on a settlement panel's object: each figure event (dollar, diamond, all) starts the
// panel's count over the clip's length; a sound event plays its sound effect. The count panel and the gift
// panel each have their own component of this kind.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"
#include "frame/sound/SoundManager.h"

template <class Panel>
class FigureEvents : public engine::Component, public engine::AnimationEventReceiver {
  public:
    // The count clips' length.
    static constexpr float figureLength = 1.27f;
    engine::Ref<Panel> panel;

    FigureEvents() {
        AddEventHandler("PlayAniDollar", [this] { PlayAniDollar(); });
        AddEventHandler("PlayAniDiamond", [this] { PlayAniDiamond(); });
        AddEventHandler("PlayAniAll", [this] { PlayAniAll(); });
        AddEventHandler("PlaySound", [this](const engine::AnimationEvent& e) { PlaySound(e.intParameter); });
    }
    void PlayAniDollar() { PlayFigure(); }
    void PlayAniDiamond() { PlayFigure(); }
    void PlayAniAll() { PlayFigure(); }
    void PlaySound(int sound) { Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false); }

  private:
    void PlayFigure() {
        if (!panel) panel = GetComponent<Panel>();
        if (panel) panel->PlayfigureAni(figureLength);
    }
};
