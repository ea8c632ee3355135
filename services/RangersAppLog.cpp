#include "services/RangersAppLog.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/services/Analytics.h"
#include "engine/services/PlatformServices.h"

using Fields = std::vector<std::pair<std::string, std::string>>;

void RangersAppLog::Init() {
    active = false;
    engine::Debug::Log(fmt::format("RangerAppLog Init active: {0}", active ? "True" : "False"));
}

void RangersAppLog::LogSignup(const std::string&) {
    if (active) engine::Debug::Log("RangerAppLog LogSignin");
}

void RangersAppLog::LogLogin() {
    Report("login", {});
}

// The app-log service rides on the platform's analytics stand-in, which records every call.
void RangersAppLog::Report(const std::string& evtName, const Fields& evtParams) {
    lastEvent = evtName;
    lastFields = evtParams;
    engine::AnalyticsParams params;
    for (const auto& [k, v] : evtParams) params.emplace_back(k, v);
    engine::PlatformServices::analytics().LogEvent("applog." + evtName, params);
}

void RangersAppLog::LogCoinGet(const std::string& coinType, const std::string& method, int coinNum,
                               int coinLeft) {
    Report("coin_get", {{"coin_type", coinType},
                        {"method", method},
                        {"coin_num", std::to_string(coinNum)},
                        {"coin_left", std::to_string(coinLeft)}});
}

void RangersAppLog::LogCoinCost(const std::string& coinType, const std::string& method, int coinNum,
                                int coinLeft) {
    Report("coin_cost", {{"coin_type", coinType},
                         {"method", method},
                         {"coin_num", std::to_string(coinNum)},
                         {"coin_left", std::to_string(coinLeft)}});
}

void RangersAppLog::LogItemGet(const std::string& itemType, const std::string& itemName,
                               const std::string& method, int itemNum) {
    Report("item_get", {{"item_type", itemType},
                        {"item_name", itemName},
                        {"method", method},
                        {"item_num", std::to_string(itemNum)}});
}

void RangersAppLog::LogItemCost(const std::string& itemType, const std::string& itemName,
                                const std::string& method, int itemNum) {
    Report("item_cost", {{"item_type", itemType},
                         {"item_name", itemName},
                         {"method", method},
                         {"item_num", std::to_string(itemNum)}});
}

void RangersAppLog::LogShopTrade(const std::string& shopType, const std::string& itemType,
                                 const std::string& itemName, int itemNum, const std::string& coinType,
                                 int coinNum) {
    Report("shop_trade", {{"shop_type", shopType},
                          {"item_type", itemType},
                          {"item_name", itemName},
                          {"item_num", std::to_string(itemNum)},
                          {"coin_type", coinType},
                          {"coin_num", std::to_string(coinNum)}});
}

void RangersAppLog::LogModuleConversion(int moduleId, const std::string& moduleName) {
    Report("module_conversion", {{"module_id", std::to_string(moduleId)}, {"module_name", moduleName}});
}

void RangersAppLog::LogInitInfo(const std::string& coinType, int coinLeft) {
    Report("init_info", {{"coin_type", coinType}, {"coin_left", std::to_string(coinLeft)}});
}
