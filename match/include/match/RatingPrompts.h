// When the game asks the player to rate it: the battle-mode prompt at its levels (yes or later), and the
// five-star prompt's later, which moves on to the next prompt level.
#pragma once

#include <array>
#include <vector>

class EvaluateController {
  public:
    static constexpr std::array<int, 3> mPopUplevels{6, 24, 49};
    static bool IsEvaluateLv(int level);
    // Whether the prompt is due for the battle level reached (never once rated).
    static bool Due();
    // The player's answers; both are saved.
    static void OnClickGo();
    static void OnClickLater();
};

// The five-star prompt's levels (7 only in the new-evaluation group) and what "later" stores: the next prompt
// level after the stored one, or -1 (never again) after the last.
std::vector<int> FiveStarPromptLevels(bool newEvaluate);
int FiveStarLater(int assessmentLevel, const std::vector<int>& levels);
