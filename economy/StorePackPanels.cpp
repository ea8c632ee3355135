/*
 * Runs the screens that sell coin packs and gift packs: wires their buttons, hands each purchase
 * to StorePacks::Sell and shows the outcome. A row's click goes through PackItemBase::OnPurchase;
 * once the grant is reported, OnPurchaseSuccess marks the row bought, plays the hint clip and
 * schedules AfterSuccess, where a coin row closes its screen and a gift row usually just hides. On
 * iPhone a gift row opens the restore panel instead, and RestoreItem makes the sale and passes the
 * success back through that panel. Rows find their screen by searching their parents. Callbacks
 * hold engine::Ref handles and test them, since the component may be gone when they run.
 */
#include "economy/StorePackPanels.h"

#include <fmt/format.h>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/StorePacks.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "screens/MainScreen.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/IAPManager.h"

namespace economy {

namespace {
const std::string kHintClip = "PurchaseSuccessAni";
// An unassigned reference is skipped, so callers can pass optional fields without testing them
// first.
void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// "PurchaseSuccessAni" on a hint, unless it plays already.
void PlayHint(const engine::Ref<engine::Animation>& ani) {
    // GetState is asked first so that an animation without this clip is left alone.
    if (ani && ani->GetState(kHintClip) && !ani->IsPlaying(kHintClip)) ani->Play(kHintClip);
}
}  // namespace

// Connects the shared purchase button, then hides a row whose pack is already recorded. Recorded()
// differs by row: coin rows ask the saved config flags, gift rows the PlayerPrefs record.
// AdblockCtrl::Start calls this after its own setup.
void PackItemBase::Wire() {
    engine::Ref<PackItemBase> me(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([me] {
            if (me) me->OnPurchase();
        });
    if (Recorded()) gameObject().SetActive(false);
}

void PackItemBase::OnDestroy() {
    // The delayed AfterSuccess is withdrawn together with the row it would act on.
    tarnix::Game::CancelCall(later_);
}

// Returns whether the click was acted on: false for a row already bought or a sale that Sell
// refused, true once the request is out or the iPhone route was taken. True does not mean paid;
// only OnPurchaseSuccess tells that.
bool PackItemBase::OnPurchase() {
    if (bought) return false;
    if (Gift() && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        // The cast holds only as long as each row whose Gift() is true is an AdblockCtrl. A new
        // kind of gift row would need its own route here.
        static_cast<AdblockCtrl*>(this)->OnIOSClickPurchase(StorePacks::SkuOf(rewardID));
        return true;
    }
    engine::Ref<PackItemBase> me(this);
    // The grant is the receiver's; the item only shows it while it is there.
    const bool asked = StorePacks::Sell(Gift() ? PackScreen::GiftPack : PackScreen::CoinPack, rewardID,
                                        rewardCoins, this, [me](int) {
                                            if (me) me->OnPurchaseSuccess();
                                        });
    // Sell returns false when the pack number has no SKU, as with a rewardID outside 1 to 3.
    if (!asked)
        engine::Debug::LogError("Exit erro ID====AdblockCtrl\xEF\xBC\x9AOnPurchase" +
                                std::to_string(rewardID));
    return asked;
}

// Turns the row to its bought look. StorePacks has already given the coins, dollars or weapons by
// now, so nothing is credited here; bought stops further clicks in OnPurchase even where no button
// is assigned.
void PackItemBase::OnPurchaseSuccess() {
    bought = true;
    if (btnPurchase) btnPurchase->setInteractable(false);
    Show(getIt, true);
    Show(purchaseText, false);
    PlayHint(tipAni);
    // The gift screen's dollars show at once; the pack then leaves, or the screen goes on, after the clip.
    if (Gift())
        if (auto* screen = gameObject().GetComponentInParent<AdBlockPanel>()) screen->SetCoinText();
    // The wait equals the clip's own length, so AfterSuccess comes when the hint has played
    // through. Without an animation or the clip, successSeconds is used instead.
    const engine::AnimationClip* clip = tipAni ? tipAni->GetClip(kHintClip) : nullptr;
    engine::Ref<PackItemBase> me(this);
    later_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->AfterSuccess();
        },
        clip ? clip->length() : successSeconds);
}

bool IapUIItemController::Recorded() const {
    return StorePacks::CoinPackRecorded(rewardID);
}

// A coin purchase ends the whole visit: OnClickBack destroys the screen's object.
void IapUIItemController::AfterSuccess() {
    if (auto* screen = gameObject().GetComponentInParent<IapUIController>()) screen->OnClickBack();
}

