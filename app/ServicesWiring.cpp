/*
 * Joins the game's purchase code to the engine's local store and lets environment variables
 * override the service addresses. Calls from the game reach the store through replies set on the
 * native bridge, and the store's events travel back as text sent to the NativeInterface object.
 * Both directions share one file-wide record, filled by wiring and emptied by unwiring.
 */
#include "ServicesWiring.h"

#include <cstdlib>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/SendMessage.h"
#include "engine/services/PlatformServices.h"
#include "services/AdManager.h"
#include "services/AdPerception.h"
#include "services/IAPManager.h"
#include "services/NativeInterface.h"
#include "services/ServiceSettings.h"

namespace host {

namespace {
using tarnix::IAPManager;
using tarnix::NativeInterface;

// The callbacks reach the store through this record instead of capturing it, so the pointer has to
// be set before any of them runs.
struct StoreSide {
    engine::StoreBridge* store = nullptr;
    engine::Connections listeners;
};
StoreSide side;

void Send(const std::string& message) {
    engine::SendMessageTo(NativeInterface::OBJECT_NAME, "OnNativeCall", message);
}

// The bridge's own side, as the app's Java class does it: the engine's store stand-in answers, and its
// answers go back to the game as "|" messages.
void WireStoreSide() {
    engine::LocalNativeBridge* native = engine::PlatformServices::localNative();
    // Without a local bridge nothing is connected and side.store stays null.
    if (!native) return;
    engine::StoreBridge& store = engine::PlatformServices::store();
    side.store = &store;
    const std::vector<std::string> skus{IAPManager::SKU_TOXIC_TOOTH_GIFT_PACK,
                                        IAPManager::SKU_BEST_VALUE_GIFT_PACK,
                                        IAPManager::SKU_ULTIMATE_TOOTH_GIFT_PACK};
    // A successful start leads straight to the ownership query, whose answer goes out through the
    // next listener; a failed one is reported with code -1.
    side.listeners += store.onInitialized.Add([skus](bool ok, const std::string& message) {
        if (ok)
            side.store->QueryOwnedProducts(skus);
        else
            Send("IAPManager|OnError|-1|" + message);
    });
    // Two owned products a and b give "IAPManager|OnPurchasesUpdated|a|b"; with none, the message
    // ends after the method name.
    side.listeners += store.onOwnedProducts.Add([](const std::vector<engine::OwnedProduct>& products) {
        std::string m = "IAPManager|OnPurchasesUpdated";
        for (const auto& p : products) m += "|" + p.sku;
        Send(m);
    });
    side.listeners +=
        store.onPurchase.Add([](const std::string& sku, engine::PurchaseResult r, const std::string& why) {
            // Any result other than Bought or Cancelled is sent as -3.
            if (r == engine::PurchaseResult::Bought)
                Send("IAPManager|OnPurchasesUpdated|" + sku);
            else
                Send(std::string("IAPManager|OnError|") +
                     (r == engine::PurchaseResult::Cancelled ? "-5|" : "-3|") + why);
        });
    // The empty optional carries no outcome: that comes through the listeners, which are connected
    // before this reply can start the store.
    native->SetReply(NativeInterface::PLAY_STORE_IAB_CLASS, "init", [](const std::vector<std::string>&) {
        side.store->Init("");
        return std::optional<std::string>();
    });
    native->SetReply(NativeInterface::PLAY_STORE_IAB_CLASS, "startPurchaseFlow",
                     [](const std::vector<std::string>& args) {
                         side.store->StartPurchase(args.empty() ? std::string() : args[0], "");
                         return std::optional<std::string>();
                     });
}

void UnwireStoreSide() {
    side.listeners.DisconnectAll();
    side.store = nullptr;
}

// An unset variable keeps the setting as it is, while one set to an empty string replaces it with
// empty text.
void FromEnvironment(std::string& setting, const char* name) {
    if (const char* v = std::getenv(name)) setting = v;
}
}  // namespace

void WireServices(Transcript* transcript) {
    tarnix::ServiceSettings& s = tarnix::ServiceSettings::current();
    FromEnvironment(s.gameServer, "SKARNWELL_GAME_SERVER");
    FromEnvironment(s.geoService1, "SKARNWELL_GEO1");
    FromEnvironment(s.geoService2, "SKARNWELL_GEO2");
    FromEnvironment(s.eventServer, "SKARNWELL_EVENT_SERVER");
    FromEnvironment(s.userCenter, "SKARNWELL_USER_CENTER");
    FromEnvironment(s.recordServer, "SKARNWELL_RECORD_SERVER");
    // Described after the overrides, so the transcript shows the values in effect.
    if (transcript)
        for (const auto& line : s.Describe()) transcript->Line("settings", line);
    NativeInterface::Ensure();
    WireStoreSide();
    engine::GameObject* ads = engine::GameObject::Create("AdPerception");
    ads->AddComponent<tarnix::AdPerception>();
}

void UnwireServices() {
    UnwireStoreSide();
    IAPManager::ResetStatics();
    tarnix::AdManager::Reset();
    tarnix::AdPerception::ResetStatics();
    tarnix::ServiceSettings::Reset();
}

// Belongs after WireServices, which installs the replies for the store calls.
void StartStorePurchases() {
    IAPManager::Init();
}

}  // namespace host
