/*
 * Takes a challenge's stored buff by reading its item id before resetting the entry, and reports
 * the match hooks to game::Need under readable names. Rewards of another kind return nothing and
 * are not reset.
 */
#include "match/MatchHooks.h"

#include "economy/RewardRandomInfo.h"
#include "game/HookCheck.h"

std::optional<int> MatchHooks::StoredLotteryBuff(int challengeId) {
    using economy::RewardRandomInfo;
    if (RewardRandomInfo::CheckReward(challengeId) != economy::LotteryResults::RewardBuff)
        return std::nullopt;
    int id = RewardRandomInfo::GetRewardItemID(challengeId);
    RewardRandomInfo::Reset(challengeId);
    return id;
}

void MatchHooks::Unfilled(std::vector<std::string>& out) const {
    game::Need(out, "match.playScoreSound", playScoreSound);
    game::Need(out, "match.takeLotteryBuff", takeLotteryBuff);
    game::Need(out, "match.touchTrail", touchTrail);
}