// Fills one row from the design data. weaponId is stored even for an unknown id, but the pictures
// and name then keep what they had.
void AdBlockItem::SetItemInfo(int32_t id) {
    weaponId = id;
    auto design = tarnix::DataService::instance()->gamePredata();
    auto it = design->weapons().find(id);
    if (it == design->weapons().end()) return;
    const auto& w = it->second;
    // Indexed by the numeric grade, so the order must follow the grade values: grade 3 gives "S"
    // and loads "Weapon/WeaponLevel/S".
    static const char* letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    const int g = static_cast<int>(w.grade());
    std::string letter;
    // A grade outside 0 to 5 is logged and leaves letter empty. The rest of the row is still
    // filled.
    if (g < 0 || g > 5)
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
    else
        letter = letters[g];
    // A path that loads nothing keeps the current picture. SetNativeSize follows setSprite because
    // the size is taken from the sprite then in place.
    auto sprite = [](const engine::Ref<engine::Image>& image, const std::string& path) {
        if (!image) return;
        if (auto* s = engine::Resources::Load<engine::Sprite>(path)) {
            image->setSprite(s);
            image->SetNativeSize();
        }
    };
    sprite(level, "Weapon/WeaponLevel/" + letter);
    sprite(weaponIcon, "Weapon/WeaponDiagram/" + std::to_string(id));
    if (weaponName) weaponName->setText(w.name());
}

// Pairs rows and weapons by position and stops at the shorter list: with four rows and three
// weapons, the fourth row is left as it was. The true argument includes inactive rows, so those in
// a folded part are filled as well. Returns the ids that were placed.
std::vector<int32_t> FillWeaponRows(engine::Component& root, const std::vector<int32_t>& weapons) {
    std::vector<int32_t> given;
    const auto rows = root.GetComponentsInChildren<AdBlockItem>(true);
    for (std::size_t i = 0; i < rows.size() && i < weapons.size(); ++i) {
        rows[i]->SetItemInfo(weapons[i]);
        given.push_back(weapons[i]);
    }
    return given;
}

