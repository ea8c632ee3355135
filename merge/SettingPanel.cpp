/*
 * Runs the settings panel's two sliding switches, sound and music, and its close button. A side is
 * held as 1 for on and -1 for off; a click flips it, slides the knob to that multiple of KnobX,
 * and a completion callback then recolours the parts. The sound switch starts from SoundController
 * and writes the setting back, then starts or stops playback when the slide ends. A flag per
 * switch drops clicks while its knob is moving.
 */
#include "merge/SettingPanel.h"

#include <fmt/format.h>

#include "PanelHelpers.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

namespace MergeWeapon {

void SettingPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SettingPanel::Close));
    if (btn_Sound) listeners_ += btn_Sound->onClick.AddListener(Call(this, &SettingPanel::ClickSound));
    if (btn_Music) listeners_ += btn_Music->onClick.AddListener(Call(this, &SettingPanel::ClickMusic));
    SetInitPos();
}

// Any of the three parts may be null and is then left out.
void SettingPanel::Look(engine::Image* knob, engine::Image* track, engine::Text* status, bool on) {
    const engine::Color c = static_cast<engine::Color>(on ? Color_Green : Color_Grey);
    for (engine::Image* i : {knob, track})
        if (i) i->setColor(c);
    if (status) status->setText(on ? "ON" : "OFF");
}

void SettingPanel::SetInitPos() {
    bool on = SoundController::IsSoundOn();
    soundIndex = on ? 1 : -1;
    // On and off lie mirrored about x = 0: soundIndex 1 gives KnobX, -1 gives -KnobX. The knob
    // jumps there without a slide and keeps its y.
    if (pointSound) {
        engine::Vector3 p = pointSound->transform().localPosition();
        pointSound->transform().setLocalPosition({soundIndex * KnobX, p.y, 0});
    }
    Look(pointSound.get(), btnSoundFill.get(), sound_Status.get(), on);
    musicIndex = 1;
}

void SettingPanel::ClickSound() {
    if (isSoundMove) return;
    isSoundMove = true;
    // Flipped before the slide starts, because both the target x and the callback read the new
    // side from it.
    soundIndex = -soundIndex;
    SoundController::setIsSoundOn(!SoundController::IsSoundOn());
    // The callback runs about 0.2 s later, so it holds a Ref and tests it first, in case the panel
    // has gone by then.
    engine::Ref<SettingPanel> self(this);
    auto done = [self] {
        if (!self) return;
        const bool on = self->soundIndex > 0;
        Look(self->pointSound.get(), self->btnSoundFill.get(), self->sound_Status.get(), on);
        Zt::Sound::SoundManager* sounds = Zt::Sound::SoundManager::Instance();
        if (on) {
            sounds->PlayBGM(SwitchOnMusic, true);
            screens::Trace(
                fmt::format("UIBlueprintMerge/SettingPanel: sound on, music {} playing", SwitchOnMusic));
        } else {
            sounds->StopAll();
            screens::Trace("UIBlueprintMerge/SettingPanel: sound off, every sound stopped");
        }
        // Cleared on both branches; left set, the switch would ignore each later click.
        self->isSoundMove = false;
    };
    // Without a knob the same callback runs after the same delay, so the flag is still cleared.
    if (pointSound)
        engine::Tweens::LocalMoveX(pointSound->transform(), soundIndex * KnobX, 0.2f)
            .SetTarget(this)
            .OnComplete(done);
    else
        Invoke(done, 0.2f);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

void SettingPanel::ClickMusic() {
    // Separate from isSoundMove, so one switch can be clicked while the other slides.
    if (isMusicMove) return;
    isMusicMove = true;
    musicIndex = -musicIndex;
    engine::Ref<SettingPanel> self(this);
    auto done = [self] {
        if (!self) return;
        Look(self->pointMusic.get(), self->btnMusicFill.get(), self->music_Status.get(),
             self->musicIndex > 0);
        self->isMusicMove = false;
    };
    if (pointMusic)
        engine::Tweens::LocalMoveX(pointMusic->transform(), musicIndex * KnobX, 0.2f)
            .SetTarget(this)
            .OnComplete(done);
    else
        Invoke(done, 0.2f);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

void SettingPanel::Close() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

}  // namespace MergeWeapon

ENGINE_COMPONENT_TYPES(SettingPanel) {
    using namespace MergeWeapon;
    engine::ComponentTypes::Define<SettingPanel>("MergeWeapon.SettingPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SettingPanel::btn_Close)
        .Field("btn_Sound", &SettingPanel::btn_Sound)
        .Field("btn_Music", &SettingPanel::btn_Music)
        .Field("sound_Status", &SettingPanel::sound_Status)
        .Field("music_Status", &SettingPanel::music_Status)
        .Field("pointSound", &SettingPanel::pointSound)
        .Field("btnSoundFill", &SettingPanel::btnSoundFill)
        .Field("pointMusic", &SettingPanel::pointMusic)
        .Field("btnMusicFill", &SettingPanel::btnMusicFill);
}
