// The kinds the shooting engine shares with the match: weapon kinds, hands, modes and game types.
#pragma once

#include "GamePredata.pb.h"

using WeaponType = tarnix::data::WeaponType;

enum class Hand { LeftHand = 0, RightHand = 1 };
enum class GameMode { Watch = 0, Play = 1 };
enum class GameType { TargetPractice = 0, ActualCombat = 1 };
