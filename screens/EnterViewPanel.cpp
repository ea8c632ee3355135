/*
 * Runs the card shown before a level: it presents the level, offers a lottery and starts play.
 * Open creates the panel and showEnterView fills it, keeping the record in _challenge and the
 * start action in _loadScene for later clicks. isHasTrial, set by a stored reward or by
 * StartLottery, steers the buttons and animations. Levels below, at and above getAwardLevel take
 * different paths: a hint only, a draw without an ad, and a draw after an ad.
 */
#include "screens/EnterViewPanel.h"

#include <charconv>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/PhysicalContrl.h"
#include "economy/RandomDrawManager.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/splash/UIEnum.h"
#include "screens/AlertTips.h"
#include "screens/ErrorView.h"
#include "screens/LevelStart.h"
#include "screens/OfflinePanel.h"
#include "screens/Panels.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

namespace {
// Wraps a member function for a button; the reference is tested at click time, so a call that
// comes after the panel is gone does nothing.
template <class F>
std::function<void()> Call(EnterViewPanel* c, F f) {
    engine::Ref<EnterViewPanel> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
void Show(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->setInteractable(on);
}
}  // namespace

// Reads the reward id saved for a level; level 12 uses the key 12REWARD. from_chars leaves id
// untouched when it can't parse a number, so a missing or non-numeric value yields 0, which
// showEnterView takes as no reward.
int EnterViewPanel::StoredTrialReward(int level) {
    int id = 0;
    std::string stored = engine::PlayerPrefs::GetString(std::to_string(level) + "REWARD", "");
    std::from_chars(stored.data(), stored.data() + stored.size(), id);
    return id;
}

// Returns null when the panel can't be opened or lacks this component; the action is then dropped
// without being run.
EnterViewPanel* EnterViewPanel::Open(const Record& record, Action action) {
    engine::GameObject* g = OpenPanel(BlueprintPath);
    EnterViewPanel* card = g ? g->GetComponent<EnterViewPanel>() : nullptr;
    if (card) card->showEnterView(record, std::move(action));
    return card;
}

EnterViewPanel::Action EnterViewPanel::TargetLevelAction() {
    return [](const Record& r) {
        if (r) StartTargetLevel(r->ID);
    };
}

void EnterViewPanel::Start() {
    if (btnClose) listeners_ += btnClose->onClick.AddListener(Call(this, &EnterViewPanel::CloseSelf));
    if (btnAD) listeners_ += btnAD->onClick.AddListener(Call(this, &EnterViewPanel::OnClickAd));
    if (btnPlay) listeners_ += btnPlay->onClick.AddListener(Call(this, &EnterViewPanel::OnClickEnter));
}

void EnterViewPanel::showEnterView(const Record& record, Action action) {
    if (!record) return;
    if (record->ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time && horizontalStripe)
        horizontalStripe->setSprite(horizontalStripeRed.get());
    if (StageNum) StageNum->setText(std::to_string(record->ID));
    if (unlockTip) unlockTip->setSprite(Global::isCnVersion() ? lvTip_Cn.get() : lvTip_En.get());
    const int stored = StoredTrialReward(record->ID);
    // Has to be set before EnterAniPlay below, which reads it to choose the buttons and the
    // lottery animation.
    if (stored != 0) isHasTrial = true;
    if (economy::RandomDrawManager* lottery = randomManager.get()) {
        // Without a stored reward the lottery is set up for the level; with one it is told the
        // earlier result, so that the player doesn't start from an undrawn state.
        if (stored == 0)
            lottery->SetExhibitionInfo(record->ID);
        else
            lottery->OnHaveBeenRewarded(economy::RewardRandomInfo::GetRewardType(stored), stored);
    }
    tarnix::Player::instance().SetShotgunRangeRatio(1);
    ShowWeaponKind(record->ID);
    EnterAniPlay(record->ID);
    // The click handlers depend on these two fields: OnClickAd compares the record's ID with
    // getAwardLevel, and OnEnterLevel passes the record to the action.
    _challenge = record;
    _loadScene = std::move(action);
    Trace(BlueprintPath + ": level " + std::to_string(record->ID) + (isHasTrial ? ", trial won" : ""));
}

// Picks the weapon icon from the level's design data. A level missing from the table leaves the
// icon untouched, and a kind other than the two tested keeps the current sprite but still gets its
// native size.
void EnterViewPanel::ShowWeaponKind(int level) {
    if (!weaponType) return;
    auto design = tarnix::DataService::instance()->gamePredata();
    auto it = design->levels().find(level);
    if (it == design->levels().end()) return;
    const auto kind = it->second.fittedweapon();
    if (kind == tarnix::data::Riflt) weaponType->setSprite(commonWeapon.get());
    if (kind == tarnix::data::Shotgun) weaponType->setSprite(sprayer.get());
    weaponType->SetNativeSize();
    Trace(BlueprintPath + ": wants " + tarnix::data::WeaponType_Name(kind));
}

// Sets the opening state. Below getAwardLevel it shows the unlock hint and returns before the
// light and the lottery's entry animation. At that level the play button appears only if a reward
// is already held; above it the button is shown and the hint hidden.
void EnterViewPanel::EnterAniPlay(int level) {
    auto playFirst = [this](const std::string& name) {
        if (!mainAni) return;
        HostAnimUtility::SafePlay(mainAni.get(), name);
    };
    economy::RandomDrawManager* lottery = randomManager.get();
    if (level < getAwardLevel) {
        Show(goUnlock, true);
        if (lottery) lottery->PlayTipAni();
        // Prefers the clip already set on the animation and falls back to EnterClip when there is
        // none.
        playFirst(mainAni && mainAni->clip() ? mainAni->clip()->name() : EnterClip);
        return;
    }
    if (level == getAwardLevel) {
        Show(btnPlay, isHasTrial);
        Interactable(btnAD, false);
        Show(goUnlock, true);
    } else {
        Show(btnPlay, true);
        Show(goUnlock, false);
    }
    // One full turn takes LightTurnSeconds and repeats without end. FastBeyond360 matters because
    // a shortest-path rotation to 360 degrees would not move at all.
    if (lightCircul)
        engine::Tweens::LocalRotateAxis(*lightCircul, engine::Axis::Z, 360, LightTurnSeconds,
                                        engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetTarget(lightCircul.get());
    playFirst(EnterClip);
    if (lottery && !isHasTrial) lottery->PlayEnterAni(level, getAwardLevel);
}

void EnterViewPanel::OnClickEnter() {
    OnEnterLevel();
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Battle);
    if (_challenge) tarnix::PmzExt::LogLevelStart(tarnix::Pmz::instance(), _challenge->ID);
}

// Starts the level only while stamina is left: a value of 1 passes, while 0 opens the stamina
// panel and destroys this one. The value is only tested here, not reduced.
void EnterViewPanel::OnEnterLevel() {
    if (PhysicalContrl::physicalVaule > 0) {
        Trace(BlueprintPath + ": play");
        if (_loadScene) _loadScene(_challenge);
        return;
    }
    Trace(BlueprintPath + ": no stamina (" + std::to_string(PhysicalContrl::physicalVaule) + ")");
    OpenPanel(StaminaPath);
    Trace(BlueprintPath + ": exit");
    engine::Destroy(&gameObject());
}

void EnterViewPanel::CloseSelf() {
    // Either test stops a second click from restarting the close animation or queueing another
    // destroy.
    if (closing_ || (mainAni && mainAni->IsPlaying(CloseClip))) return;
    closing_ = true;
    Trace(BlueprintPath + ": exit");
    float length = mainAni ? HostAnimUtility::SafePlay(mainAni.get(), CloseClip) : 0;
    // Without a state for the close clip there is nothing to wait for, so the panel is destroyed
    // with no delay.
    if (mainAni && !mainAni->GetState(CloseClip)) length = 0;
    // The panel may be destroyed some other way during the delay, for example by OnEnterLevel, so
    // the callback tests the reference first.
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::Tweens::DelayedCall(length, [self] {
        if (self) engine::Destroy(self.get());
    }).SetTarget(&gameObject());
}

// Acts by level: below getAwardLevel it only repeats the hint, at that level it draws straight
// away, and above it an ad is requested first. With no record the level counts as 0.
void EnterViewPanel::OnClickAd() {
    int level = _challenge ? _challenge->ID : 0;
    if (level < getAwardLevel) {
        if (economy::RandomDrawManager* lottery = randomManager.get()) lottery->PlayTipAni();
        return;
    }
    if (level == getAwardLevel) {
        // Both buttons are disabled before the draw, so it can't be started twice or skipped by
        // entering the level.
        Interactable(btnAD, false);
        Interactable(btnPlay, false);
        StartLottery();
        return;
    }
    Interactable(btnPlay, false);
    // The visible loading object marks a request in progress, so further clicks don't send
    // another.
    if (loading && loading->activeSelf()) return;
    Show(loading, true);
    Show(play, false);
    engine::Ref<EnterViewPanel> self(this);
    ++adRequests_;
    economy::AdRequest request;
    request.fake = true;
    request.times = {economy::AdLook::Spinner, AdWatchdog, AdLoadTimeout, false};
    request.onResult = [self](bool success) { self->OnAdResult(success); };
    // Giving up undoes the changes made for the request, as a failed result does, but without the
    // ad log entry that OnAdResult writes.
    request.onGiveUp = [self] {
        Show(self->loading, false);
        Show(self->play, true);
        self->TipOfNoEnoughCoin();
        Interactable(self->btnPlay, true);
    };
    economy::RewardedAd::Start(*this, std::move(request), economy::RewardedAd::Active());
}

// Swaps the loading and play objects back, then either draws or shows the tip. After a success the
// play button stays disabled while the lottery runs; after a failure it is enabled again. Both
// outcomes are logged.
void EnterViewPanel::OnAdResult(bool success) {
    Show(loading, false);
    Show(play, true);
    if (success) {
        Interactable(btnAD, false);
        StartLottery();
    } else {
        TipOfNoEnoughCoin();
        Interactable(btnPlay, true);
    }
    tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "ENTER");
}

