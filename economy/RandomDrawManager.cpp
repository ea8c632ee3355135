/*
 * Runs a lottery card: it lays out the reel, opens with a hint for a free draw or an ad draw,
 * spins, and hands the result to the exhibition. SetExhibitionInfo prepares draw, which the reel,
 * the prize picture and the handover all read, so it has to come before PlayRandomAni. The spin is
 * a chain of delayed calls kept in step_, while handStep_ holds the separate hand hint. A prize
 * won earlier skips the reel through OnHaveBeenRewarded.
 */
#include "economy/RandomDrawManager.h"

#include <fmt/format.h>

#include "LotteryScreenSteps.h"
#include "economy/RandomRewardExhibition.h"
#include "economy/ScreenEffects.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace economy {

using namespace lottery_screen;

namespace {
float ClipLength(const engine::Ref<engine::Animation>& anim, const std::string& clip, float otherwise) {
    return anim && anim->GetClip(clip) ? anim->GetClip(clip)->length() : otherwise;
}
}  // namespace

// The open backpack changes only ids from 100 up: 200 becomes path + "200New", while 12 stays path
// + "12".
std::string RandomDrawManager::ReelName(int id) {
    std::string name = std::to_string(id);
    if (id >= 100 && screens::UIManager::isOpenBackPack) name += "New";
    return path + name;
}

// Gives the seven reel places from the displayed id d and the prize id r. In all four cases the
// prize stands in the middle, at index 3. Ids from 100 up are buffs: d = 3 and r = 100 make o =
// 200 and the order 3, 200, 3, 100, 200, 3, 100. When only the prize is a weapon, d is not placed
// and both 100 and 200 fill the gaps.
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

engine::Sprite* RandomDrawManager::LoadSprite(const std::string& name, const std::string& folder) {
    return engine::Resources::Load<engine::Sprite>(folder + name);
}

void RandomDrawManager::SetExhibitionInfo(int levelId) {
    draw.SetExhibitionInfo(levelId);
    if (!draw.RandomInfo.empty()) SetItemSortOrder();
}

void RandomDrawManager::SetItemSortOrder() {
    mSprits.clear();
    for (int id : ReelOrder(draw.displayItemId, draw.rewardItemId)) mSprits.push_back(ReelName(id));
    // Images and names share the index, so an unset image is skipped without shifting the pictures
    // after it.
    for (std::size_t i = 0; i < imgList.size() && i < mSprits.size(); ++i) {
        if (!imgList[i]) continue;
        imgList[i]->setSprite(engine::Resources::Load<engine::Sprite>(mSprits[i]));
        imgList[i]->SetNativeSize();
    }
    screens::Trace(fmt::format("{}: level {} number {}, prize {} beside {}", Screen, draw.level,
                               RewardRandomInfo::RandomCount(), draw.rewardItemId, draw.displayItemId));
}

// When the two levels match, the unlock clip plays and the hand and button follow once it has
// ended. Otherwise the ad hint for the current edition appears at once.
void RandomDrawManager::PlayEnterAni(int level, int getAwardLevel) {
    if (level == getAwardLevel) {
        const float length = fx::PlayClip(ani, UnlockClip, Screen);
        engine::Ref<RandomDrawManager> self(this);
        handStep_ = tarnix::Game::DelayedCall(
            [self] {
                if (!self) return;
                Shown(self->go_Hand, true);
                fx::PlayClip(self->ani, HandClip, Screen);
                if (self->btn_AD) self->btn_AD->setInteractable(true);
                screens::Trace(Screen + ": the hand points at the free draw");
            },
            length);
        return;
    }
    if (Global::isCnVersion()) {
        Shown(adTip_CN, true);
        if (cueWords) cueWords->setText(CueWordsCn);
    } else {
        Shown(adTip_EN, true);
    }
    Shown(adTip, true);
    screens::Trace(Screen + ": a watched ad draws");
}

void RandomDrawManager::PlayTipAni() {
    // The state is read only after PlayClip returned a positive length. Half speed makes the clip
    // last twice as long.
    if (fx::PlayClip(ani, TipClip, Screen) > 0)
        if (auto* state = ani->GetState(TipClip)) state->setSpeed(0.5f);
    screens::Trace(Screen + ": still locked");
}

// Fills only the image that fits the id; the other one keeps what it had.
void RandomDrawManager::ShowPrize(engine::Ref<engine::Image>& weaponImage,
                                  engine::Ref<engine::Image>& buffImage, int id) {
    Picture(id < 100 ? weaponImage : buffImage, LoadSprite(std::to_string(id), diagram));
}

void RandomDrawManager::PlaySound(const std::string& sound, bool loop) {
    Zt::Sound::SoundManager::Instance()->Play(sound, static_cast<int>(Zt::Sound::MuteType::SoundEff), loop,
                                              1);
}

void RandomDrawManager::StopSound(const std::string& sound) {
    Zt::Sound::SoundManager::Instance()->Stop(sound, static_cast<int>(Zt::Sound::MuteType::SoundEff));
}

