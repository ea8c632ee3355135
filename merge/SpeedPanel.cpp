/*
 * Sells extra time at raised game speed, for diamonds or for a watched ad, and shows the time
 * left. The seconds left live in SaveDataCom; Grant adds to them, sets the speed to 5 and tells
 * the listeners, while waitToShow redraws the text and bar until the time is used up and then puts
 * the speed back to 1. The ad path adds the time even when the panel has gone.
 */
#include "merge/SpeedPanel.h"

#include <fmt/format.h>

#include <string>

#include "PanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Routine.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeWallet.h"
#include "merge/ShowRewardedAd.h"
#include "screens/PanelManager.h"
#include "screens/UITips.h"

void SpeedPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SpeedPanel::Close));
    if (btn_Diamond) listeners_ += btn_Diamond->onClick.AddListener(Call(this, &SpeedPanel::Diamond));
    if (btn_Ad) listeners_ += btn_Ad->onClick.AddListener(Call(this, &SpeedPanel::OnClickAd));
}

void SpeedPanel::OnEnter() {
    PanelBase::OnEnter();
    if (btn_Diamond) btn_Diamond->setInteractable(true);
    if (btn_Ad) btn_Ad->setInteractable(true);
    RestartDisplay();
}

std::string SpeedPanel::TimeText(float secondsLeft) {
    // Fractions are cut and negatives become zero: 125.7 gives 02:05. Minutes are not turned into
    // hours, so 3600 gives 60:00.
    int t = secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
    return fmt::format("{:02}:{:02}", t / 60, t % 60);
}

void SpeedPanel::Show() {
    float t = SaveDataCom::Instance().LastSpeedTime();
    SetText(text_ShowTime, TimeText(t));
    if (Slider_Time) Slider_Time->setValue(t / FullBarSeconds);
}

void SpeedPanel::RestartDisplay() {
    // The earlier loop is stopped first, so that no two loops redraw the panel at once.
    if (display_) StopCoroutine(display_);
    display_ = StartCoroutine(waitToShow());
}

engine::Routine SpeedPanel::waitToShow() {
    while (true) {
        Show();
        if (SaveDataCom::Instance().LastSpeedTime() <= 0) {
            // This also runs when the panel is entered with no time left.
            if (ComposeGameController* c = ComposeGameController::Instance_noneCreate()) c->ChangeSpeed(1);
            co_return;
        }
        co_yield nullptr;
    }
}

void SpeedPanel::Grant() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Medal);
    SaveDataCom& s = SaveDataCom::Instance();
    // Time adds up rather than starting over: with 30 seconds left the new total is 30 plus
    // GrantSeconds. It is stored before the speed change and the broadcasts, so whatever they set
    // off reads the new total.
    s.SetLastSpeedTime(s.LastSpeedTime() + GrantSeconds);
    if (ComposeGameController* c = ComposeGameController::Instance_noneCreate()) {
        c->ChangeSpeed(5);
        c->StartSpeedTime();
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    Show();
    // The loop ends at zero, so a grant made after that needs a fresh one.
    RestartDisplay();
}

void SpeedPanel::Diamond() {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    // Anything but Done leaves without a grant.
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
            // The panel is alive here, so Grant adds the time along with the sound, events and
            // redraw; the branch above does the saving and speed alone.
            self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            screens::UITips::ShowNoAds();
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

ENGINE_COMPONENT_TYPES(SpeedPanel) {
    engine::ComponentTypes::Define<SpeedPanel>("SpeedPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SpeedPanel::btn_Close)
        .Field("btn_Diamond", &SpeedPanel::btn_Diamond)
        .Field("btn_Ad", &SpeedPanel::btn_Ad)
        .Field("Slider_Time", &SpeedPanel::Slider_Time)
        .Field("text_ShowTime", &SpeedPanel::text_ShowTime);
}