namespace {
// Joins the ids with single spaces for the trace: {101, 102} becomes "101 102", and an empty list
// an empty string.
std::string Ids(const std::vector<int32_t>& ids) {
    std::string out;
    for (int32_t id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
}
}  // namespace

void AdblockCtrl::Start() {
    // A pack without an entry in giftPack keeps the weaponList it had.
    auto it = screens::UIManager::giftPack.find(rewardID);
    if (it != screens::UIManager::giftPack.end()) weaponList.assign(it->second.begin(), it->second.end());
    // init keeps the rows from being filled a second time.
    if (!init && !weaponList.empty()) {
        init = true;
        screens::Trace(fmt::format("UnPack/AdBlockPanel: pack {} shows weapons {}", rewardID,
                                   Ids(FillWeaponRows(*this, weaponList))));
    }
    engine::Ref<AdblockCtrl> me(this);
    if (btn_Open)
        listeners_ += btn_Open->onClick.AddListener([me] {
            if (me) me->OnOpen();
        });
    if (btn_Close)
        listeners_ += btn_Close->onClick.AddListener([me] {
            if (me) me->OnClose();
        });
    // Comes last and may hide the row that was just set up, if its pack is recorded.
    Wire();
}

// go_Part and go_All are two views of one pack, and after either button exactly one is switched
// on. Both must be assigned, since switching a single one would leave both or neither showing.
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

// Brings up the restore item for this SKU on the surrounding gift screen. No sale starts yet; that
// waits for the item's own purchase button.
void AdblockCtrl::OnIOSClickPurchase(const std::string& sku) {
    auto* screen = gameObject().GetComponentInParent<AdBlockPanel>();
    if (screen && screen->restorePanel) screen->restorePanel->ShowCurGiftBag(sku);
}

// Kept apart from the coin-pack flags, so selling coin pack 2 does not hide gift row 2.
bool AdblockCtrl::Recorded() const {
    return StorePacks::GiftPackRecorded(rewardID);
}

// Pack 3 closes the gift screen. The other packs, and pack 3 without a screen above it, hide only
// their own row.
void AdblockCtrl::AfterSuccess() {
    auto* screen = gameObject().GetComponentInParent<AdBlockPanel>();
    if (rewardID == 3 && screen)
        screen->OnClickBack();
    else
        gameObject().SetActive(false);
}

void IapUIController::Start() {
    // Hidden at start, yet its listener is still attached below, so the button works if something
    // else shows it.
    if (btnRestore) btnRestore->gameObject().SetActive(false);
    engine::Ref<IapUIController> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    if (btnRestore)
        listeners_ += btnRestore->onClick.AddListener([me] {
            if (me) me->OnClickRestore();
        });
    // The signal is shared: this screen and the started RestoreItems each listen to it, so one
    // firing can play several hints.
    listeners_ += tarnix::IAPManager::OnNoTransRestore.Add([me] {
        if (me) me->NoTransRestore();
    });
}

void IapUIController::OnClickRestore() {
    tarnix::IAPManager::Restore();
}

void IapUIController::NoTransRestore() {
    PlayHint(tips);
}

void IapUIController::OnClickBack() {
    engine::Destroy(&gameObject());
}

void RestoreItem::Start() {
    engine::Ref<RestoreItem> me(this);
    // One helper for the three buttons. fn is a member function pointer of deduced type, because
    // OnClickPurchase returns bool and the other two void, which makes their pointer types differ.
    auto wire = [&](engine::Ref<engine::Button>& b, auto fn) {
        if (b)
            listeners_ += b->onClick.AddListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
    };
    wire(btn_Purchase, &RestoreItem::OnClickPurchase);
    wire(btn_Restore, &RestoreItem::OnClickRestore);
    wire(btn_close, &RestoreItem::OnClickBack);
    // Reads the same giftPack entry as the gift row, so both list the same weapons for one
    // rewardID.
    auto it = screens::UIManager::giftPack.find(rewardID);
    if (it != screens::UIManager::giftPack.end()) weaponList.assign(it->second.begin(), it->second.end());
    if (!weaponList.empty()) FillWeaponRows(*this, weaponList);
    listeners_ += tarnix::IAPManager::OnNoTransRestore.Add([me] {
        if (me) me->NoTransRestore();
    });
}

// Sells the gift pack from the iPhone panel. The amount comes from the gift row with the same
// rewardID; without such a row 0 is passed, and the pack then grants its weapons but no dollars.
bool RestoreItem::OnClickPurchase() {
    // The dollars and the bought look are the gift screen's item of the same pack.
    AdblockCtrl* gift = nullptr;
    // Inactive rows are searched too. If two rows carried the same rewardID, the last one found
    // would be used.
    if (auto* screen = gameObject().GetComponentInParent<AdBlockPanel>())
        for (auto* c : screen->gameObject().GetComponentsInChildren<AdblockCtrl>(true))
            if (c->rewardID == rewardID) gift = c;
    // The callback holds the panel and the gift row by Ref, as it can arrive long after the click.
    // This item is still the seller given to Sell, and StorePacks runs the callback only while the
    // seller exists.
    engine::Ref<AdblockCtrl> item(gift);
    engine::Ref<RestorePanelForIOS> panel = restorePanel;
    const int pack = rewardID;
    const bool asked = StorePacks::Sell(PackScreen::GiftPack, rewardID, gift ? gift->rewardCoins : 0, this,
                                        [panel, item, pack](int) {
                                            // Only the display is skipped here; the grant was made
                                            // before the callback.
                                            if (!panel) return;
                                            panel->OnPurchaseSuccess(pack, [item] {
                                                if (item) item->OnPurchaseSuccess();
                                            });
                                        });
    if (!asked)
        engine::Debug::LogError("Exit erro ID====AdblockCtrl\xEF\xBC\x9AOnPurchase" +
                                std::to_string(rewardID));
    return asked;
}

void RestoreItem::OnClickRestore() {
    tarnix::IAPManager::Restore();
}

void RestoreItem::NoTransRestore() {
    PlayHint(tips);
}

// Hides the item as well as folding the panel, because ShowCurGiftBag does not hide the other
// items: one left active would appear beside the next.
void RestoreItem::OnClickBack() {
    if (restorePanel) restorePanel->OnClose();
    gameObject().SetActive(false);
}

// The item goes first, then the callback gives the matching gift row its bought look.
void RestoreItem::OnPurchaseSuccess(const std::function<void()>& callBack) {
    gameObject().SetActive(false);
    if (callBack) callBack();
}

// Packs 1 to 3 have an item. Any other number, such as the 0 that PackOf returns for an unknown
// SKU, gives nullptr, which callers must test.
RestoreItem* RestorePanelForIOS::Item(int pack) const {
    switch (pack) {
        case 1:
            return restoreItem_1.get();
        case 2:
            return restoreItem_2.get();
        case 3:
            return restoreItem_3.get();
        default:
            return nullptr;
    }
}

// For the SKU of pack 2, PackOf gives 2 and restoreItem_2 is switched on. An unknown SKU switches
// on no item, but the panel still unfolds.
void RestorePanelForIOS::ShowCurGiftBag(const std::string& sku) {
    if (RestoreItem* item = Item(StorePacks::PackOf(sku))) item->gameObject().SetActive(true);
    // The clip unfolds the panel; nothing plays its curves here, so it stands unfolded at once.
    if (point) point->setLocalScale({1, 1, 1});
    if (mAni && mAni->GetState(Clip)) mAni->Play(Clip);
    screens::Trace("UnPack/AdBlockPanel: restore panel on " + sku);
}

// Folding sets the x scale to 0 and leaves the object active, so unfolding only has to put the
// scale back to 1.
void RestorePanelForIOS::OnClose() {
    if (point) point->setLocalScale({0, 1, 1});
    screens::Trace("UnPack/AdBlockPanel: restore panel folded");
}

// Middle step of an iPhone gift sale: the callback from StorePacks comes in, the panel folds, and
// the item hides itself and runs callBack. For a pack without an item callBack is not run.
void RestorePanelForIOS::OnPurchaseSuccess(int rewardId, const std::function<void()>& callBack) {
    OnClose();
    if (RestoreItem* item = Item(rewardId)) item->OnPurchaseSuccess(callBack);
}

void AdBlockPanel::Start() {
    engine::Ref<AdBlockPanel> me(this);
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (me) me->OnClickBack();
        });
    SetCoinText();
}

