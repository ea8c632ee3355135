// The spoken score of a shot.
#pragma once

#include "frame/sound/SoundEnum.h"
#include "match/Statistic.h"

class ShootResultSound {
  public:
    // What is spoken for a shot: a number, "n points", or the call for several targets; None for nothing.
    static Zt::Sound::SoundEnum ScoreSound(const Statistic* recorder, int hits, int total, int coin);
    // Picks with one draw and plays the sound as an effect (through the match's hook).
    static void PlayScoreSounds(const Statistic* recorder, int hits, int total);
};
