/*
 * Chooses the voice line for a shot's score and passes it to the sound hook. The hit count goes
 * first, then the points pick an entry from a table, and SoundEnum::None means silence.
 */
#include "match/ShootResultSound.h"

#include "config/CommonDefines.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "match/MatchHooks.h"

using Zt::Sound::SoundEnum;

SoundEnum ShootResultSound::ScoreSound(const Statistic* recorder, int hits, int total, int coin) {
    if (hits >= 4) return SoundEnum::VO_X10POINT_01;
    if (hits == 3) return SoundEnum::VO_X10POINT_02;
    if (hits == 2) return SoundEnum::VO_X10POINT_00;
    auto shot = recorder ? recorder->getCurRound() : nullptr;
    bool multi = recorder && recorder->multiTarget;
    // No shot, no results or a null first result all give -1, which every table lookup below turns
    // into None.
    int single = shot && !multi && !shot->listResults.empty() && shot->listResults[0]
                     ? shot->listResults[0]->hitScore
                     : -1;
    const int s = multi ? total : single;
    using Zt::Data::CommonDefines;
    // The regional edition calls the points in its own voice.
    if (Global::isCnVersion())
        return s >= 0 && s < static_cast<int>(CommonDefines::SOUND_POINTSCORE_SE_CN.size())
                   ? CommonDefines::SOUND_POINTSCORE_SE_CN[static_cast<std::size_t>(s)]
                   : SoundEnum::None;
    if (s < 0 || s >= static_cast<int>(CommonDefines::SOUND_SCORE_SE.size())) return SoundEnum::None;
    // The range test above must come first, because s is used directly as the index.
    return (coin == 1 ? CommonDefines::SOUND_SCORE_SE
                      : CommonDefines::SOUND_POINTSCORE_SE)[static_cast<std::size_t>(s)];
}

void ShootResultSound::PlayScoreSounds(const Statistic* recorder, int hits, int total) {
    // This draws from the generator that the match seeds, so an added or dropped draw would shift
    // all later ones in a replay.
    int coin = hits <= 1 ? GameRandom::Get().Range(0, 2) : 0;
    SoundEnum s = ScoreSound(recorder, hits, total, coin);
    if (s == SoundEnum::None) return;
    if (const auto& play = MatchHooks::Get().playScoreSound) play(s);
}
