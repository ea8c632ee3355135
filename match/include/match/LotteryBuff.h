// The level's stored lottery buff and its coin factor.
#pragma once

#include <optional>

// The level's stored lottery buff: its reward id when the lottery result is a buff, consumed by the call.
struct LotteryBuff {
    // Through the match's hook: the stored lottery prize, read and cleared, unless a test put another.
    static std::optional<int> Take(int challengeId);
    // Reward id 100 doubles, any other triples.
    static int Factor(int rewardId) { return rewardId == 100 ? 2 : 3; }
};
