/*
 * Runs the merge game's pop-up panels (settings, gun unlock, speed-up, prize wheel, daily sign-in,
 * rating prompt and battle result), along with the merge hint and a model turntable. Panels wire
 * their buttons in Start and redraw from the saved record when entered or first shown. SaveDataCom
 * holds the lasting state, MergeWallet moves coins and diamonds, and ComEventCenter tells other
 * views what changed. Rewarded ads go through ShowRewardedAd, whose answer can come after the
 * panel has gone, so callbacks hold a Ref and test it before touching members.
 */
#include "merge/MergePanels.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Analytics.h"
#include "data/DataService.h"
#include "data/PlayerAnalytics.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/ComEventCenter.h"
#include "frame/Game.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "merge/Board.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeOffers.h"
#include "screens/MainScreen.h"
#include "screens/Panels.h"
#include "screens/Tips.h"
#include "screens/UIManager.h"

namespace merge {

// Turns a success and failure pair into an ad request. onFail can be reached in three ways: a
// result of false, a give-up, or a request that would not start. With a null owner neither
// callback runs, so a caller that locked its buttons beforehand must pass a live owner.
void ShowRewardedAd(engine::Component* owner, std::function<void()> onSuccess, std::function<void()> onFail,
                    bool refreshAdTime) {
    if (!owner) return;
    economy::AdRequest request;
    // The lookup key comes from the owner's type name, so renaming a panel type can change what is
    // found here.
    request.times = economy::TimesOf(engine::ShortTypeName(owner->GetTypeName()));
    request.grant = [onSuccess, refreshAdTime] {
        if (onSuccess) onSuccess();
        if (refreshAdTime) engine::Messenger::Broadcast("REFRESH_LAST_AD_TIME");
    };
    request.onResult = [onFail](bool success) {
        if (!success && onFail) onFail();
    };
    request.onGiveUp = [onFail] {
        if (onFail) onFail();
    };
    // The callbacks above hold their own copies of onFail, so it can still be called here after
    // the request has been moved away.
    if (!economy::RewardedAd::Start(*owner, std::move(request)) && onFail) onFail();
}

}  // namespace merge

namespace {
// Binds a method without arguments to a Ref instead of a raw pointer, so a click that arrives
// after the component has gone does nothing.
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// The tables are ensured before the load. The result is null when the resource is missing or is of
// another type, so callers test it before indexing.
CompoundInterface::BowsPool* Bows() {
    CompoundInterface::EnsureTables();
    return dynamic_cast<CompoundInterface::BowsPool*>(engine::Resources::Load("Data/BowsPool"));
}
void Tip() {
    if (screens::UIManager::uiTips) screens::UIManager::uiTips->PlayAnimation(screens::TipType::NoAds);
}
}  // namespace

namespace MergeWeapon {

void SettingPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SettingPanel::Close));
    if (btn_Sound) listeners_ += btn_Sound->onClick.AddListener(Call(this, &SettingPanel::ClickSound));
    if (btn_Music) listeners_ += btn_Music->onClick.AddListener(Call(this, &SettingPanel::ClickMusic));
    SetInitPos();
}

// Gives knob and track the same colour and sets the status word. Each part may be null and is then
// skipped, so a layout lacking one of them still works.
void SettingPanel::Look(engine::Image* knob, engine::Image* track, engine::Text* status, bool on) {
    const engine::Color c = static_cast<engine::Color>(on ? Color_Green : Color_Grey);
    for (engine::Image* i : {knob, track})
        if (i) i->setColor(c);
    if (status) status->setText(on ? "ON" : "OFF");
}

// Puts the sound switch in its stored state at once, without the slide that a click plays.
void SettingPanel::SetInitPos() {
    bool on = SoundController::IsSoundOn();
    // The index does two jobs: its sign picks the side of the knob (1 gives KnobX, -1 gives
    // -KnobX), and a value above 0 means on.
    soundIndex = on ? 1 : -1;
    if (pointSound) {
        engine::Vector3 p = pointSound->transform().localPosition();
        pointSound->transform().setLocalPosition({soundIndex * KnobX, p.y, 0});
    }
    Look(pointSound.get(), btnSoundFill.get(), sound_Status.get(), on);
    musicIndex = 1;
}

// Flips the setting at once but leaves the colours, the status word and the music until the knob
// has slid for 0.2 seconds. isSoundMove drops clicks during the slide; without it a second click
// would turn the index back under a running tween.
void SettingPanel::ClickSound() {
    if (isSoundMove) return;
    isSoundMove = true;
    // The index and the stored setting are flipped separately. They agree because SetInitPos took
    // the index from the setting, so a change to one flip needs the same change to the other.
    soundIndex = -soundIndex;
    SoundController::setIsSoundOn(!SoundController::IsSoundOn());
    engine::Ref<SettingPanel> self(this);
    // Runs once the slide is over. It reads the index again, and it is the place where the lock is
    // released, so every path through ClickSound has to reach it.
    auto done = [self] {
        if (!self) return;
        const bool on = self->soundIndex > 0;
        Look(self->pointSound.get(), self->btnSoundFill.get(), self->sound_Status.get(), on);
        Zt::Sound::SoundManager* sounds = Zt::Sound::SoundManager::Instance();
        if (on) {
            sounds->PlayBGM(SwitchOnMusic, true);
            screens::Trace(
                fmt::format("UIBlueprintMerge/SettingPanel: sound on, music {} playing", SwitchOnMusic));
        } else {
            sounds->StopAll();
            screens::Trace("UIBlueprintMerge/SettingPanel: sound off, every sound stopped");
        }
        self->isSoundMove = false;
    };
    // Without a knob there is no tween to complete, so Invoke runs the same ending after the same
    // 0.2 seconds and the lock is still released.
    if (pointSound)
        engine::Tweens::LocalMoveX(pointSound->transform(), soundIndex * KnobX, 0.2f)
            .SetTarget(this)
            .OnComplete(done);
    else
        Invoke(done, 0.2f);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

// Follows the same order as the sound switch: lock, flip the index, slide, then colour and unlock.
// The index starts at 1, so the first click slides the knob to -KnobX and shows OFF.
void SettingPanel::ClickMusic() {
    if (isMusicMove) return;
    isMusicMove = true;
    musicIndex = -musicIndex;
    engine::Ref<SettingPanel> self(this);
    auto done = [self] {
        if (!self) return;
        Look(self->pointMusic.get(), self->btnMusicFill.get(), self->music_Status.get(),
             self->musicIndex > 0);
        self->isMusicMove = false;
    };
    if (pointMusic)
        engine::Tweens::LocalMoveX(pointMusic->transform(), musicIndex * KnobX, 0.2f)
            .SetTarget(this)
            .OnComplete(done);
    else
        Invoke(done, 0.2f);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

void SettingPanel::Close() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void UnlockPanel::Start() {
    if (btn_Get) listeners_ += btn_Get->onClick.AddListener(Call(this, &UnlockPanel::ClickGet));
    if (btn_Ad) listeners_ += btn_Ad->onClick.AddListener(Call(this, &UnlockPanel::OnClickAd));
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &UnlockPanel::ClickClose));
    CreatFx(fxTrans.get());
}

// Makes the effect once: goFx stops a second copy, and a missing anchor or blueprint leaves the
// panel without one. Position, angles and scale are reset so the copy sits exactly on the anchor
// whatever the blueprint carried.
void UnlockPanel::CreatFx(engine::GameObject* anchor) {
    if (goFx || !anchor) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Particle/UnlockWeaponFx");
    if (!bp) return;
    goFx = engine::Instantiate(bp, &anchor->transform());
    engine::Transform& t = goFx->transform();
    t.setLocalPosition({0, 0, 0});
    t.setLocalEulerAngles({0, 0, 0});
    t.setLocalScale({1, 1, 1});
}

// Goes from gun level to weapon id, from there to the weapon's name, and from the name to the
// blueprint under Gun3d. Levels count from 1 and the list from 0, so level 3 reads allBows[2]. A
// miss at any step leaves no model.
void UnlockPanel::CreatWeaponModel() {
    auto* bows = Bows();
    if (!bows || gunLevel < 1 || gunLevel > static_cast<int>(bows->allBows.size())) return;
    auto pd = tarnix::DataService::instance()->gamePredata();
    auto w = pd->weapons().find(bows->allBows[static_cast<std::size_t>(gunLevel - 1)].weaponId);
    if (w == pd->weapons().end()) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>("Gun3d/" + w->second.name());
    if (!bp) return;
    // The model is made without a parent, so it does not go away with the panel's own objects.
    // OnExit, OnDestroy and ClickClose each destroy it for that reason.
    weaponModel = engine::Instantiate(bp);
    engine::Transform& t = weaponModel->transform();
    t.setLocalPosition({t.localPosition().x, 0.09f, 20});
}