// Shows the player's dollars, read afresh at each call, so a balance change must come before the
// call. PackItemBase::OnPurchaseSuccess calls it again after a gift.
void AdBlockPanel::SetCoinText() {
    if (coinText) coinText->setText(Global::CurrencyScaleConversion(tarnix::Player::instance().dollars()));
}

// Reached from the back button and, for pack 3, from AdblockCtrl::AfterSuccess.
void AdBlockPanel::OnClickBack() {
    screens::ReloadMap();
    engine::Destroy(&gameObject());
}

}  // namespace economy

// The strings are the names under which the engine knows these classes and fields. They are
// independent of the C++ names, so renaming a member leaves its string as it is.
ENGINE_COMPONENT_TYPES(StorePackPanels) {
    using namespace economy;
    engine::ComponentTypes::Define<IapUIItemController>("IapUIItemController")
        .Base<engine::Component>()
        .Field("btnPurchase", &IapUIItemController::btnPurchase)
        .Field("getIt", &IapUIItemController::getIt)
        .Field("purchaseText", &IapUIItemController::purchaseText)
        .Field("tipAni", &IapUIItemController::tipAni)
        .Field("rewardCoins", &IapUIItemController::rewardCoins)
        .Field("rewardID", &IapUIItemController::rewardID);
    engine::ComponentTypes::Define<AdBlockItem>("AdBlockItem")
        .Base<engine::Component>()
        .Field("level", &AdBlockItem::level)
        .Field("weaponIcon", &AdBlockItem::weaponIcon)
        .Field("weaponName", &AdBlockItem::weaponName);
    // The members shared through PackItemBase are listed for both kinds of row, because each names
    // engine::Component as its base. successSeconds is not registered and keeps its C++ value.
    engine::ComponentTypes::Define<AdblockCtrl>("AdblockCtrl")
        .Base<engine::Component>()
        .Field("btnPurchase", &AdblockCtrl::btnPurchase)
        .Field("btn_Open", &AdblockCtrl::btn_Open)
        .Field("btn_Close", &AdblockCtrl::btn_Close)
        .Field("go_Part", &AdblockCtrl::go_Part)
        .Field("go_All", &AdblockCtrl::go_All)
        .Field("getIt", &AdblockCtrl::getIt)
        .Field("purchaseText", &AdblockCtrl::purchaseText)
        .Field("tipAni", &AdblockCtrl::tipAni)
        .Field("rewardCoins", &AdblockCtrl::rewardCoins)
        .Field("rewardID", &AdblockCtrl::rewardID);
    engine::ComponentTypes::Define<IapUIController>("IapUIController")
        .Base<engine::Component>()
        .Field("btn_Back", &IapUIController::btn_Back)
        .Field("btnRestore", &IapUIController::btnRestore)
        .Field("tips", &IapUIController::tips);
    engine::ComponentTypes::Define<AdBlockPanel>("AdBlockPanel")
        .Base<engine::Component>()
        .Field("btn_Back", &AdBlockPanel::btn_Back)
        .Field("coinText", &AdBlockPanel::coinText)
        .Field("restorePanel", &AdBlockPanel::restorePanel);
    engine::ComponentTypes::Define<RestoreItem>("RestoreItem")
        .Base<engine::Component>()
        .Field("rewardID", &RestoreItem::rewardID)
        .Field("btn_Purchase", &RestoreItem::btn_Purchase)
        .Field("btn_Restore", &RestoreItem::btn_Restore)
        .Field("btn_close", &RestoreItem::btn_close)
        .Field("tips", &RestoreItem::tips)
        .Field("restorePanel", &RestoreItem::restorePanel);
    engine::ComponentTypes::Define<RestorePanelForIOS>("RestorePanelForIOS")
        .Base<engine::Component>()
        .Field("restoreItem_1", &RestorePanelForIOS::restoreItem_1)
        .Field("restoreItem_2", &RestorePanelForIOS::restoreItem_2)
        .Field("restoreItem_3", &RestorePanelForIOS::restoreItem_3)
        .Field("mAni", &RestorePanelForIOS::mAni)
        .Field("point", &RestorePanelForIOS::point);
}
