/*
 * Decides at which levels the player is asked to rate the game, and which level comes next after a
 * refusal. The state sits in alertEvaluateLv: a positive value names the one level that asks, 0
 * allows the whole level list, and a negative value stops asking.
 */
#include "match/RatingPrompts.h"

#include <algorithm>

#include "data/SaveManager.h"

namespace {
morlen::GlobalConfig& Cfg() {
    return morlen::SaveManager::Instance()->globalConfig;
}
}  // namespace

bool EvaluateController::IsEvaluateLv(int level) {
    int alert = Cfg().alertEvaluateLv;
    if (alert > 0) return level == alert;
    if (alert < 0) return false;
    return std::find(mPopUplevels.begin(), mPopUplevels.end(), level) != mPopUplevels.end();
}

bool EvaluateController::Due() {
    // A player who once chose to go is not asked again, whatever the level.
    return !Cfg().isEvaluate && IsEvaluateLv(morlen::SaveManager::Instance()->playerConfig.maxLevel);
}

void EvaluateController::OnClickGo() {
    Cfg().isEvaluate = true;
    Cfg().alertEvaluateLv = 0;
    morlen::SaveManager::Instance()->SaveGloableCfg();
}

// Moves the prompt to the list entry after the highest level reached, or to -1 after the last
// entry.
void EvaluateController::OnClickLater() {
    int level = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    auto it = std::find(mPopUplevels.begin(), mPopUplevels.end(), level);
    if (it == mPopUplevels.end())
        Cfg().alertEvaluateLv = 0;
    else
        Cfg().alertEvaluateLv = it + 1 == mPopUplevels.end() ? -1 : *(it + 1);
    morlen::SaveManager::Instance()->SaveGloableCfg();
}

std::vector<int> FiveStarPromptLevels(bool newEvaluate) {
    std::vector<int> levels;
    if (newEvaluate) levels.push_back(7);
    for (int l : {25, 50, 100}) levels.push_back(l);
    return levels;
}

// With {7, 25, 50, 100}, 7 leads to 25 and 100 to -1; a level outside the list comes back
// unchanged.
int FiveStarLater(int assessmentLevel, const std::vector<int>& levels) {
    auto it = std::find(levels.begin(), levels.end(), assessmentLevel);
    if (it == levels.end()) return assessmentLevel;
    return it + 1 == levels.end() ? -1 : *(it + 1);
}