void UnlockPanel::OnExit() {
    PanelBase::OnExit();
    if (weaponModel) engine::Destroy(weaponModel.get());
    // Clearing the reference matters as much as the destroy: ShowContent makes a model only when
    // none is held, and the next entry may be for another gun.
    weaponModel = {};
}

void UnlockPanel::OnDestroy() {
    if (weaponModel) engine::Destroy(weaponModel.get());
    weaponModel = {};
}

void UnlockPanel::SetButtons(bool on) {
    if (btn_Get) btn_Get->setInteractable(on);
    if (btn_Ad) btn_Ad->setInteractable(on);
}

// Reads the level first, because the reward, the analytics call and ShowContent depend on it. The
// buttons are turned on again here since a watched ad closes the panel with them still off.
void UnlockPanel::OnEnter() {
    PanelBase::OnEnter();
    SetButtons(true);
    gunLevel = SaveDataCom::Instance().MaxGunLevel();
    auto* bows = Bows();
    // Level 3 takes the reward from allBows[2]. A level below 1 or past the table shows and pays
    // 0.
    diamondNum = bows && gunLevel >= 1 && gunLevel <= static_cast<int>(bows->allBows.size())
                     ? bows->allBows[static_cast<std::size_t>(gunLevel - 1)].diamondReward
                     : 0;
    tarnix::Analytics::Get().SetAccountLevel(gunLevel);
    if (SoundController::IsSoundOn())
        Zt::Sound::SoundManager::Instance()->PlaySoundfx(Zt::Sound::SoundEnum::UI_LEVELUP, false);
    ShowContent();
}

void UnlockPanel::ShowContent() {
    SetText(text_Diamond, "×  " + std::to_string(diamondNum));
    if (!weaponModel) CreatWeaponModel();
    SetText(text_Level, "Lv." + std::to_string(gunLevel));
    auto* bows = Bows();
    if (bows && gunLevel >= 1 && gunLevel <= static_cast<int>(bows->allBows.size()))
        SetText(text_Name, bows->allBows[static_cast<std::size_t>(gunLevel - 1)].name);
}

// Selects the highest gun, makes it the weapon in use and closes. SetSelectGun has to come first
// because SetWeaponInUse reads the selection back from the record, and the upgrade effect is
// announced after the panel has been popped.
void UnlockPanel::ClickGet() {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetSelectGun(s.MaxGunLevel());
    SetWeaponInUse();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSelectGun);
    ClickClose();
    ComEventCenter::Broadcast(ComEventTypeEnum::PlayUpGradeFx);
}

// Carries the merge selection over to the player's configuration and saves it. SelectGun counts
// from 1, so a selection of 4 becomes index 3, which picks the weapon id and is also what
// OwnGunWeapon receives. An index outside the table changes nothing.
void UnlockPanel::SetWeaponInUse() {
    auto* bows = Bows();
    int i = SaveDataCom::Instance().SelectGun() - 1;
    if (!bows || i < 0 || i >= static_cast<int>(bows->allBows.size())) return;
    auto* m = morlen::SaveManager::Instance();
    m->playerConfig.weaponInUse = bows->allBows[static_cast<std::size_t>(i)].weaponId;
    m->SavePlayerCfg();
    merge::OwnGunWeapon(i);
}

// Destroys the model before popping and clears the reference, so a later OnExit finds nothing left
// to destroy. The rating prompt is announced after the pop, when this panel is out of the way.
void UnlockPanel::ClickClose() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (weaponModel) engine::Destroy(weaponModel.get());
    weaponModel = {};
    screens::PanelManager::Instance()->PopPanel();
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenCommentPanel, true);
}

// adLoading and the disabled buttons cover the wait, so neither a second ad nor a plain claim can
// start meanwhile. The failure path undoes both and shows the tip.
void UnlockPanel::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    SetButtons(false);
    engine::Ref<UnlockPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            // The diamonds are the player's even when the panel has gone.
            merge::MergeWallet::Give({.diamonds = self ? self->diamondNum : 0}, "merge unlock");
            if (self) {
                self->adLoading = false;
                self->OnAdPlayComplete();
            }
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            Tip();
            self->SetButtons(true);
        });
}

// With the diamonds already given, the ad route ends like the plain button: select the gun, then
// close.
void UnlockPanel::OnAdPlayComplete() {
    ClickGet();
}

}  // namespace MergeWeapon

void SpeedPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SpeedPanel::Close));
    if (btn_Diamond) listeners_ += btn_Diamond->onClick.AddListener(Call(this, &SpeedPanel::Diamond));
    if (btn_Ad) listeners_ += btn_Ad->onClick.AddListener(Call(this, &SpeedPanel::OnClickAd));
}

// Turns both buttons on again, which is what brings the ad button back after a watched ad, and
// restarts the display because its loop ends when the time runs out.
void SpeedPanel::OnEnter() {
    PanelBase::OnEnter();
    if (btn_Diamond) btn_Diamond->setInteractable(true);
    if (btn_Ad) btn_Ad->setInteractable(true);
    RestartDisplay();
}

// Drops the fraction and never shows less than zero: 125.9 gives 02:05 and -3 gives 00:00. Minutes
// are not folded into hours, so 6000 seconds reads 100:00.
std::string SpeedPanel::TimeText(float secondsLeft) {
    int t = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
    return fmt::format("{:02}:{:02}", t / 60, t % 60);
}

// The slider takes the remaining time as a share of FullBarSeconds. Time adds up with each grant,
// so that share can rise above 1.
void SpeedPanel::Show() {
    float t = SaveDataCom::Instance().LastSpeedTime();
    SetText(text_ShowTime, TimeText(t));
    if (Slider_Time) Slider_Time->setValue(t / FullBarSeconds);
}

// Stops the old loop before starting another, so a single routine writes the text and slider.
void SpeedPanel::RestartDisplay() {
    if (display_) StopCoroutine(display_);
    display_ = StartCoroutine(waitToShow());
}

// Redraws each frame from the saved time, which it reads but does not count down. Show comes
// before the test so the final 00:00 is drawn. At zero it sets the speed back to 1 and ends, which
// also happens at once when the panel opens with no time left.
engine::Routine SpeedPanel::waitToShow() {
    while (true) {
        Show();
        if (SaveDataCom::Instance().LastSpeedTime() <= 0) {
            if (ComposeGameController* c = ComposeGameController::Instance_noneCreate()) c->ChangeSpeed(1);
            co_return;
        }
        co_yield nullptr;
    }
}

// Adds to whatever time is left instead of replacing it: with 30 seconds remaining, the result is
// 30 plus GrantSeconds. The controller may be absent, and the time is saved all the same.
void SpeedPanel::Grant() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetLastSpeedTime(s.LastSpeedTime() + GrantSeconds);
    if (ComposeGameController* c = ComposeGameController::Instance_noneCreate()) {
        c->ChangeSpeed(5);
        c->StartSpeedTime();
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    Show();
    // The loop may already have ended at zero, in which case new time would not be drawn without a
    // restart.
    RestartDisplay();
}

void SpeedPanel::Diamond() {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    // Any outcome other than Done leaves before Grant, so time that was not paid for is not added.
    // The batch above stays open until the function returns and so spans both writes.
    if (merge::MergeWallet::Buy({.diamonds = Price}, {}, "merge speed up") != economy::Outcome::Done) return;
    Grant();
}

