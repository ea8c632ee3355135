#include "economy/StorePackPanels.h"

#include "data/Player.h"
#include "economy/StorePacks.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "screens/MainScreen.h"
#include "screens/UIManager.h"
#include "services/IAPManager.h"

namespace economy {

namespace {
void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void PackItemBase::Wire() {
    engine::Ref<PackItemBase> me(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([me] {
            if (me) me->OnPurchase();
        });
    if (Recorded()) gameObject().SetActive(false);
}

void PackItemBase::OnDestroy() {
    tarnix::Game::CancelCall(later_);
}

bool PackItemBase::OnPurchase() {
    if (bought) return false;
    engine::Ref<PackItemBase> me(this);
    // The grant is the receiver's; the item only shows it while it is there.
    const bool asked = StorePacks::Sell(Gift() ? PackScreen::GiftPack : PackScreen::CoinPack, rewardID,
                                        rewardCoins, this, [me](int) {
                                            if (me) me->OnPurchaseSuccess();
                                        });
    if (!asked)
        engine::Debug::LogError("Exit erro ID====AdblockCtrl\xEF\xBC\x9AOnPurchase" +
                                std::to_string(rewardID));
    return asked;
}

void PackItemBase::OnPurchaseSuccess() {
    bought = true;
    if (btnPurchase) btnPurchase->setInteractable(false);
    Show(getIt, true);
    Show(purchaseText, false);
    engine::Ref<PackItemBase> me(this);
    later_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->AfterSuccess();
        },
        successSeconds);
}

bool IapUIItemController::Recorded() const {
    return StorePacks::CoinPackRecorded(rewardID);
}

void IapUIItemController::AfterSuccess() {
    if (auto* screen = gameObject().GetComponentInParent<IapUIController>()) screen->OnClickBack();
}

void AdblockCtrl::Start() {
    auto it = screens::UIManager::giftPack.find(rewardID);
    if (it != screens::UIManager::giftPack.end()) weaponList.assign(it->second.begin(), it->second.end());
    engine::Ref<AdblockCtrl> me(this);
    if (btn_Open)
        listeners_ += btn_Open->onClick.AddListener([me] {
            if (me) me->OnOpen();
        });
    if (btn_Close)
        listeners_ += btn_Close->onClick.AddListener([me] {
            if (me) me->OnClose();
        });
    Wire();
}

void AdblockCtrl::OnOpen() {
    if (!go_Part || !go_All) return;
    go_All->SetActive(true);
    go_Part->SetActive(false);
}

void AdblockCtrl::OnClose() {
    if (!go_Part || !go_All) return;
    go_All->SetActive(false);
    go_Part->SetActive(true);
}

bool AdblockCtrl::Recorded() const {
    return StorePacks::GiftPackRecorded(rewardID);
}

void AdblockCtrl::AfterSuccess() {
    auto* screen = gameObject().GetComponentInParent<AdBlockPanel>();
    if (screen) screen->SetCoinText();
    if (rewardID == 3 && screen)
        screen->OnClickBack();
    else
        gameObject().SetActive(false);
}

void IapUIController::Start() {
    if (btnRestore) btnRestore->gameObject().SetActive(false);
    engine::Ref<IapUIController> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
}

void IapUIController::OnClickBack() {
    engine::Destroy(&gameObject());
}

void AdBlockPanel::Start() {
    engine::Ref<AdBlockPanel> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    SetCoinText();
}

void AdBlockPanel::SetCoinText() {
    if (coinText) coinText->setText(Global::CurrencyScaleConversion(tarnix::Player::instance().dollars()));
}

void AdBlockPanel::OnClickBack() {
    screens::ReloadMap();
    engine::Destroy(&gameObject());
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(StorePackPanels) {
    using namespace economy;
    engine::ComponentTypes::Define<IapUIItemController>("IapUIItemController")
        .Base<engine::Component>()
        .Field("btnPurchase", &IapUIItemController::btnPurchase)
        .Field("getIt", &IapUIItemController::getIt)
        .Field("purchaseText", &IapUIItemController::purchaseText)
        .Field("rewardCoins", &IapUIItemController::rewardCoins)
        .Field("rewardID", &IapUIItemController::rewardID);
    engine::ComponentTypes::Define<AdblockCtrl>("AdblockCtrl")
        .Base<engine::Component>()
        .Field("btnPurchase", &AdblockCtrl::btnPurchase)
        .Field("btn_Open", &AdblockCtrl::btn_Open)
        .Field("btn_Close", &AdblockCtrl::btn_Close)
        .Field("go_Part", &AdblockCtrl::go_Part)
        .Field("go_All", &AdblockCtrl::go_All)
        .Field("getIt", &AdblockCtrl::getIt)
        .Field("purchaseText", &AdblockCtrl::purchaseText)
        .Field("rewardCoins", &AdblockCtrl::rewardCoins)
        .Field("rewardID", &AdblockCtrl::rewardID);
    engine::ComponentTypes::Define<IapUIController>("IapUIController")
        .Base<engine::Component>()
        .Field("btn_Back", &IapUIController::btn_Back)
        .Field("btnRestore", &IapUIController::btnRestore);
    engine::ComponentTypes::Define<AdBlockPanel>("AdBlockPanel")
        .Base<engine::Component>()
        .Field("btn_Back", &AdBlockPanel::btn_Back)
        .Field("coinText", &AdBlockPanel::coinText);
}
