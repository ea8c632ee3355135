/*
 * Compares and copies a user by mute, level and levelPractice alone; levelMedal is left out of
 * both.
 */
#include "data/LocalUserCmp.h"

bool LocalUserCmp::Compare(const LocalUser& a, const LocalUser& b) {
    return a.mute == b.mute && a.level == b.level && a.levelPractice == b.levelPractice;
}

LocalUser LocalUserCmp::CheapCopy(const LocalUser& a) {
    LocalUser out;
    out.mute = a.mute;
    out.level = a.level;
    out.levelPractice = a.levelPractice;
    return out;
}