void SpeedPanel::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btn_Diamond) btn_Diamond->setInteractable(false);
    if (btn_Ad) btn_Ad->setInteractable(false);
    engine::Ref<SpeedPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            if (!self) {
                // The watched ad's time is the player's even when the panel has gone.
                SaveDataCom& s = SaveDataCom::Instance();
                // Repeats the lasting part of Grant: the saved time, the speed and the timer. A
                // change to what an ad gives must be made in both places. The panel's sound,
                // redraw and events are left out.
                s.SetLastSpeedTime(s.LastSpeedTime() + GrantSeconds);
                if (ComposeGameController* c = ComposeGameController::Instance_noneCreate()) {
                    c->ChangeSpeed(5);
                    c->StartSpeedTime();
                }
                return;
            }
            self->adLoading = false;
            // The ad button stays off until the next entry.
            if (self->btn_Diamond) self->btn_Diamond->setInteractable(true);
            self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            // A failed ad brings both buttons back, so the player can try again or pay without
            // reopening the panel.
            self->adLoading = false;
            Tip();
            if (self->btn_Diamond) self->btn_Diamond->setInteractable(true);
            if (self->btn_Ad) self->btn_Ad->setInteractable(true);
        });
}

void SpeedPanel::OnAdPlayComplete() {
    Grant();
}

void SpeedPanel::Close() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
    screens::PanelManager::Instance()->PopPanel();
}

// Works out how many used free spins have come back since the stamp; count is spins used, not
// spins left. One returns for each full coolTime. If coolTime were 100, a count of 2 with 150
// seconds gone would give count 1, a stamp moved on by 100 and a countdown of 50.
RotateWheelPanel::FreeCount RotateWheelPanel::Returned(int count, std::int64_t stamp, std::int64_t now) {
    FreeCount r{std::clamp(count, 0, maxFreeGetTime), stamp, 0};
    // With nothing used there is nothing to wait for, so the stamp stays as it was and the
    // countdown is 0.
    if (r.count < 1) return r;
    std::int64_t e = now - stamp;
    if (e < 0) e = 0;  // a clock set back waits a whole period from the stamp
    std::int64_t periods = e / coolTime;
    // The subtraction is done in 64 bits and held at 0, so a very long absence cannot give a
    // negative count.
    r.count = static_cast<int>(std::max<std::int64_t>(0, r.count - periods));
    // The stamp moves by whole periods and not to now, so the part of a period already waited
    // still counts.
    r.stamp = stamp + periods * coolTime;
    if (r.count > 0) r.countdown = static_cast<int>(coolTime - (e % coolTime));
    return r;
}

// Adds up the probabilities and picks the first row whose running total reaches r. With 10, 20 and
// 70, a draw of 25 passes the total 10 and stops at 30, which is row 1. When the rows add up to
// less than r, the previous index is kept.
int RotateWheelPanel::Draw(const std::vector<CompoundInterface::LuckyWheelData>& rows, int r, int previous) {
    int total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        total += rows[i].probability;
        if (total >= r) return static_cast<int>(i);
    }
    return previous;
}

// Splits seconds into hours, minutes and seconds: 3725 gives 01:02:05. Negative input is shown as
// zero.
std::string RotateWheelPanel::Clock(int t) {
    if (t < 0) t = 0;
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60);
}

void RotateWheelPanel::Start() {
    CompoundInterface::EnsureTables();
    LuckyPool = engine::Resources::Load<CompoundInterface::LuckyWheelPool>("Data/LuckyWheelPool");
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &RotateWheelPanel::Close));
    engine::Ref<RotateWheelPanel> self(this);
    // Rotate takes an argument, which Call cannot pass, so this listener is written out with its
    // own Ref test.
    if (btn_Get)
        listeners_ += btn_Get->onClick.AddListener([self] {
            if (self) self->Rotate(false);
        });
    if (btn_Free) listeners_ += btn_Free->onClick.AddListener(Call(this, &RotateWheelPanel::OnClickAd));
    // Both buttons in the reward window lead to the same close; the prize is already paid when
    // that window opens.
    for (auto* b : {btn_CloseReward.get(), btn_GeteReward.get()})
        if (b) listeners_ += b->onClick.AddListener(Call(this, &RotateWheelPanel::CloseRewardPanel));
    // Row i of the table labels child i of the wheel, through the Text on that sector's first
    // child. The sectors must therefore stand in table order. The shorter of the two lists ends
    // the loop.
    if (Wheel && LuckyPool) {
        for (int i = 0;
             i < Wheel->transform().childCount() && i < static_cast<int>(LuckyPool->luckyWheelDatas.size());
             ++i) {
            engine::Transform* sector = Wheel->transform().GetChild(i);
            if (sector->childCount() > 0)
                if (auto* t = sector->GetChild(0)->gameObject().GetComponent<engine::Text>())
                    t->setText(LuckyPool->luckyWheelDatas[static_cast<std::size_t>(i)].prize);
        }
    }
}

void RotateWheelPanel::OnDisable() {
    // A hidden panel's routines stop: the countdown starts again from the record on the next entry.
    if (countdown_) StopCoroutine(countdown_);
    // CheckFreeAdCount returns at once while this is true, so leaving it set would keep the
    // countdown from starting at the next entry.
    isCountDown = false;
    countdown_ = {};
}

void RotateWheelPanel::OnEnter() {
    PanelBase::OnEnter();
    if (btn_Free) btn_Free->setInteractable(true);
    mRewardsList.clear();
    CheckFreeAdCount();
}

// Shows spins used against the cap, so the first number rises with each ad and falls as periods
// pass.
void RotateWheelPanel::ShowCount() {
    SetText(freeTime, fmt::format("{}/{}", SaveDataCom::Instance().TurntableFreeAdCount(), maxFreeGetTime));
}

// Brings the saved count and stamp up to date, then starts a countdown for the next spin to
// return. It does nothing while one is running, so a caller that wants a fresh start must clear
// isCountDown first.
void RotateWheelPanel::CheckFreeAdCount() {
    if (isCountDown) return;
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    SaveDataCom& s = SaveDataCom::Instance();
    // With no spin used there is no countdown; the clock stands still at a full period.
    if (s.TurntableFreeAdCount() < 1) {
        SetText(countDownTime, Clock(coolTime));
        ShowCount();
        return;
    }
    FreeCount r = Returned(s.TurntableFreeAdCount(), s.LastFreeCountUpdateTime(), merge::UnixNow());
    // Each value is written only when it has changed, so opening the panel within one period
    // writes nothing.
    if (r.stamp != s.LastFreeCountUpdateTime()) s.SetLastFreeCountUpdateTime(static_cast<int32_t>(r.stamp));
    if (r.count != s.TurntableFreeAdCount()) s.SetTurntableFreeAdCount(r.count);
    ShowCount();
    if (r.count > 0) countdown_ = StartCoroutine(FreeCountCountDown(r.countdown));
}

// Ticks once a second and gives one spin back at the end. The remaining time lives only in this
// routine, while the record keeps the stamp, so a stopped countdown can be worked out again from
// there.
engine::Routine RotateWheelPanel::FreeCountCountDown(int t) {
    isCountDown = true;
    if (t < 1) {
        isCountDown = false;
        co_return;
    }
    while (t >= 1) {
        SetText(countDownTime, Clock(t));
        co_yield engine::WaitForSeconds(1);
        --t;
        // Draws the lowered value at once, so the last tick shows 00:00:00 before the count
        // changes.
        SetText(countDownTime, Clock(t));
    }
    SaveDataCom& s = SaveDataCom::Instance();
    // The count is read again here, not carried from the start, because it may have changed during
    // the wait. The new stamp then opens the next period from now.
    s.SetTurntableFreeAdCount(std::max(0, s.TurntableFreeAdCount() - 1));
    s.SetLastFreeCountUpdateTime(static_cast<int32_t>(merge::UnixNow()));
    // Both must be cleared before the call below. With the flag set it would return without
    // starting the next countdown, and with the handle set it would stop the routine that is still
    // running this line.
    isCountDown = false;
    countdown_ = {};
    CheckFreeAdCount();
}

