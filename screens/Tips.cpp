/*
 * Shows short on-screen messages, runs an error screen whose button asks the native side to quit,
 * and pays out offline income. The message types share one slowed clip: UITips reuses a standing
 * object, while AlertTips creates an object per message and destroys it a second later.
 * OfflinePanel learns its amount by raising AskIncome and pays by raising Collect, so it holds no
 * balance itself. Its payouts end in Finish, which pops the panel and broadcasts the reward event.
 * The ad path first puts the panel into a loading look, which has to be undone on success, failure
 * and refusal alike.
 */
#include "screens/Tips.h"

#include <algorithm>

#include "data/SaveDataCom.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "frame/ComEventCenter.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/ComAudio.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "merge/MergeWallet.h"
#include "screens/Panels.h"
#include "screens/UIEventListener.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/JavaDataBase.h"
#include "services/JavaInterface.h"

namespace screens {

namespace {
const char* kTipsClip = "TipsAnimation";

// A null animation counts as not playing, so callers can pass an unset field.
bool Playing(engine::Animation* a) {
    return a && a->IsPlaying(kTipsClip);
}

// At speed 0.3 the clip lasts a bit over three times its own length: 0.3 s of animation takes 1 s
// on screen.
void PlayTipClip(engine::Animation* a) {
    if (!a) return;
    HostAnimUtility::SetSpeed(a, kTipsClip, 0.3f);
    HostAnimUtility::SafePlay(a, kTipsClip);
}

void ShowNoAds() {
    if (UITips* t = UIManager::uiTips.get()) t->PlayAnimation(TipType::NoAds);
}
}  // namespace

// A call made while the clip is running is dropped whole, so the words on screen do not change
// halfway. A type other than the two tested here keeps the text set earlier.
void UITips::PlayAnimation(TipType type) {
    if (Playing(mAnimation.get())) return;
    if (tipWords) {
        if (type == TipType::NoAds) tipWords->setText("PLEASE TRY AGAIN LATER");
        if (type == TipType::NoCoins) tipWords->setText("NO ENOUGH COINS");
    }
    Trace(UIManager::TipsPath + ": " + (tipWords ? tipWords->text() : std::string()));
    PlayTipClip(mAnimation.get());
}

// Creates a new object from the blueprint at the given position for each message and hands the
// text to its AlertTips component. When the object cannot be created, the message is only traced
// as missing.
void AlertTips::ShowTips(const std::string& text, float x, float y, float z, bool languageText) {
    engine::GameObject* g = morlen::Utils::CreateSceneObjectWithName(blueprintName, nullptr, {x, y, z});
    if (!g) {
        Trace(blueprintName + ": missing");
        return;
    }
    Trace(blueprintName + ": open");
    if (AlertTips* a = g->GetComponent<AlertTips>()) a->Show(text, languageText);
}

// The text is replaced on each call, but the clip and the timed removal start only once. A second
// Show on the same object therefore changes the words without prolonging its life.
void AlertTips::Show(const std::string& text, bool languageText) {
    if (tipsContent && languageText)
        morlen::FixText(*tipsContent, text);
    else if (tipsContent)
        tipsContent->setText(text);
    Trace(blueprintName + ": " + (tipsContent ? tipsContent->text() : text));
    if (Playing(mAnimation.get()) || destroying_) return;
    PlayTipClip(mAnimation.get());
    destroying_ = true;
    // The reference lets the delayed call notice that the object has already gone, for instance
    // with its scene, and then do nothing.
    engine::Ref<engine::GameObject> self(&gameObject());
    tarnix::Game::DelayedCall(
        [self] {
            if (self) engine::Destroy(self.get());
        },
        1.0f);
}

// The listener holds a checked reference rather than a bare this, so a click that arrives after
// the view is gone does nothing.
void ErrorView::Start() {
    engine::Ref<ErrorView> self(this);
    if (btn_close)
        listeners_ += btn_close->onClick.AddListener([self] {
            if (self) self->shutdown();
        });
}

void ErrorView::shutdown() {
    Trace("error screen: quit asked of the native side");
    JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::JavaSafeQuit));
}

namespace {
// The price of three times the offline income.
constexpr int32_t kTripleIncomeDiamonds = 10;

// The event works as a question: the handler fills in the income passed to it. Nothing is cached,
// so each call asks again.
OfflinePanel::Income IncomeNow() {
    OfflinePanel::Income income;
    OfflinePanel::AskIncome.Invoke(income);
    return income;
}
// The payouts call this at the moment of paying instead of reusing the figure that Start
// displayed.
double OfflineMoney() {
    return IncomeNow().money;
}
void AddCoins(double v) {
    OfflinePanel::Collect.Invoke(v);
}
// The panel is popped before the broadcast, so listeners of the event run when it has already left
// the panel stack.
void Finish(OfflinePanel&) {
    PanelManager::Instance()->PopPanel();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}
}  // namespace