void EnterViewPanel::StartLottery() {
    // Set before the animation starts, and also when there is no lottery object to play it.
    isHasTrial = true;
    economy::RandomDrawManager* lottery = randomManager.get();
    if (lottery) {
        // The spin ends on the prize screen, whose enter button starts the level.
        Trace(BlueprintPath + ": the lottery is drawn");
        lottery->PlayRandomAni();
        return;
    }
    // A card without its lottery has nothing to wait for.
    Show(btnPlay, true);
    // OnClickAd disabled this button earlier, so showing it alone would not make it usable.
    Interactable(btnPlay, true);
}

void EnterViewPanel::TipOfNoEnoughCoin() {
    // The reference is kept so that repeated failures don't stack several tips while one is still
    // open.
    if (!NoEnoughCoin) NoEnoughCoin = OpenPanel(TipPurchasePath);
    Trace(TipPurchasePath + ": no ad");
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(EnterViewPanel) {
    using screens::EnterViewPanel;
    engine::ComponentTypes::Define<EnterViewPanel>("EnterViewPanel")
        .Base<engine::Component>()
        .Field("btnClose", &EnterViewPanel::btnClose)
        .Field("btnPlay", &EnterViewPanel::btnPlay)
        .Field("btnAD", &EnterViewPanel::btnAD)
        .Field("StageNum", &EnterViewPanel::StageNum)
        .Field("horizontalStripe", &EnterViewPanel::horizontalStripe)
        .Field("horizontalStripeRed", &EnterViewPanel::horizontalStripeRed)
        .Field("goUnlock", &EnterViewPanel::goUnlock)
        .Field("loading", &EnterViewPanel::loading)
        .Field("play", &EnterViewPanel::play)
        .Field("unlockTip", &EnterViewPanel::unlockTip)
        .Field("lvTip_Cn", &EnterViewPanel::lvTip_Cn)
        .Field("lvTip_En", &EnterViewPanel::lvTip_En)
        .Field("weaponType", &EnterViewPanel::weaponType)
        .Field("commonWeapon", &EnterViewPanel::commonWeapon)
        .Field("sprayer", &EnterViewPanel::sprayer)
        .Field("lightCircul", &EnterViewPanel::lightCircul)
        .Field("mainAni", &EnterViewPanel::mainAni)
        .Field("randomManager", &EnterViewPanel::randomManager);
}
