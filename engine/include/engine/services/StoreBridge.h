// The in-app billing bridge: start-up, the products the player owns, and the purchase flow.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

enum class PurchaseResult { Bought, Cancelled, Failed };

struct OwnedProduct {
    std::string sku;
    std::string orderId;
    std::string purchaseToken;
};

class StoreBridge {
  public:
    virtual ~StoreBridge() = default;
    virtual void Init(const std::string& publicKey) = 0;
    virtual bool IsReady() = 0;
    virtual void QueryOwnedProducts(const std::vector<std::string>& skus) = 0;
    virtual void StartPurchase(const std::string& sku, const std::string& payload) = 0;
    virtual void Consume(const std::string& sku) = 0;

    Event<bool, const std::string&> onInitialized;  // ok, and the store's message
    Event<const std::vector<OwnedProduct>&> onOwnedProducts;
    Event<const std::string&, PurchaseResult, const std::string&>
        onPurchase;  // sku, result, order id or reason
};

}  // namespace engine
