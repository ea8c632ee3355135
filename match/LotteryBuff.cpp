/*
 * Passes the challenge id to the takeLotteryBuff hook and returns its answer.
 */
#include "match/LotteryBuff.h"

#include "match/MatchHooks.h"

std::optional<int> LotteryBuff::Take(int challengeId) {
    return MatchHooks::Get().takeLotteryBuff(challengeId);
}