// Takes the payment, draws the prize and starts the turn. The prize is fixed before the wheel
// moves; the turn only shows it. isRotate refuses another spin until GetReward clears it.
void RotateWheelPanel::Rotate(bool IsAd) {
    if (isRotate) return;
    SaveDataCom& s = SaveDataCom::Instance();
    if (IsAd) {
        // An ad spin is not free of limits: it raises the used count, held at the cap, and starts
        // the waiting period again from now.
        s.SetTurntableFreeAdCount(std::clamp(s.TurntableFreeAdCount() + 1, 0, maxFreeGetTime));
        ShowCount();
        s.SetLastFreeCountUpdateTime(static_cast<int32_t>(merge::UnixNow()));
        // A new stamp: the running countdown starts over from it.
        if (countdown_) StopCoroutine(countdown_);
        countdown_ = {};
        isCountDown = false;
        CheckFreeAdCount();
    } else {
        // A payment that does not go through returns before isRotate is set, so the wheel stays
        // ready for the next click.
        if (merge::MergeWallet::Buy({.diamonds = Price}, {}, "merge wheel") != economy::Outcome::Done) return;
    }
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    isRotate = true;
    // The stop angle below is measured from zero, so the place where the last spin ended has to be
    // cleared first.
    if (Wheel) Wheel->transform().setLocalRotation(engine::Quaternion::identity());
    int r = GameRandom::Get().Range(1, 101);
    if (LuckyPool) whtchReward = Draw(LuckyPool->luckyWheelDatas, r, whtchReward);
    // Keeps the index within the six prizes that GetReward knows and that minEuler is read for,
    // even if the table has more rows.
    whtchReward = std::clamp(whtchReward, 0, 5);
    float share = GameRandom::Get().value();
    // Adds a random part of 30 degrees to the prize's starting angle, so the same prize does not
    // stop at the same spot each time.
    float a = minEuler[whtchReward] + 30 * share;
    // This is the size of the first step, not the whole angle. Turn lowers it evenly to zero, and
    // those steps add up to 100 times the first. For a = 60 the first step is 1500 * 2 / 200 = 15
    // degrees, and the sum is 1500: four full turns plus 60.
    TotalZEuler = (a + 1440) * 2 / 200;
    if (ComAudio* au = ComAudio::Instance()) au->PlaySound(AudioType::Rotate);
    StartCoroutine(Turn());
}

// Turns the wheel by one shrinking step per frame, about 199 in all, so the time it takes depends
// on the frame rate. The prize is paid when the steps run out.
engine::Routine RotateWheelPanel::Turn() {
    // Worked out once before the loop, because TotalZEuler itself shrinks there. A first step of
    // 15 falls by about 0.075 each frame.
    const float d = TotalZEuler / 199;
    while (TotalZEuler > 0) {
        if (Wheel) Wheel->transform().Rotate(engine::Vector3{0, 0, 1}, TotalZEuler);
        TotalZEuler -= d;
        co_yield nullptr;
    }
    GetReward();
}

// Pays the prize that Rotate chose. The case numbers are positions in the prize table, so
// reordering the rows or the wheel's sectors means reordering these cases too.
void RotateWheelPanel::GetReward() {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    isRotate = false;
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    SaveDataCom& s = SaveDataCom::Instance();
    // Coin prizes scale with this figure. At 10, prize 1 gives 144000 coins and prize 5 gives six
    // times as much, 864000.
    double perSecond = GoldOutputController::TotalMoney;
    switch (whtchReward) {
        case 0:
            s.SetLastSpeedTime(s.LastSpeedTime() + 60);
            if (c) {
                c->ChangeSpeed(5);
                c->StartSpeedTime();
            }
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
            break;
        case 1:
            merge::MergeWallet::Give({.coins = perSecond * 14400}, "merge wheel");
            break;
        case 2:
            // The guns are drawn into mRewardsList first and then copied to the pending rewards.
            // The whole list is copied, so guns left over from an earlier spin would be added
            // again; entering and closing clear it.
            GetRandomWeapons();
            AddRewardToList();
            break;
        case 3:
            merge::MergeWallet::Give({.diamonds = 20}, "merge wheel");
            break;
        case 4:
            s.SetLastIncomeTime(s.LastIncomeTime() + 60);
            // The test keeps repeated wins from piling up: an income of 1 becomes 5, and the next
            // win then adds time alone.
            if (s.income() < 5) s.Setincome(s.income() + 4);
            if (c) c->StartIncomeTime();
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
            break;
        case 5:
            merge::MergeWallet::Give({.coins = perSecond * 14400 * 6}, "merge wheel");
            break;
    }
    lastOpen = whtchReward;
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
    // The index can be as high as 5 while the table may hold fewer rows, so it is checked again
    // before the text is read.
    if (LuckyPool && whtchReward < static_cast<int>(LuckyPool->luckyWheelDatas.size()))
        SetText(textReward, LuckyPool->luckyWheelDatas[static_cast<std::size_t>(whtchReward)].prize);
    OpenRewardPanel();
}

// Draws rewardWeaponCount guns from the row for the player's highest gun: level 4 uses row 3. The
// controller's own pool is preferred, and the resource is loaded when there is none. With no
// fitting row the list stays as it was.
void RotateWheelPanel::GetRandomWeapons() {
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    CompoundInterface::EnsureTables();
    auto* air = c && c->AirDropPool
                    ? c->AirDropPool
                    : engine::Resources::Load<CompoundInterface::AirDropPool>("Data/AirDropPool");
    int i = SaveDataCom::Instance().MaxGunLevel() - 1;
    if (!air || i < 0 || i >= static_cast<int>(air->airDropDatas.size())) return;
    for (int k = 0; k < rewardWeaponCount; ++k) {
        float r = GameRandom::Get().Range(0.0f, 0.9999f);
        // PickLevel's answer is lowered by one because this list counts from zero; AddRewardToList
        // adds the one back.
        mRewardsList.push_back(
            ComposeGameController::PickLevel(air->airDropDatas[static_cast<std::size_t>(i)], r) - 1);
    }
}

void RotateWheelPanel::AddRewardToList() {
    // The shown list is zero-based; the pending list, like every board reward, one-based.
    for (int g : mRewardsList) SaveDataCom::Instance().AddRewardByMode(RewardMode::TurntableReward, g + 1);
}

void RotateWheelPanel::OpenRewardPanel() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (RewardPanel) RewardPanel->SetActive(true);
}

void RotateWheelPanel::CloseRewardPanel() {
    // The guns were copied to the pending rewards when the prize was paid, so clearing this list
    // takes nothing from the player.
    mRewardsList.clear();
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    if (RewardPanel) RewardPanel->SetActive(false);
}

void RotateWheelPanel::Close() {
    mRewardsList.clear();
    // No waiting time is lost by stopping here, since the next entry works the countdown out again
    // from the saved stamp.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    isCountDown = false;
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

// Refuses while the wheel turns, while another ad is pending, and once the used count has reached
// the cap. The spin itself starts only when the ad has been watched.
void RotateWheelPanel::OnClickAd() {
    if (isRotate || adLoading || SaveDataCom::Instance().TurntableFreeAdCount() >= maxFreeGetTime) return;
    adLoading = true;
    if (btn_Free) btn_Free->setInteractable(false);
    engine::Ref<RotateWheelPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            if (!self) return;
            self->adLoading = false;
            // The button can come back before the spin starts, because isRotate turns clicks away
            // until the prize is paid.
            if (self->btn_Free) self->btn_Free->setInteractable(true);
            self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            Tip();
            if (self->btn_Free) self->btn_Free->setInteractable(true);
        });
}

void RotateWheelPanel::OnAdPlayComplete() {
    Rotate(true);
}

void SignInPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SignInPanel::Close));
    if (btn_SignIn) listeners_ += btn_SignIn->onClick.AddListener(Call(this, &SignInPanel::SignIn));
    if (btn_Double) listeners_ += btn_Double->onClick.AddListener(Call(this, &SignInPanel::OnClickAd));
    CompoundInterface::EnsureTables();
    // Two members differ only in capitals: signinpool is the reward table loaded here, while
    // SignInPool is the object whose children are the day cells. TotalInit uses both, so the table
    // has to be loaded before it runs.
    signinpool = engine::Resources::Load<CompoundInterface::SignInPool>("Data/SignInPool");
    TotalInit();
}

void SignInPanel::OnEnter() {
    PanelBase::OnEnter();
    SetButtons(true);
    // The day may have changed since the panel was last shown, so the buttons are worked out
    // afresh on each entry.
    ComputeTime();
}

void SignInPanel::SetButtons(bool on) {
    if (btn_SignIn) btn_SignIn->setInteractable(on);
    if (btn_Double) btn_Double->setInteractable(on);
}

