// The hooks of the merge mode.
#include <memory>
#include <string>

#include "GameHookWiring.h"
#include "Wiring.h"
#include "data/SaveDataCom.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/sound/AudioType.h"
#include "merge/ObjectPool.h"

namespace host {

namespace {

// The merge mode's clips ("Audio/<type>") as headless clips of a second and a half.
void RegisterMergeClips() {
    // Both ends are included and the values between are taken one by one, so the types that need a
    // clip have to lie in the range from Click to Box; one placed outside it gets no clip here.
    for (int t = static_cast<int>(AudioType::Click); t <= static_cast<int>(AudioType::Box); ++t) {
        const std::string name = AudioTypeName(static_cast<AudioType>(t));
        const std::string path = "Audio/" + name;
        // A path that is already registered keeps what it has, so running the wiring twice does
        // not replace a clip.
        if (!engine::Resources::Exists(path))
            engine::Resources::Register(path, std::make_shared<engine::AudioClip>(name, 1.5f));
    }
}

}  // namespace

void AddMergeHooks(Services& s) {
    RegisterMergeClips();
    auto& sound = s.frame.sound;
    // The merge audio's switches and volumes live in the merge save record.
    sound.loadMergeAudio = [] {
        // The record is read on each call, so the sound side gets the values of that moment and
        // not those from wiring time.
        const SaveDataCom& save = SaveDataCom::Instance();
        ComAudioSettings a;
        a.MuteBgm = save.MuteBgm();
        a.MuteEffect = save.MuteEffect();
        a.BgmVolume = save.BgmVolume();
        a.EffectVolume = save.EffectVolume();
        return a;
    };
    sound.saveMergeAudio = [](const ComAudioSettings& a) {
        SaveDataCom& save = SaveDataCom::Instance();
        // Each setter runs only when its value differs from the record, so saving unchanged
        // settings calls none of the four.
        if (save.MuteBgm() != a.MuteBgm) save.SetMuteBgm(a.MuteBgm);
        if (save.MuteEffect() != a.MuteEffect) save.SetMuteEffect(a.MuteEffect);
        if (save.BgmVolume() != a.BgmVolume) save.SetBgmVolume(a.BgmVolume);
        if (save.EffectVolume() != a.EffectVolume) save.SetEffectVolume(a.EffectVolume);
    };
    sound.mergePool = [](const std::string& key, engine::Blueprint* blueprint, engine::Transform* parent,
                         float life) {
        return MergeWeapon::ObjectPool::Instance()->CreateObject(key, blueprint, parent, life);
    };
}

}  // namespace host
