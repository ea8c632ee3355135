// What the shooting engine needs of the host, as its part of the game's hook set (GameHooks), filled once by
// the host's wiring. A hook that may stay empty says so where it is declared; the others are named at
// installation when they are empty. The seams the engine reads of the frame (the sound manager, the input,
// the interface queries, the saved player) hold the real ones by default, so a match runs without a host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProItemEffect.h"
#include "engine/Math.h"
#include "frame/render/MaterialFeature.h"
#include "frame/sound/SoundEnum.h"

namespace engine {
class GameObject;
}

struct ShootingHooks {
    // The match's item effects: the first record of an effect type, null for none. The item-effect table's
    // by default.
    std::function<std::shared_ptr<Zt::Protobuf::ProItemEffect>(Zt::Protobuf::Enum_EffectType)>
        firstItemEffect;
    // The saved player's weapon in use and shotgun spread factor; tarnix::Player's by default.
    std::function<int()> weaponInUse;
    std::function<float()> shotgunRangeRatio;

    // Scene objects the static-object manager keeps across matches (arm, bow, crosshair). May stay empty:
    // the shooter then loads its own.
    std::function<engine::GameObject*(EquipType)> keptObject;
    // Whether the field's lucky draw holds a prize shown at the start (adds 2 s to the ready delay).
    std::function<bool(int fieldId)> rewardDue;
    // The arrow record of the player's arrow id (the shooter falls back to the built-in arrow while empty).
    std::function<Zt::Protobuf::ProArrowCfg(int arrowId)> arrowConfig;
    // The bow record of a weapon that has a bow model of its own (its model and skin bundles), none for the
    // others. May stay empty: every weapon then wears the built-in rig.
    std::function<std::optional<Zt::Protobuf::ProBowCfg>(int weaponId)> bowConfig;
    // The condition text of a field's challenge ("" for none).
    std::function<std::string(int fieldId)> challengeCondition;

    // The shooter's sound calls: play (number, loop) -> track, stop (track), length (number) in seconds. The
    // sound manager's by default; may stay empty (no sound).
    struct ShooterSounds {
        std::function<int(Zt::Sound::SoundEnum, bool loop)> play;
        std::function<void(int track)> stop;
        std::function<float(Zt::Sound::SoundEnum)> length;
    };
    ShooterSounds shooterSounds;
    // The wind loops: fade in (sound number, loop, seconds) -> channel; fade out (channel, seconds). The
    // sound manager's by default; may stay empty (a silent wind).
    struct WindSounds {
        std::function<int(int sound, bool loop, float fade)> fadeIn;
        std::function<void(int channel, float fade)> fadeOut;
    };
    WindSounds windSounds;
    // The ejected shell's casing sound: whether it is playing, and play it after a delay. The sound manager's
    // by default; may stay empty (no casing sound).
    std::function<bool()> casingPlaying;
    std::function<void(float delay)> playCasing;
    // Named sounds of the rig and its effects (reload, fill, casing), played after a delay and stopped by
    // name. The scene's sound controller by default; may stay empty (no rig sounds).
    std::function<void(const std::string& name, float delay)> weaponSoundPlay;
    std::function<void(const std::string& name)> weaponSoundStop;
    // A hit effect's sound effect by number. The sound manager's by default; may stay empty (no hit sound).
    std::function<void(int sound)> hitSound;

    // Whether a touch is on the interface (except an element by name, on a named one, on a tagged one).
    // The frame's interface queries by default.
    struct UiQuery {
        std::function<bool(const std::string& exceptName)> overUi;
        std::function<bool(const std::string& name)> touchNamed;
        std::function<bool(const std::string& tag)> touchTagged;
    };
    UiQuery ui;
    // What the aim reads of the frame's touch: whether there is one, the first touch's movement since the
    // last frame (pixels), the pointer position and the ratio of the frame time to the touch's own time step.
    // The engine's input by default.
    struct TouchSource {
        std::function<bool()> hasTouch;
        std::function<engine::Vector2()> delta;
        std::function<engine::Vector3()> position;
        std::function<float()> deltaRev;
    };
    TouchSource touch;
    // Whether a finger is held; the frame's input by default.
    std::function<bool()> isPress;

    // The chosen field of the match and the loaded field's root (where kept arrows go); the bound shooter's
    // player and field by default.
    std::function<int()> chosenFieldId;
    std::function<engine::GameObject*()> fieldRoot;

    ShootingHooks();

    // The installed set's part.
    static ShootingHooks& Get();
    // Appends the name of each needed hook that is empty.
    void Unfilled(std::vector<std::string>& out) const;
};
