#include "economy/RandomDrawManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/Game.h"
#include "screens/UIManager.h"

namespace economy {

namespace {
std::string Badge() {
    return screens::UIManager::isOpenBackPack ? "currency_new" : "currency_old";
}
}  // namespace

void RandomRewardExhibition::OnExhibitionReward(int level) {
    shownLevel = level;
    const int id = RewardRandomInfo::GetRewardItemID(level);
    badge = id < 100 ? "" : Badge();
    shownPicture = RandomDrawManager::diagram + std::to_string(id);
}

void RandomRewardExhibition::OnClickClose() {
    engine::Destroy(card ? card.get() : &gameObject());
}

std::string RandomDrawManager::ReelName(int id) {
    std::string name = std::to_string(id);
    if (id >= 100 && screens::UIManager::isOpenBackPack) name += "New";
    return path + name;
}

std::vector<int> RandomDrawManager::ReelOrder(int d, int r) {
    const int c100 = 100, c200 = 200;
    if (d < 100 && r < 100) return {c100, d, c200, r, c100, d, c200};
    if (d < 100) {
        const int o = r == c100 ? c200 : c100;
        return {d, o, d, r, o, d, r};
    }
    if (r < 100) return {c100, r, c200, r, c100, c100, r};
    return {d, r, d, r, d, d, r};
}

void RandomDrawManager::SetExhibitionInfo(int levelId) {
    draw.SetExhibitionInfo(levelId);
    if (!draw.RandomInfo.empty()) SetItemSortOrder();
}

void RandomDrawManager::SetItemSortOrder() {
    mSprits.clear();
    for (int id : ReelOrder(draw.displayItemId, draw.rewardItemId)) mSprits.push_back(ReelName(id));
}

void RandomDrawManager::PlayRandomAni() {
    const int r = draw.rewardItemId;
    prizeIsBuff = r >= 100;
    prizePicture = diagram + std::to_string(r);
    spinning = true;
    engine::Ref<RandomDrawManager> self(this);
    // Each step checks that the card is still there, so a closed card ends the spin without a prize.
    step_ = tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->step_ = tarnix::Game::DelayedCall(
                [self] {
                    if (!self) return;
                    self->spinning = false;
                    self->draw.OnClickRewardAd();
                    RewardRandomInfo::SetRandomCount(RewardRandomInfo::RandomCount() + 1);
                    if (self->randomExhibition) self->randomExhibition->OnExhibitionReward(self->draw.level);
                },
                stopClipLength + 0.5f);
        },
        2.0f);
}

void RandomDrawManager::OnHaveBeenRewarded(LotteryResults result, int rewardID) {
    if (result == LotteryResults::RewardNone) engine::Debug::LogError("===========State is wrong");
    if (result != LotteryResults::RewardNone) {
        prizeIsBuff = result == LotteryResults::RewardBuff;
        prizePicture = diagram + std::to_string(rewardID);
    }
    selfShown = false;
    rewardDisplayShown = true;
}

void RandomDrawManager::OnDestroy() {
    tarnix::Game::CancelCall(step_);
    mSprits.clear();
}

}  // namespace economy