namespace {
// Finds a named child of a cell and sets its text. A missing child or one without a Text is passed
// over, so a renamed child shows up as an unfilled label and not as an error.
void ItemText(engine::GameObject& item, const char* child, const std::string& text) {
    if (engine::Transform* t = item.transform().Find(child))
        if (auto* tx = t->gameObject().GetComponent<engine::Text>()) tx->setText(text);
}
void ItemMask(engine::GameObject& item, bool on) {
    if (engine::Transform* t = item.transform().Find("Mask")) t->gameObject().SetActive(on);
}
}  // namespace

// Fills SignInItem in child order, so its index is the zero-based day. AfterPay relies on that to
// mask the right cell. A cell beyond the reward table still gets its day number but no diamond
// text.
void SignInPanel::TotalInit() {
    ComputeTime();
    SignInItem.clear();
    if (!SignInPool) return;
    int times = SaveDataCom::Instance().SignInTimes();
    for (int i = 0; i < SignInPool->transform().childCount(); ++i) {
        engine::GameObject& item = SignInPool->transform().GetChild(i)->gameObject();
        SignInItem.emplace_back(&item);
        ItemText(item, "DayText", "0" + std::to_string(i + 1));
        if (signinpool && i < static_cast<int>(signinpool->signInDatas.size()))
            ItemText(
                item, "DiamondText",
                "x" + std::to_string(signinpool->signInDatas[static_cast<std::size_t>(i)].rewarddiamond));
        // Days already taken are masked: a count of 3 masks cells 0, 1 and 2.
        ItemMask(item, i < times);
    }
}

bool SignInPanel::IsOpen() {
    return merge::EarlierDay(SaveDataCom::Instance().LastSignInDay(), merge::LocalNow());
}

// Shows either the welcome text or the two claim buttons, never both. CanSignIn is a stored copy
// of the answer, which the click handlers test first.
void SignInPanel::ComputeTime() {
    CanSignIn = IsOpen();
    if (text_Welcome) text_Welcome->SetActive(!CanSignIn);
    if (btn_SignIn) btn_SignIn->gameObject().SetActive(CanSignIn);
    if (btn_Double) btn_Double->gameObject().SetActive(CanSignIn);
}

// Marks today's sign-in and pays its diamonds times multiple, returning the zero-based day paid or
// -1 when nothing was. It uses no panel members, so the ad callback can call it after the panel
// has gone. The day counter runs from 0 to 6 and then returns to 0.
int SignInPanel::Pay(int multiple) {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    // Asks the record again instead of using CanSignIn, which may be out of date by the time an ad
    // has ended.
    if (!IsOpen()) return -1;
    CompoundInterface::EnsureTables();
    auto* table = engine::Resources::Load<CompoundInterface::SignInPool>("Data/SignInPool");
    // Leaves before anything is marked, so a missing table does not cost the player the day.
    if (!table || table->signInDatas.empty()) return -1;
    SaveDataCom& s = SaveDataCom::Instance();
    int day = s.SignInTimes();
    // A record from a longer cycle starts again at the first day.
    if (day < 0 || day >= static_cast<int>(table->signInDatas.size())) day = 0;
    int diamonds = table->signInDatas[static_cast<std::size_t>(day)].rewarddiamond * multiple;
    // The day is marked taken before it is paid: a stop in between loses the diamonds, never pays twice.
    s.SetSignInTimes(day + 1 > 6 ? 0 : day + 1);
    // This stamp is what IsOpen compares with the present, so it closes the sign-in that has just
    // been paid.
    s.SetLastSignInDay(merge::LocalNow());
    merge::MergeWallet::Give({.diamonds = diamonds}, "merge sign in");
    return day;
}

// Updates the view after a payment. The bounds are tested because the reward table may have more
// days than the panel has cells. ComputeTime comes after Pay has saved the new day, so it swaps
// the buttons for the welcome text.
void SignInPanel::AfterPay(int paidDay) {
    if (paidDay >= 0 && paidDay < static_cast<int>(SignInItem.size()) &&
        SignInItem[static_cast<std::size_t>(paidDay)])
        ItemMask(*SignInItem[static_cast<std::size_t>(paidDay)], true);
    ComEventCenter::Broadcast(ComEventTypeEnum::setRedPoint, false);
    ComputeTime();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
}

void SignInPanel::SignIn() {
    if (!CanSignIn) return;
    int day = Pay(1);
    if (day >= 0)
        AfterPay(day);
    else
        ComputeTime();
}

void SignInPanel::OnClickAd() {
    if (!CanSignIn || adLoading) return;
    adLoading = true;
    // Both buttons go off during the ad, so the plain sign-in cannot use up the day at the single
    // rate before the doubled one arrives.
    SetButtons(false);
    engine::Ref<SignInPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            // The doubled reward is the player's even when the panel has gone.
            int day = Pay(2);
            if (!self) return;
            self->adLoading = false;
            self->SetButtons(true);
            if (day >= 0) self->AfterPay(day);
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            Tip();
            self->SetButtons(true);
        });
}

void SignInPanel::OnAdPlayComplete() {
    int day = Pay(2);
    if (day >= 0) AfterPay(day);
}

void SignInPanel::Close() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

void CommentPanel::Start() {
    if (btn_refuse) listeners_ += btn_refuse->onClick.AddListener(Call(this, &CommentPanel::OnClickRefuse));
    if (btn_go) listeners_ += btn_go->onClick.AddListener(Call(this, &CommentPanel::OnClickGo));
}

void CommentPanel::Close() {
    screens::PanelManager::Instance()->PopPanel();
}

// Opens the store page for this application's own identifier. The prompt is then marked as done,
// whatever the player goes on to do there.
void CommentPanel::OnClickGo() {
    const std::string page = "market://details?id=" + engine::Application::identifier();
    engine::Device::OpenURL(page);
    screens::Trace("EvaluationPanel: open " + page);
    SaveDataCom::Instance().SetIsCoomentSuccess(true);
    Close();
}

// A refusal is recorded in one of two ways: at a level listed in commentLevels the index moves on,
// and at another level the time of the refusal is saved.
void CommentPanel::OnClickRefuse() {
    SaveDataCom& s = SaveDataCom::Instance();
    int m = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    const auto& levels = screens::UIManager::commentLevels;
    if (std::find(levels.begin(), levels.end(), m) != levels.end()) {
        s.SetCommentLevelIndex(s.CommentLevelIndex() + 1);
        // With four listed levels, moving the index from 2 to 3 reaches the last one, since 3 >= 4
        // - 1. The prompt is then marked as done even though it was refused.
        if (s.CommentLevelIndex() >= static_cast<int>(levels.size()) - 1) {
            s.SetIsCoomentSuccess(true);
            Close();
        }
        return;
    }
    s.SetLastCommentTime(static_cast<double>(merge::UnixNow()));
    Close();
}

// The merge hint.

void CompoundGuideCtrl::Awake() {
    engine::Ref<CompoundGuideCtrl> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::StartCompoundGuid, EventCallBack<>([self] {
                                               if (self) self->StartGuide();
                                           }));
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::StopCompoundGuid, EventCallBack<>([self] {
                                               if (self) self->EndGuide();
                                           }));
}

// EndGuide comes first to stop an earlier hint and clear its pair; called after the check, it
// would wipe the pair just found. No mergeable pair means no hint.
void CompoundGuideCtrl::StartGuide() {
    if (!SaveDataCom::Instance().HaveComputeEnterGame()) return;
    EndGuide();
    if (!CheckCompoundEnbale()) return;
    // Set before the finger moves, because each round looks at it to decide whether to play again.
    showing = true;
    if (!fingerTrans) return;
    fingerTrans->SetActive(true);
    // The positions are read once, so the finger does not follow a gun that moves later. They are
    // local positions given to the finger as its own, so both need parents that line up.
    FIngerMove(startTrans->transform().localPosition(), endTrans->transform().localPosition());
}

void CompoundGuideCtrl::PlayPress() {
    if (mAnimation) mAnimation->Play(PressClip);
}