void RandomDrawManager::PlayRandomAni() {
    const int r = draw.rewardItemId;
    prizeIsBuff = r >= 100;
    prizePicture = diagram + std::to_string(r);
    spinning = true;
    // A hand step that is still waiting would bring the hand back and enable the button in the
    // middle of the spin.
    tarnix::Game::CancelCall(handStep_);
    Shown(go_Hand, false);
    ShowPrize(rewardImg, buffImg, r);
    fx::PlayClip(randomAni, RotateClip, Screen);
    PlaySound("SE_ROLL", true);
    screens::Trace(Screen + ": the reel spins");
    engine::Ref<RandomDrawManager> self(this);
    // Each step checks that the card is still there, so a closed card ends the spin without a prize.
    step_ = tarnix::Game::DelayedCall(
        [self] {
            if (!self) return;
            self->StopSound("SE_ROLL");
            if (self->randomAni) self->randomAni->Stop(RotateClip);
            fx::PlayClip(self->randomAni, StopClip, Screen);
            self->PlaySound("SE_ROLL_STOP", true);
            // The stop sound loops until the next stage, so a missing clip still needs a length;
            // stopClipLength stands in for it.
            const float length = ClipLength(self->randomAni, StopClip, stopClipLength);
            // Each stage stores its successor in the same step_, so one cancel in OnDestroy
            // reaches whichever stage is waiting.
            self->step_ = tarnix::Game::DelayedCall(
                [self, length] {
                    if (!self) return;
                    self->StopSound("SE_ROLL_STOP");
                    self->step_ = tarnix::Game::DelayedCall(
                        [self] {
                            if (!self) return;
                            // Both looping sounds have ended by now, so OnDestroy no longer has to
                            // stop them.
                            self->spinning = false;
                            self->PlaySound("SE_PITH_ON");
                            if (self->randomAni) self->randomAni->Stop(StopClip);
                            self->draw.OnClickRewardAd();
                            // The count rises here only for a spin that reached its end; a card
                            // closed earlier leaves it unchanged.
                            RewardRandomInfo::SetRandomCount(RewardRandomInfo::RandomCount() + 1);
                            screens::Trace(fmt::format("{}: level {} won prize {}, lottery number now {}",
                                                       Screen, self->draw.level, self->draw.rewardItemId,
                                                       RewardRandomInfo::RandomCount()));
                            // Only the level is passed on; the exhibition looks up the prize id
                            // from it by itself.
                            if (self->randomExhibition)
                                self->randomExhibition->OnExhibitionReward(self->draw.level);
                        },
                        0.5f);
                },
                length);
        },
        2.0f);
}

// Shows a prize that was won before, without a spin: it fills the picture, adds the badge for a
// buff, and swaps the draw widget for rewardDisplay.
void RandomDrawManager::OnHaveBeenRewarded(LotteryResults result, int rewardID) {
    TurnForever(lightCircul);
    if (result == LotteryResults::RewardNone) engine::Debug::LogError("===========State is wrong");
    if (result == LotteryResults::RewardWeapon) {
        prizeIsBuff = false;
        prizePicture = diagram + std::to_string(rewardID);
        ShowPrize(rewardImg, buffImg, rewardID);
    }
    if (result == LotteryResults::RewardBuff) {
        prizeIsBuff = true;
        prizePicture = diagram + std::to_string(rewardID);
        if (currency) {
            currency->setSprite(engine::Resources::Load<engine::Sprite>(Badge()));
            currency->SetNativeSize();
        }
        ShowPrize(rewardImg, buffImg, rewardID);
    }
    selfShown = false;
    rewardDisplayShown = true;
    Shown(rewardDisplay, true);
    screens::Trace(fmt::format("{}: prize {} already won", Screen, rewardID));
    // The widget's own object goes; on a card it is a part of the card, never the card itself.
    if (transform().parent()) gameObject().SetActive(false);
}

// The spinning flag does not tell which stage was running, so both loops are stopped. The steps
// are cancelled first, so none of them can start a sound afterwards.
void RandomDrawManager::OnDestroy() {
    tarnix::Game::CancelCall(step_);
    tarnix::Game::CancelCall(handStep_);
    if (spinning) {
        StopSound("SE_ROLL");
        StopSound("SE_ROLL_STOP");
    }
    mSprits.clear();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RandomDrawManager) {
    using economy::RandomDrawManager;
    engine::ComponentTypes::Define<RandomDrawManager>("RandomDrawManager")
        .Base<engine::Component>()
        .Field("imgList", &RandomDrawManager::imgList)
        .Field("lightCircul", &RandomDrawManager::lightCircul)
        .Field("randomAni", &RandomDrawManager::randomAni)
        .Field("ani", &RandomDrawManager::ani)
        .Field("rewardDisplay", &RandomDrawManager::rewardDisplay)
        .Field("rewardImg", &RandomDrawManager::rewardImg)
        .Field("buffImg", &RandomDrawManager::buffImg)
        .Field("currency", &RandomDrawManager::currency)
        .Field("go_Hand", &RandomDrawManager::go_Hand)
        .Field("adTip", &RandomDrawManager::adTip)
        .Field("adTip_CN", &RandomDrawManager::adTip_CN)
        .Field("adTip_EN", &RandomDrawManager::adTip_EN)
        .Field("cueWords", &RandomDrawManager::cueWords)
        .Field("btn_AD", &RandomDrawManager::btn_AD)
        .Field("randomExhibition", &RandomDrawManager::randomExhibition);
}
