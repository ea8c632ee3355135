/*
 * Shows the daily sign-in rows and pays the day's diamonds, plainly or doubled after an ad.
 * SaveDataCom holds the index of the next day to pay and the date of the last one; IsOpen compares
 * that date with now, and ComputeTime turns the answer into CanSignIn and the visible buttons.
 * Both buttons end in Pay, which tests the date again and writes the record, and then in AfterPay,
 * which updates the view. Pay needs no panel, so an ad's reward survives the panel closing.
 */
#include "merge/SignInPanel.h"

#include <string>

#include "PanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/MergeWallet.h"
#include "merge/ShowRewardedAd.h"
#include "merge/SignInPool.h"
#include "screens/PanelManager.h"
#include "screens/UITips.h"

void SignInPanel::Start() {
    if (btn_Close) listeners_ += btn_Close->onClick.AddListener(Call(this, &SignInPanel::Close));
    if (btn_SignIn) listeners_ += btn_SignIn->onClick.AddListener(Call(this, &SignInPanel::SignIn));
    if (btn_Double) listeners_ += btn_Double->onClick.AddListener(Call(this, &SignInPanel::OnClickAd));
    CompoundInterface::EnsureTables();
    signinpool = engine::Resources::Load<CompoundInterface::SignInPool>("Data/SignInPool");
    TotalInit();
}

void SignInPanel::OnEnter() {
    PanelBase::OnEnter();
    // An ad click disables both buttons, so a new entry enables them again; adLoading still blocks
    // a second ad.
    SetButtons(true);
    ComputeTime();
}

void SignInPanel::SetButtons(bool on) {
    if (btn_SignIn) btn_SignIn->setInteractable(on);
    if (btn_Double) btn_Double->setInteractable(on);
}
namespace {
void ItemText(engine::GameObject& item, const char* child, const std::string& text) {
    if (engine::Transform* t = item.transform().Find(child))
        if (auto* tx = t->gameObject().GetComponent<engine::Text>()) tx->setText(text);
}
void ItemMask(engine::GameObject& item, bool on) {
    if (engine::Transform* t = item.transform().Find("Mask")) t->gameObject().SetActive(on);
}
}  // namespace

void SignInPanel::TotalInit() {
    ComputeTime();
    SignInItem.clear();
    // SignInPool is the object whose children are the day rows; signinpool, in lower case, is the
    // loaded reward table.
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
        // The stored count is also the next index: with 3 stored, rows 0 to 2 are masked and row 3
        // is due.
        ItemMask(item, i < times);
    }
}

bool SignInPanel::IsOpen() {
    return merge::EarlierDay(SaveDataCom::Instance().LastSignInDay(), merge::LocalNow());
}

void SignInPanel::ComputeTime() {
    CanSignIn = IsOpen();
    if (text_Welcome) text_Welcome->SetActive(!CanSignIn);
    if (btn_SignIn) btn_SignIn->gameObject().SetActive(CanSignIn);
    if (btn_Double) btn_Double->gameObject().SetActive(CanSignIn);
}

// Returns the index of the paid day, or -1 when nothing was paid: today is already taken, or the
// table is missing or empty.
int SignInPanel::Pay(int multiple) {
    // What is paid and what it pays for reach the record in one write.
    SaveDataCom::Batch batch;
    if (!IsOpen()) return -1;
    CompoundInterface::EnsureTables();
    auto* table = engine::Resources::Load<CompoundInterface::SignInPool>("Data/SignInPool");
    if (!table || table->signInDatas.empty()) return -1;
    SaveDataCom& s = SaveDataCom::Instance();
    int day = s.SignInTimes();
    // A record from a longer cycle starts again at the first day.
    if (day < 0 || day >= static_cast<int>(table->signInDatas.size())) day = 0;
    int diamonds = table->signInDatas[static_cast<std::size_t>(day)].rewarddiamond * multiple;
    // The day is marked taken before it is paid: a stop in between loses the diamonds, never pays twice.
    s.SetSignInTimes(day + 1 > 6 ? 0 : day + 1);
    s.SetLastSignInDay(merge::LocalNow());
    merge::MergeWallet::Give({.diamonds = diamonds}, "merge sign in");
    return day;
}

// Takes the paid index from Pay, since the record has already moved on; after index 6 it reads 0
// and would mark the wrong row.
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
    // CanSignIn may be stale, so Pay decides; on -1 the view is only brought up to date.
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
    SetButtons(false);
    engine::Ref<SignInPanel> self(this);
    merge::ShowRewardedAd(
        this,
        [self] {
            // The doubled reward is the player's even when the panel has gone.
            int day = Pay(2);
            // From here on only the view is touched, so a closed panel can stop after Pay.
            if (!self) return;
            self->adLoading = false;
            self->SetButtons(true);
            if (day >= 0) self->AfterPay(day);
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            screens::UITips::ShowNoAds();
            self->SetButtons(true);
        });
}

void SignInPanel::OnAdPlayComplete() {
    // No CanSignIn test is needed, because Pay checks the day itself.
    int day = Pay(2);
    if (day >= 0) AfterPay(day);
}

void SignInPanel::Close() {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(AudioType::Click);
    screens::PanelManager::Instance()->PopPanel();
}

ENGINE_COMPONENT_TYPES(SignInPanel) {
    engine::ComponentTypes::Define<SignInPanel>("SignInPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &SignInPanel::btn_Close)
        .Field("btn_SignIn", &SignInPanel::btn_SignIn)
        .Field("btn_Double", &SignInPanel::btn_Double)
        .Field("text_Welcome", &SignInPanel::text_Welcome)
        .Field("SignInPool", &SignInPanel::SignInPool);
}
