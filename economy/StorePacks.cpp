/*
 * Sells the three store packs through the IAP manager and grants what was paid for. Sell notes a
 * pending sale under its pack number and starts the purchase; when SKUs are reported, Receive
 * matches each to its sale, grants and records the pack, then tells the seller. Pending sales and
 * the single update connection are static state shared by the selling screens until Reset.
 */
#include "economy/StorePacks.h"

#include <algorithm>
#include <map>

#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/Purchase.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/IAPManager.h"

namespace economy {

namespace {
// What must be remembered between Sell and the report. Reports carry only SKUs, and both screens
// sell the same SKUs, so the screen and the amount cannot be worked out afterwards.
struct Sale {
    PackScreen screen = PackScreen::CoinPack;
    int amount = 0;
    engine::Ref<engine::Component> seller;
    std::function<void(int)> onGranted;
};
std::map<int, Sale>& Sales() {
    static std::map<int, Sale> sales;
    return sales;
}
// The packs' listener of the purchase updates.
engine::Connection& PurchaseUpdates() {
    static engine::Connection c;
    return c;
}
// Points into the live global config, so a change lasts only after SaveGloableCfg, as in
// RecordCoinPack. Gives nullptr for packs outside 1 to 3.
bool* Flag(int pack) {
    morlen::GlobalConfig& g = morlen::SaveManager::Instance()->globalConfig;
    switch (pack) {
        case 1:
            return &g.iapItem1;
        case 2:
            return &g.iapItem2;
        case 3:
            return &g.iapItem3;
        default:
            return nullptr;
    }
}
void RecordCoinPack(int pack) {
    if (bool* f = Flag(pack)) {
        *f = true;
        morlen::SaveManager::Instance()->SaveGloableCfg();
    }
}
}  // namespace

int StorePacks::PackOf(const std::string& sku) {
    for (int p = 1; p <= Packs; ++p)
        if (sku == SkuOf(p)) return p;
    // Pack numbers start at 1, which leaves 0 free to mean that the SKU is no pack.
    return 0;
}

std::string StorePacks::SkuOf(int pack) {
    using tarnix::IAPManager;
    switch (pack) {
        case 1:
            return IAPManager::SKU_TOXIC_TOOTH_GIFT_PACK;
        case 2:
            return IAPManager::SKU_BEST_VALUE_GIFT_PACK;
        case 3:
            return IAPManager::SKU_ULTIMATE_TOOTH_GIFT_PACK;
        default:
            return {};
    }
}

bool StorePacks::CoinPackRecorded(int pack) {
    bool* f = Flag(pack);
    return f && *f;
}

bool StorePacks::GiftPackRecorded(int pack) {
    // The key's presence counts, not its value.
    return engine::PlayerPrefs::HasKey(GiftRecordKey(pack));
}

void StorePacks::Install() {
    // One listener however often it is installed.
    if (!PurchaseUpdates().connected())
        PurchaseUpdates() = tarnix::IAPManager::OnSkusQueryRespond.Add(
            [](const std::vector<std::string>& skus) { Receive(skus); });
}

bool StorePacks::Sell(PackScreen screen, int pack, int amount, engine::Component* seller,
                      std::function<void(int)> onGranted) {
    std::string sku = SkuOf(pack);
    if (sku.empty()) return false;
    // The listener and the sale are in place before Purchase is called, so a report arriving
    // during that call finds both.
    Install();
    // One sale per pack: a repeated request replaces the earlier one, along with its amount and
    // callback.
    Sales()[pack] = Sale{screen, amount, seller, std::move(onGranted)};
    tarnix::IAPManager::Purchase(sku);
    return true;
}

// The pack is recorded even when coins is 0 and nothing is given.
void StorePacks::GrantCoinPack(int pack, int coins) {
    RecordCoinPack(pack);
    if (coins > 0) Purchase::Give(Grant{.coins = static_cast<double>(coins)}, "Store Pack");
}

void StorePacks::GrantGiftPack(int pack, int dollars) {
    auto it = screens::UIManager::giftPack.find(pack);
    Grant g;
    g.dollars = dollars;
    if (it != screens::UIManager::giftPack.end()) {
        auto design = tarnix::DataService::instance()->gamePredata();
        const auto& weapons = design->weapons();
        for (int id : it->second) {
            auto w = weapons.find(id);
            // Ids missing from the design data or not iscommon() are left out, and a repeated id
            // is given once: {5, 5, 9} grants 5 and 9 if both are common.
            if (w == weapons.end() || !w->second.iscommon()) continue;
            if (std::find(g.weapons.begin(), g.weapons.end(), id) == g.weapons.end()) g.weapons.push_back(id);
        }
    }
    Purchase::Give(g, "Store Pack");
    engine::PlayerPrefs::SetInt(GiftRecordKey(pack), 1);
}

// Returns the recognised packs in the order reported, each once. Unknown SKUs and repeats within
// one call are skipped.
std::vector<int> StorePacks::Receive(const std::vector<std::string>& skus) {
    std::vector<int> granted;
    for (const std::string& sku : skus) {
        int pack = PackOf(sku);
        if (pack == 0 || std::find(granted.begin(), granted.end(), pack) != granted.end()) continue;
        granted.push_back(pack);
        auto it = Sales().find(pack);
        // No sale is waiting, as when a purchase is restored: the coin-pack flag is set, but no
        // coins, dollars or weapons are given.
        if (it == Sales().end()) {
            RecordCoinPack(pack);
            continue;
        }
        // Taken out of the map before granting, so a later report cannot grant it again and a new
        // Sell made from the callback is not erased.
        Sale sale = std::move(it->second);
        Sales().erase(it);
        if (sale.screen == PackScreen::CoinPack)
            GrantCoinPack(pack, sale.amount);
        else
            GrantGiftPack(pack, sale.amount);
        // The grant is already done; only the callback depends on the seller still existing.
        if (sale.seller && sale.onGranted) sale.onGranted(pack);
    }
    // Any recognised pack, including one without a waiting sale, ends forced ads and removes the
    // banner.
    if (!granted.empty()) {
        tarnix::AdManager::setNoForcedAds(true);
        tarnix::AdManager* ads = tarnix::AdManager::Instance();
        ads->SetBannerVisible(false);
        ads->DestoryBanner();
    }
    return granted;
}

// Drops waiting sales without granting them. The next Sell or Install connects again.
void StorePacks::Reset() {
    Sales().clear();
    PurchaseUpdates().disconnect();
}

}  // namespace economy