// Plays one round and starts the next from its ending. The finger presses for the length of the
// clip, moves for 1 second and pauses for 1 second, with a 0.1 second fade at the start of the
// pause. With a clip of 0.5 seconds a round lasts 2.5.
void CompoundGuideCtrl::FIngerMove(engine::Vector3 from, engine::Vector3 to) {
    if (!fingerTrans) return;
    engine::AnimationClip* clip = mAnimation ? mAnimation->GetClip(PressClip) : nullptr;
    // Without the clip the press takes no time and the finger moves at once.
    const float press = clip ? clip->length() : 0;
    engine::Transform& hand = fingerTrans->transform();
    hand.setLocalPosition(from);
    engine::Ref<CompoundGuideCtrl> self(this);
    engine::Ref<engine::CanvasGroup> group = mCanvasGroup;
    quence = engine::Tweens::NewSequence();
    quence.AppendInterval(press)
        .InsertCallback(0,
                        [self] {
                            if (self) self->PlayPress();
                        })
        .Append(engine::Tweens::LocalMove(hand, to, 1).SetEase(engine::Ease::Linear).OnComplete([group] {
            if (group)
                engine::Tweens::Float(group->alpha, 0, 0.1f, [group](float a) {
                    if (group) group->alpha = a;
                }).SetTarget(group.get());
        }))
        .AppendInterval(1)
        .SetTarget(this)
        .OnComplete([self, from, to] {
            // Stops the chain once the hint has ended; otherwise each round would go on starting
            // another.
            if (!self || !self->showing) return;
            // The fade left the finger invisible, so the next round has to make it opaque first.
            if (self->mCanvasGroup) self->mCanvasGroup->alpha = 1;
            self->FIngerMove(from, to);
        });
}

void CompoundGuideCtrl::EndGuide() {
    showing = false;
    engine::Tweens::Kill(this);
    // The fade is filed under the canvas group and not under this component, so the kill above
    // does not reach it.
    if (mCanvasGroup) engine::Tweens::Kill(mCanvasGroup.get());
    quence = {};
    startTrans = nullptr;
    endTrans = nullptr;
    if (fingerTrans) fingerTrans->SetActive(false);
}

// Looks for two guns that can be merged and stores them as the start and end of the hint. It
// returns false when there is no controller, no board or no match; a board with fewer than two
// guns never enters the loop.
bool CompoundGuideCtrl::CheckCompoundEnbale() {
    ComposeGameController* c = ComposeGameController::Instance_noneCreate();
    if (!c || !c->bowsManager) return false;
    std::vector<CompoundInterface::Draggable*> guns;
    for (engine::Transform* t : c->bowsManager->transform().children())
        if (auto* d = t->gameObject().GetComponent<CompoundInterface::Draggable>()) guns.push_back(d);
    // Sorts by falling ID so guns of one kind stand next to each other and the highest pair is met
    // first. IDs 5, 3, 3, 2, 2 give the pair of 3s. The stable sort keeps child order among
    // equals, so the same board gives the same pair.
    std::stable_sort(guns.begin(), guns.end(), [](auto* a, auto* b) { return a->ID > b->ID; });
    for (std::size_t i = 1; i < guns.size(); ++i)
        if (guns[i]->gameObject().name() == guns[i - 1]->gameObject().name()) {
            startTrans = &guns[i - 1]->gameObject();
            endTrans = &guns[i]->gameObject();
            return true;
        }
    return false;
}

// The merge-mode battle result.

int BattleResultPanelMerge::RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights,
                                                 int roll) {
    // Entry i of one list belongs to entry i of the other, so lists of unequal length have no
    // valid pick and give -1.
    if (ids.size() != weights.size()) return -1;
    // Picks the first id whose running weight reaches the roll. With weights 50, 30 and 20, a roll
    // of 60 passes 50 and stops at 80, the second id. A roll above the full sum gives -1.
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= roll) return ids[i];
    }
    return -1;
}

// Draws the roll and leaves the choice to the form above, which gives a repeatable answer for a
// fixed roll.
int BattleResultPanelMerge::RandomWeaponByWeight(const std::vector<int>& ids,
                                                 const std::vector<int>& weights) {
    return RandomWeaponByWeight(ids, weights, GameRandom::Get().Range(0, 101));
}

// Listens for the box-opening event, which showWinOrLose raises itself after a delay when the box
// animation does not play.
void BattleResultPanelMerge::Awake() {
    engine::Ref<BattleResultPanelMerge> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::OpenRewardBox, EventCallBack<>([self] {
                                               if (self) self->AnimationEvent();
                                           }));
}

// The two effect copies hang under the parent of goFx, which need not be part of this panel, so
// they are destroyed by hand. A copy that was never made is skipped.
void BattleResultPanelMerge::OnDestroy() {
    for (auto* fx : {&go_fx_left, &go_fx_right}) {
        if (*fx) engine::Destroy(fx->get());
        *fx = {};
    }
}

// The result may have been passed in before Start runs. The shown flag then keeps it from being
// worked out twice, which would draw a second set of guns.
void BattleResultPanelMerge::Start() {
    if (btnReceive)
        listeners_ += btnReceive->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickReceive));
    if (btnAdDouble)
        listeners_ += btnAdDouble->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickAd));
    if (btnFailNext)
        listeners_ += btnFailNext->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickNext));
    // The main view makes the panel; it shows the result the view kept.
    if (!shown)
        if (auto* view = engine::FindObjectOfType<screens::KpGameView>()) showWinOrLose(view->mParam);
}

// Builds the win or lose view and settles what can be claimed, but pays nothing: Pay does that on
// a button. Losing shows the level and returns early. Either outcome may renew the free gun offer.
void BattleResultPanelMerge::showWinOrLose(const Zt::Data::PlayerShootParam& result) {
    shown = true;
    if (result.winLose == Zt::Data::WinOrLose::Lose) {
        SetText(curLevel, fmt::format("Lv.{0}", result.stageId));
        if (failPoint) failPoint->SetActive(true);
        RefreshFree12Gun();
        screens::Trace("UIBlueprintMerge/BattleResultPanelMerge: lost");
        return;
    }
    // The won sections fly in when the box opens.
    for (auto* g : {goldParent.get(), parentContent.get()})
        if (g) g->transform().setLocalScale({0, 0, 0});
    // Stays 0 when the level is unknown or the data cannot be read, and 0 leads to the guns and
    // diamonds branch.
    stageType = 0;
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        auto it = pd->stagedatas().find(result.currlevel);
        if (it != pd->stagedatas().end()) stageType = static_cast<int>(it->second.stagetype());
    } catch (const std::exception&) {
    }
    if (goDiamond) goDiamond->SetActive(false);
    // Type 3 earns coins by kills and the other types earn guns and diamonds. AnimationEvent and
    // Pay make the same test, so the three must change together or the panel would show one reward
    // and pay another.
    if (stageType == 3) {
        GetSettleGolds(result);
    } else {
        if (goDiamond) goDiamond->SetActive(true);
        GetRewardData();
    }
    if (winPoint) winPoint->SetActive(true);
    if (SoundController::IsSoundOn())
        Zt::Sound::SoundManager::Instance()->Play("SE_CLASSIC_RESULT_WIN", 2, false, 1);
    PlaySettleFx();
    RefreshFree12Gun();
    screens::Trace(fmt::format("UIBlueprintMerge/BattleResultPanelMerge: won {} guns, {} diamonds, {} coins",
                               battleRewards.size(), diamonds, golds));
    // When the clip plays, no timer is needed. Otherwise the event is sent after openBoxDelay and
    // comes back to this panel through the listener set in Awake.
    if (boxAnimation && boxAnimation->Play(BoxOpenClip)) return;
    engine::Ref<BattleResultPanelMerge> self(this);
    engine::Tweens::DelayedCall(openBoxDelay, [self] {
        if (self) ComEventCenter::Broadcast(ComEventTypeEnum::OpenRewardBox);
    }).SetTarget(this);
}

// Brings in the section that matches the stage type. It was shrunk to nothing in showWinOrLose,
// and here it grows to full size while it moves, both within 0.2 seconds.
void BattleResultPanelMerge::AnimationEvent() {
    engine::GameObject* section = stageType == 3 ? goldParent.get() : parentContent.get();
    if (!section) return;
    engine::Transform& t = section->transform();
    if (startPos) t.setPosition(startPos->transform().position());
    // Read after the section has been put at startPos, so without an endPos it grows where it
    // stands.
    const engine::Vector3 end = endPos ? endPos->transform().position() : t.position();
    engine::Tweens::Move(t, end, 0.2f).SetEase(engine::Ease::OutExpo).SetTarget(section);
    engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutExpo).SetTarget(section);
}

