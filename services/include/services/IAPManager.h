// In-app purchases over the store bridge: the game calls the bridge's static methods by name and the bridge
// answers with "|"-separated text messages to the native-call receiver.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SendMessage.h"

namespace tarnix {

class IAPManager {
  public:
    static inline const std::string SKU_TOXIC_TOOTH_GIFT_PACK = "com.morlen.vk.coin1";
    static inline const std::string SKU_BEST_VALUE_GIFT_PACK = "com.morlen.vk.coin2";
    static inline const std::string SKU_ULTIMATE_TOOTH_GIFT_PACK = "com.morlen.vk.coin3";
    static constexpr int ERR_STARTUP = -1, ERR_QUERY_PURCHASED = -2, ERR_PURCHASE = -3, ERR_ACKNOWLEDGED = -4,
                         ERR_USER_CANCEL = -5, ERR_NOTRANS_RESTORE = -6;
    static constexpr int MaxRestarts = 10;
    static constexpr float RestartDelay = 5.0f;

    static inline int loopCount = MaxRestarts;
    // Told the owned products of each purchase update.
    static inline engine::Event<const std::vector<std::string>&> OnSkusQueryRespond;
    static inline engine::Event<> OnInitError, OnSkusQueryError, OnPurchaseError, OnAcknowledgedError,
        OnNoTransRestore;

    static void Init();
    static void Purchase(const std::string& sku);
    static void Restore() {}
    // Each pack at most once, in the order first named.
    static void OnPurchasesUpdated(const std::vector<std::string>& skus);
    static void OnError(int code, const std::string& error);
    static void reinit(float delaySec);
    static bool restartPending() { return static_cast<bool>(reinitCor); }

    // Class state back to its start (tests, a fresh run).
    static void ResetStatics();

  private:
    static inline engine::RoutineHandle reinitCor;
};

}  // namespace tarnix
