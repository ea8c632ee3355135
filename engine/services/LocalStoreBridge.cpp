/*
 * Simulates a store whose inventory is the owned list: purchases append to it, queries filter it
 * and Consume removes from it. Init decides through Later whether the store is ready, and a
 * purchase started before that fails. Purchase outcomes come from a queue, with Bought once it is
 * empty.
 */
#include "engine/services/LocalStoreBridge.h"

#include <algorithm>

namespace engine {

void LocalStoreBridge::Init(const std::string& publicKey) {
    // The key itself stays out of the transcript.
    Record("Init", {publicKey.empty() ? "(no key)" : "(key)"});
    Later([this] {
        ready_ = initSucceeds;
        onInitialized.Invoke(ready_, ready_ ? "Setup successful." : "Billing service unavailable on device.");
    });
}

void LocalStoreBridge::QueryOwnedProducts(const std::vector<std::string>& skus) {
    std::string list;
    for (auto& s : skus) list += (list.empty() ? "" : "|") + s;
    Record("QueryOwnedProducts", {list});
    Later([this, skus] {
        std::vector<OwnedProduct> out;
        // The list is read when the answer runs, so purchases completed by then are included. An
        // empty skus asks for everything.
        for (auto& p : owned)
            if (skus.empty() || std::find(skus.begin(), skus.end(), p.sku) != skus.end()) out.push_back(p);
        onOwnedProducts.Invoke(out);
    });
}

void LocalStoreBridge::StartPurchase(const std::string& sku, const std::string& payload) {
    Record("StartPurchase", {sku, payload});
    PurchaseResult r = PurchaseResult::Bought;
    if (!purchases.empty()) {
        r = purchases.front();
        purchases.pop_front();
    }
    // Checked after the queue, so a purchase on a store that isn't ready still uses up its
    // scripted outcome.
    if (!ready_) r = PurchaseResult::Failed;
    Later([this, sku, r] {
        if (r == PurchaseResult::Bought) {
            // Braces evaluate left to right, so the increment happens before the token reads
            // orders_: from 4, both texts end in 5.
            OwnedProduct p{sku, "GPA.local-" + std::to_string(++orders_), "token-" + std::to_string(orders_)};
            // Added before the event, so a handler can consume the product at once.
            owned.push_back(p);
            onPurchase.Invoke(sku, r, p.orderId);
        } else {
            onPurchase.Invoke(sku, r, r == PurchaseResult::Cancelled ? "User canceled" : "Purchase failed");
        }
    });
}

void LocalStoreBridge::Consume(const std::string& sku) {
    Record("Consume", {sku});
    auto it = std::find_if(owned.begin(), owned.end(), [&](const OwnedProduct& p) { return p.sku == sku; });
    // Removes the first match only; a product bought twice needs two calls. An unknown sku changes
    // nothing.
    if (it != owned.end()) owned.erase(it);
}

}  // namespace engine