// Makes one cell for each gun won, so a gun drawn twice appears twice. It needs battleRewards
// filled beforehand.
void BattleResultPanelMerge::CreatRewardItem() {
    if (battleRewards.empty() || !goRewardItem || !parentContent) return;
    CompoundInterface::EnsureTables();
    auto* bows = engine::Resources::Load<CompoundInterface::BowsPool>("Data/BowsPool");
    if (!bows) return;
    auto pd = tarnix::DataService::instance()->gamePredata();
    for (int level : battleRewards) {
        // Levels count from 1, so level 1 reads allBows[0]. A level outside the table gets no
        // cell, though it stays in battleRewards.
        if (level < 1 || level > static_cast<int>(bows->allBows.size())) continue;
        const CompoundInterface::Bow& bow = bows->allBows[static_cast<std::size_t>(level - 1)];
        engine::GameObject* cell = engine::Instantiate(goRewardItem.get(), &parentContent->transform());
        cell->transform().setLocalPosition({0, 0, 0});
        auto w = pd->weapons().find(bow.weaponId);
        // The picture is replaced only when the icon child, the weapon's data and its sprite are
        // all found; otherwise the cell keeps the one it was copied with.
        if (engine::Transform* icon = cell->transform().Find("WeaponIcon"))
            if (auto* img = icon->gameObject().GetComponent<engine::Image>(); img && w != pd->weapons().end())
                if (auto* sprite =
                        engine::Resources::Load<engine::Sprite>("Altas/WeapoIconAltas" + w->second.name()))
                    img->setSprite(sprite);
        if (engine::Transform* lv = cell->transform().Find("Lv"))
            if (auto* text = lv->gameObject().GetComponent<engine::Text>())
                text->setText(std::to_string(bow.level));
        cell->SetActive(true);
    }
}

// Makes two copies of the effect and mirrors the right one: at x = -300 with a y angle of 30, the
// right copy goes to x = 300 with -30. The left plays at once and the right 1 second later.
void BattleResultPanelMerge::PlaySettleFx() {
    if (!goFx) return;
    engine::Transform* parent = goFx->transform().parent();
    go_fx_left = engine::Instantiate(goFx.get(), parent);
    go_fx_right = engine::Instantiate(goFx.get(), parent);
    const engine::Vector3 p = goFx->transform().localPosition();
    const engine::Vector3 e = goFx->transform().localEulerAngles();
    go_fx_left->transform().setLocalPosition(p);
    go_fx_right->transform().setLocalPosition({-p.x, p.y, p.z});
    go_fx_right->transform().setLocalEulerAngles({e.x, -e.y, e.z});
    auto play = [](engine::GameObject* g) {
        g->SetActive(true);
        if (auto* ps = g->GetComponent<engine::ParticleSystem>()) ps->Play();
    };
    play(go_fx_left.get());
    // The delayed call holds its own Ref, so nothing plays if the copy is destroyed within that
    // second.
    engine::Ref<engine::GameObject> right = go_fx_right;
    engine::Tweens::DelayedCall(1.0f, [right, play] {
        if (right) play(right.get());
    }).SetTarget(this);
}

// Renews the free gun offer only when Free12WeaponCtrl allows it. The new state and the count of
// 12 are written in one batch, so the record does not hold one without the other.
void BattleResultPanelMerge::RefreshFree12Gun() {
    if (!Free12WeaponCtrl::CanRefreshFree12Weapons()) return;
    SaveDataCom& s = SaveDataCom::Instance();
    SaveDataCom::Batch once;
    s.Setfrew12State(Free12State::GetQualified);
    s.SetFreeAddCount(12);
}

// Coins are the output listed for the player's highest gun times the enemies killed: an output
// worth 50 with 12 kills gives 600. A missing row or unreadable data leaves the amount and the
// text as they were.
void BattleResultPanelMerge::GetSettleGolds(const Zt::Data::PlayerShootParam& result) {
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        auto it = pd->unlimitedfirepoweroutputs().find(SaveDataCom::Instance().MaxGunLevel());
        if (it == pd->unlimitedfirepoweroutputs().end()) return;
        // Shown here, paid by the receive or ad button: what the panel shows is what is paid.
        golds = ComposeGameController::GetDouble(it->second.output()) * result.killEnemeys;
        SetText(goldText, ComposeGameController::GetString(golds));
    } catch (const std::exception&) {
    }
}

// Draws the guns and diamonds for a win from the row of the player's highest gun. First the number
// of guns is drawn by weight, then each gun separately, so the same one can come up more than
// once.
void BattleResultPanelMerge::GetRewardData() {
    CompoundInterface::EnsureTables();
    auto* pool =
        dynamic_cast<CompoundInterface::BattleRewardPool*>(engine::Resources::Load("Data/BattleRewardData"));
    if (!pool || pool->battleRewardData.empty()) return;
    // The index is held within the table, so a player beyond its end gets the last row: with 10
    // rows, level 14 uses index 9.
    int i = std::clamp(SaveDataCom::Instance().MaxGunLevel() - 1, 0,
                       static_cast<int>(pool->battleRewardData.size()) - 1);
    const auto& row = pool->battleRewardData[static_cast<std::size_t>(i)];
    int n = RandomWeaponByWeight(row.rewardCounts, row.countWeights);
    // Covers both a drawn count of 0 and the -1 of a failed draw. It returns before the diamonds
    // are set, so such a win carries neither guns nor diamonds.
    if (n <= 0) return;
    for (int k = 0; k < n; ++k) {
        int g = RandomWeaponByWeight(row.battleRewardWeapons, row.weaponWeights);
        // A failed draw is dropped and not repeated, so the list can be shorter than n.
        if (g != -1) battleRewards.push_back(g);
    }
    diamonds = row.diamonds;
    SetText(diamondText, fmt::format("x{0}", diamonds));
    CreatRewardItem();
}

// Adds the whole list once per multiple: guns 3 and 5 at a multiple of 2 are added as 3, 5, 3, 5.
// The levels stay one-based, as the pending rewards expect.
void BattleResultPanelMerge::AddItem(int multiple) {
    SaveDataCom& s = SaveDataCom::Instance();
    for (int m = 0; m < multiple; ++m)
        for (int g : battleRewards) s.AddRewardByMode(RewardMode::BattleReward, g);
}

// Pays what the panel shows, times multiple. The paid flag lets only the first call through,
// whichever button it comes from.
void BattleResultPanelMerge::Pay(int multiple) {
    if (paid) return;
    paid = true;
    // The guns and the diamonds reach the record in one write.
    SaveDataCom::Batch batch;
    if (stageType == 3) {
        merge::MergeWallet::Give({.coins = golds * multiple}, "merge battle result");
    } else {
        AddItem(multiple);
        merge::MergeWallet::Give({.diamonds = diamonds * multiple}, "merge battle result");
    }
    screens::Trace(
        fmt::format("UIBlueprintMerge/BattleResultPanelMerge: paid x{} ({} coins, {} guns, {} diamonds)",
                    multiple, stageType == 3 ? golds * multiple : 0.0,
                    stageType == 3 ? 0 : battleRewards.size() * static_cast<std::size_t>(multiple),
                    stageType == 3 ? 0 : diamonds * multiple));
}

void BattleResultPanelMerge::OnClickReceive() {
    Pay(1);
    EnterMainPanel();
}

void BattleResultPanelMerge::OnClickAd() {
    if (paid) return;
    if (btnAdDouble) btnAdDouble->setInteractable(false);
    engine::Ref<BattleResultPanelMerge> self(this);
    // The reward is paid into the save record, so a late answer still pays even after the panel left.

    merge::ShowRewardedAd(
        this,
        [self] {
            if (self) self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            Tip();
            if (self->btnAdDouble) self->btnAdDouble->setInteractable(true);
        });
}

// Pays double, unless the receive button has already paid; in that case Pay returns at once and
// the panel just closes.
void BattleResultPanelMerge::OnAdPlayComplete() {
    Pay(2);
    EnterMainPanel();
}

void BattleResultPanelMerge::OnClickNext() {
    EnterMainPanel();
}