void OfflinePanel::Start() {
    engine::Ref<OfflinePanel> self(this);
    // Turns a member function into a click callback that first checks that the panel still exists.
    auto call = [self](void (OfflinePanel::*f)()) {
        return [self, f] {
            if (self) (self.get()->*f)();
        };
    };
    // The close button collects as soon as it is pressed down.
    OnMouseDown<OfflinePanel>(listeners_, btn_Close.get(), this, [](OfflinePanel& p) { p.Close(); });
    if (btn_Free) listeners_ += btn_Free->onClick.AddListener(call(&OfflinePanel::OnClickAd));
    if (btn_Get) listeners_ += btn_Get->onClick.AddListener(call(&OfflinePanel::Close));
    // A ready-made text in the answer takes precedence over formatting the money here.
    const Income income = IncomeNow();
    if (text_TotalMoney)
        text_TotalMoney->setText(income.text ? *income.text : Global::CurrencyScaleConversion(income.money));
}

// Pays the income once. With an offline income of 200, this pays 200, OnAdPlayComplete pays 400
// and Get pays 600.
void OfflinePanel::Close() {
    AddCoins(OfflineMoney());
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    Finish(*this);
}

void OfflinePanel::Get() {
    // The diamonds and the tripled income land in one save: a stop in between loses neither.
    {
        // The batch ends with this block, so the save is complete before the panel is popped and
        // the sound is played.
        SaveDataCom::Batch once;
        // Any outcome but Done leaves before coins are added, and the panel stays open for another
        // choice.
        if (merge::MergeWallet::Buy({.diamonds = kTripleIncomeDiamonds}, {}, "offline income tripled") !=
            economy::Outcome::Done)
            return;
        AddCoins(3 * OfflineMoney());
    }
    Finish(*this);
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
}

// Keeps the flag, the loading control and the free button in step. The flag is kept separately
// because adLoadUICtrl may be unset, and OnClickAd still has to know that a request is running.
void OfflinePanel::SetLoading(bool on) {
    loadingLook_ = on;
    if (adLoadUICtrl) {
        if (on)
            adLoadUICtrl->OnLoading();
        else
            adLoadUICtrl->OnCancelLoad();
    }
    if (btn_Free) btn_Free->setInteractable(!on);
}

// Asks for a rewarded ad and doubles the income if it is watched. A click is ignored while ads are
// not initialized or a request is already loading; isInitialized is itself a callable that may be
// empty, hence the test before the call.
void OfflinePanel::OnClickAd() {
    economy::AdCalls ads = economy::RewardedAd::Active();
    if (!ads.isInitialized || !ads.isInitialized() || loadingLook_ ||
        (adLoadUICtrl && adLoadUICtrl->IsLoading()))
        return;
    // Set before Start, so that an answer arriving during that call can already clear it.
    SetLoading(true);
    engine::Ref<OfflinePanel> self(this);
    economy::AdRequest request;
    request.times = {economy::AdLook::ButtonMarker, 5, 15, false};
    // Closing the panel collected the income already: a late answer pays nothing more.
    request.onResult = [self](bool success) {
        self->SetLoading(false);
        if (success) {
            // This pays and pops the panel, so the loading look has to be cleared before it.
            self->OnAdPlayComplete();
            engine::Messenger::Broadcast("REFRESH_LAST_AD_TIME");
        } else {
            ShowNoAds();
        }
    };
    // Giving up ends like a failed ad: the button becomes usable again and the player sees the
    // no-ads tip.
    request.onGiveUp = [self] {
        self->SetLoading(false);
        ShowNoAds();
    };
    // When Start refuses the request, the loading look is taken back here, otherwise the free
    // button would stay disabled.
    if (!economy::RewardedAd::Start(*this, std::move(request), ads)) SetLoading(false);
}

void OfflinePanel::OnAdPlayComplete() {
    AddCoins(2 * OfflineMoney());
    Finish(*this);
}

}  // namespace screens

// OfflinePanel is registered on PanelBase because it is closed through PanelManager; the other
// three are plain components.
ENGINE_COMPONENT_TYPES(Tips) {
    using namespace screens;
    engine::ComponentTypes::Define<UITips>("UITips")
        .Base<engine::Component>()
        .Field("mAnimation", &UITips::mAnimation)
        .Field("tipWords", &UITips::tipWords)
        .Field("goPoint", &UITips::goPoint);
    engine::ComponentTypes::Define<AlertTips>("AlertTips")
        .Base<engine::Component>()
        .Field("tipsContent", &AlertTips::tipsContent)
        .Field("mAnimation", &AlertTips::mAnimation);
    engine::ComponentTypes::Define<ErrorView>("ErrorView")
        .Base<engine::Component>()
        .Field("btn_close", &ErrorView::btn_close);
    engine::ComponentTypes::Define<OfflinePanel>("OfflinePanel")
        .Base<PanelBase>()
        .Field("btn_Close", &OfflinePanel::btn_Close)
        .Field("btn_Get", &OfflinePanel::btn_Get)
        .Field("btn_Free", &OfflinePanel::btn_Free)
        .Field("text_TotalMoney", &OfflinePanel::text_TotalMoney)
        .Field("adLoadUICtrl", &OfflinePanel::adLoadUICtrl);
}
