#include "screens/EnterViewPanel.h"

#include <charconv>

#include "data/Player.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "frame/Game.h"
#include "frame/splash/UIEnum.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/Tips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

namespace {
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

int EnterViewPanel::StoredTrialReward(int level) {
    int id = 0;
    std::string stored = engine::PlayerPrefs::GetString(std::to_string(level) + "REWARD", "");
    std::from_chars(stored.data(), stored.data() + stored.size(), id);
    return id;
}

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
    if (StoredTrialReward(record->ID) != 0) isHasTrial = true;
    tarnix::Player::instance().SetShotgunRangeRatio(1);
    EnterAniPlay(record->ID);
    _challenge = record;
    _loadScene = std::move(action);
    Trace(BlueprintPath + ": level " + std::to_string(record->ID) + (isHasTrial ? ", trial won" : ""));
}

void EnterViewPanel::EnterAniPlay(int level) {
    if (level < getAwardLevel) {
        Show(goUnlock, true);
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
}

void EnterViewPanel::OnClickEnter() {
    OnEnterLevel();
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Battle);
    if (_challenge) tarnix::PmzExt::LogLevelStart(tarnix::Pmz::instance(), _challenge->ID);
}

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
    if (closing_) return;
    closing_ = true;
    Trace(BlueprintPath + ": exit");
    engine::Destroy(&gameObject());
}

void EnterViewPanel::OnClickAd() {
    int level = _challenge ? _challenge->ID : 0;
    if (level < getAwardLevel) return;
    if (level == getAwardLevel) {
        Interactable(btnAD, false);
        Interactable(btnPlay, false);
        // The lottery spin draws the trial; the card then lets the level start.
        isHasTrial = true;
        Show(btnPlay, true);
        Interactable(btnPlay, true);
        return;
    }
    Interactable(btnPlay, false);
    if (loading && loading->activeSelf()) return;
    Show(loading, true);
    Show(play, false);
    engine::Ref<EnterViewPanel> self(this);
    ++adRequests_;
    economy::AdRequest request;
    request.fake = true;
    request.times = {economy::AdLook::Spinner, AdWatchdog, AdLoadTimeout, false};
    request.onResult = [self](bool success) { self->OnAdResult(success); };
    request.onGiveUp = [self] {
        Show(self->loading, false);
        Show(self->play, true);
        self->TipOfNoEnoughCoin();
        Interactable(self->btnPlay, true);
    };
    economy::RewardedAd::Start(*this, std::move(request), economy::RewardedAd::Active());
}

void EnterViewPanel::OnAdResult(bool success) {
    Show(loading, false);
    Show(play, true);
    if (success) {
        Interactable(btnAD, false);
        isHasTrial = true;
        Interactable(btnPlay, true);
    } else {
        TipOfNoEnoughCoin();
        Interactable(btnPlay, true);
    }
    tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "ENTER");
}

void EnterViewPanel::TipOfNoEnoughCoin() {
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
        .Field("play", &EnterViewPanel::play);
}