// The common way out for receive, ad and next. Nothing after the destroy touches a member of this
// panel.
void BattleResultPanelMerge::EnterMainPanel() {
    engine::Destroy(&gameObject());
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

// The model turntable.

float TouchHelp::Step(bool touching, float deltaX, bool stationary, float dt) {
    // Works out the degrees to turn for one step from plain values, so touch and mouse input share
    // the same rules. The automatic turn is a fixed 0.2 degrees per call and is not scaled by dt,
    // unlike the spin.
    float turned = 0;
    // The constant turn is about the downward axis: against the up axis the spin below uses.
    if (autoRotate) turned -= 0.2f;
    if (!canRotate) return turned;
    // Moves the speed by 1 per call toward the goal. It does not rest on the goal: a speed already
    // there drops by 1 and comes back on the next call.
    auto toward = [this](float goal) { tempSpeed += tempSpeed < goal ? 1.0f : -1.0f; };
    if (touching) {
        if (stationary) {
            // A finger held still brakes the spin but keeps the last direction, so the turn picks
            // up again when it lifts.
            toward(0);
        } else if (deltaX > 0) {
            touchDiversion = -1;
            // Speed grows by 10 per step while dragging. It can pass maxSpeed by less than 10, and
            // the next step sets it back to the limit.
            tempSpeed = tempSpeed < maxSpeed ? tempSpeed + 10 : maxSpeed;
        } else if (deltaX < 0) {
            touchDiversion = 1;
            tempSpeed = tempSpeed > -maxSpeed ? tempSpeed - 10 : -maxSpeed;
        } else {
            // Touching without movement, but not reported as stationary, leaves the speed alone
            // and adds no spin for this step.
            return turned;
        }
    } else if (touchDiversion == -1) {
        // After release the speed drifts toward autoroatationSpeed in the direction last dragged.
        // Before the first drag neither branch applies unless touchDiversion starts at 1 or -1.
        toward(static_cast<float>(autoroatationSpeed));
    } else if (touchDiversion == 1) {
        toward(-static_cast<float>(autoroatationSpeed));
    }
    // A rightward drag gives a positive speed, which turns the model by negative degrees: 100 over
    // 0.02 seconds is -2.
    return turned - tempSpeed * dt;
}

// Feeds the first finger's movement to Step on the fixed clock; other fingers are ignored.
void TouchHelp::FixedUpdate() {
    bool touching = engine::Input::touchCount() > 0;
    float dx = 0;
    bool stationary = false;
    if (touching) {
        engine::Touch t = engine::Input::GetTouch(0);
        dx = t.deltaPosition.x;
        stationary = t.phase == engine::TouchPhase::Stationary;
    }
    float deg = Step(touching, dx, stationary, engine::Time::fixedDeltaTime());
    transform().Rotate(engine::Vector3{0, 1, 0}, deg);
}

// The mouse form of the same turn. A held button without movement counts as stationary, so it
// brakes the spin instead of taking Step's early return.
void TouchHelp::Rigid() {
    const engine::Vector3 at = engine::Input::mousePosition();
    const bool held = engine::Input::GetMouseButton(0);
    const float dx = at.x - lastPosition.x;
    float deg = Step(held, dx, held && dx == 0, engine::Time::deltaTime());
    transform().Rotate(engine::Vector3{0, 1, 0}, deg);
    // Stored on every call, held or not, so a new press starts from the present position and does
    // not jump by the distance moved in between.
    lastPosition = at;
}

// Registers each component under a type name with the members that are set from outside. Members
// filled by the code itself, such as LuckyPool and signinpool, are not listed. A renamed member
// needs its entry here checked as well, since the name is given as text beside the pointer.
ENGINE_COMPONENT_TYPES(MergePanels) {
    using namespace MergeWeapon;
    engine::ComponentTypes::Define<SettingPanel>("MergeWeapon.SettingPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SettingPanel::btn_Close)
        .Field("btn_Sound", &SettingPanel::btn_Sound)
        .Field("btn_Music", &SettingPanel::btn_Music)
        .Field("sound_Status", &SettingPanel::sound_Status)
        .Field("music_Status", &SettingPanel::music_Status)
        .Field("pointSound", &SettingPanel::pointSound)
        .Field("btnSoundFill", &SettingPanel::btnSoundFill)
        .Field("pointMusic", &SettingPanel::pointMusic)
        .Field("btnMusicFill", &SettingPanel::btnMusicFill);
    engine::ComponentTypes::Define<UnlockPanel>("MergeWeapon.UnlockPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &UnlockPanel::btn_Close)
        .Field("btn_Get", &UnlockPanel::btn_Get)
        .Field("btn_Ad", &UnlockPanel::btn_Ad)
        .Field("text_Name", &UnlockPanel::text_Name)
        .Field("text_Level", &UnlockPanel::text_Level)
        .Field("text_Diamond", &UnlockPanel::text_Diamond)
        .Field("fxTrans", &UnlockPanel::fxTrans);
    engine::ComponentTypes::Define<SpeedPanel>("SpeedPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SpeedPanel::btn_Close)
        .Field("btn_Diamond", &SpeedPanel::btn_Diamond)
        .Field("btn_Ad", &SpeedPanel::btn_Ad)
        .Field("Slider_Time", &SpeedPanel::Slider_Time)
        .Field("text_ShowTime", &SpeedPanel::text_ShowTime);
    engine::ComponentTypes::Define<RotateWheelPanel>("RotateWheelPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &RotateWheelPanel::btn_Close)
        .Field("btn_Get", &RotateWheelPanel::btn_Get)
        .Field("btn_Free", &RotateWheelPanel::btn_Free)
        .Field("Wheel", &RotateWheelPanel::Wheel)
        .Field("RewardPanel", &RotateWheelPanel::RewardPanel)
        .Field("textReward", &RotateWheelPanel::textReward)
        .Field("btn_CloseReward", &RotateWheelPanel::btn_CloseReward)
        .Field("btn_GeteReward", &RotateWheelPanel::btn_GeteReward)
        .Field("freeTime", &RotateWheelPanel::freeTime)
        .Field("countDownTime", &RotateWheelPanel::countDownTime);
    engine::ComponentTypes::Define<SignInPanel>("SignInPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SignInPanel::btn_Close)
        .Field("btn_SignIn", &SignInPanel::btn_SignIn)
        .Field("btn_Double", &SignInPanel::btn_Double)
        .Field("text_Welcome", &SignInPanel::text_Welcome)
        .Field("SignInPool", &SignInPanel::SignInPool);
    engine::ComponentTypes::Define<CommentPanel>("CommentPanel")
        .Base<screens::PanelBase>()
        .Field("btn_refuse", &CommentPanel::btn_refuse)
        .Field("btn_go", &CommentPanel::btn_go);
    engine::ComponentTypes::Define<CompoundGuideCtrl>("CompoundGuideCtrl")
        .Base<engine::Component>()
        .Field("fingerTrans", &CompoundGuideCtrl::fingerTrans)
        .Field("mAnimation", &CompoundGuideCtrl::mAnimation)
        .Field("mCanvasGroup", &CompoundGuideCtrl::mCanvasGroup);
    engine::ComponentTypes::Define<BattleResultPanelMerge>("BattleResultPanelMerge")
        .Base<engine::Component>()
        .Field("btnReceive", &BattleResultPanelMerge::btnReceive)
        .Field("btnAdDouble", &BattleResultPanelMerge::btnAdDouble)
        .Field("btnFailNext", &BattleResultPanelMerge::btnFailNext)
        .Field("diamondText", &BattleResultPanelMerge::diamondText)
        .Field("goldText", &BattleResultPanelMerge::goldText)
        .Field("curLevel", &BattleResultPanelMerge::curLevel)
        .Field("winPoint", &BattleResultPanelMerge::winPoint)
        .Field("failPoint", &BattleResultPanelMerge::failPoint)
        .Field("goDiamond", &BattleResultPanelMerge::goDiamond)
        .Field("boxAnimation", &BattleResultPanelMerge::boxAnimation)
        .Field("goldParent", &BattleResultPanelMerge::goldParent)
        .Field("parentContent", &BattleResultPanelMerge::parentContent)
        .Field("goRewardItem", &BattleResultPanelMerge::goRewardItem)
        .Field("startPos", &BattleResultPanelMerge::startPos)
        .Field("endPos", &BattleResultPanelMerge::endPos)
        .Field("goFx", &BattleResultPanelMerge::goFx);
    // Just the two switches are registered; the speeds that Step uses are not among the fields.
    engine::ComponentTypes::Define<TouchHelp>("TouchHelp")
        .Base<engine::Component>()
        .Field("canRotate", &TouchHelp::canRotate)
        .Field("autoRotate", &TouchHelp::autoRotate);
}
