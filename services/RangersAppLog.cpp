/*
 * Turns game events into a name and a list of text fields, and writes them to the debug log. Each
 * Log method with parameters fills an Entity struct, whose fields() gives the key and value pairs,
 * and passes them to Report. Report also keeps the newest event in lastEvent and lastFields, which
 * the next one overwrites. LogSignup is the exception: it writes its own line and bypasses Report.
 * Nothing in this path sends data over the network.
 */
#include "services/RangersAppLog.h"

#include <fmt/format.h>

#include "engine/Debug.h"

using Fields = RangersAppLog::Fields;

namespace {
// Field values are text, so numbers pass through here: 12 becomes "12" and -3 becomes "-3".
std::string N(int v) {
    return std::to_string(v);
}
}  // namespace

// The keys are the names a reader of the log sees and needn't match the parameter names:
// LogLevelUp's afterLevel comes out as "aflev".
Fields RangersAppLog::EntityLevelup::fields() const {
    return {{"get_exp", N(get_exp)}, {"method", method}, {"aflev", N(aflev)}};
}
Fields RangersAppLog::EntityGuide::fields() const {
    return {{"guide_id", N(guide_id)}, {"guide_name", guide_name}};
}
Fields RangersAppLog::EntityStartPlay::fields() const {
    return {{"ectype_type", ectype_type}, {"ectype_id", N(ectype_id)}, {"ectype_name", ectype_name}};
}
// result and passed are text chosen by the caller and go out unchanged; score, duration and
// kill_num are turned from int to text.
Fields RangersAppLog::EntityEndPlay::fields() const {
    return {{"ectype_type", ectype_type}, {"ectype_id", N(ectype_id)}, {"ectype_name", ectype_name},
            {"result", result},           {"score", N(score)},         {"duration", N(duration)},
            {"kill_num", N(kill_num)},    {"passed", passed}};
}
Fields RangersAppLog::EntityRevive::fields() const {
    return {{"ectype_type", ectype_type}, {"ectype_id", N(ectype_id)}, {"method", method}};
}
// Shared by LogCoinGet and LogCoinCost, so a key changed here changes in both events.
Fields RangersAppLog::EntityCoin::fields() const {
    return {
        {"coin_type", coin_type}, {"method", method}, {"coin_num", N(coin_num)}, {"coin_left", N(coin_left)}};
}
// Shared by LogItemGet and LogItemCost. Unlike EntityCoin it has no field for the amount left.
Fields RangersAppLog::EntityItem::fields() const {
    return {
        {"item_type", item_type}, {"item_name", item_name}, {"method", method}, {"item_num", N(item_num)}};
}
// Holds both sides of a trade, the item with its count and the coin with its price, so one event
// tells the whole exchange.
Fields RangersAppLog::EntityShopTrade::fields() const {
    return {{"shop_type", shop_type},  {"item_type", item_type}, {"item_name", item_name},
            {"item_num", N(item_num)}, {"coin_type", coin_type}, {"coin_num", N(coin_num)}};
}
Fields RangersAppLog::EntityModuleConversion::fields() const {
    return {{"module_id", N(module_id)}, {"module_name", module_name}};
}
Fields RangersAppLog::EntityInitInfo::fields() const {
    return {{"coin_type", coin_type}, {"coin_left", N(coin_left)}};
}
Fields RangersAppLog::EntityAdRequest::fields() const {
    return {{"ad_type", ad_type}, {"code_id", N(code_id)}};
}
Fields RangersAppLog::EntityAdSend::fields() const {
    return {{"ad_type", ad_type}, {"code_id", N(code_id)}, {"ad_code", ad_code}};
}
// Shared by the show and click events of an ad button, which lets the two be compared field by
// field.
Fields RangersAppLog::EntityAdBtn::fields() const {
    return {{"ad_type", ad_type},
            {"ad_position", ad_position},
            {"ad_reason", ad_reason},
            {"ad_reasonid", N(ad_reasonid)},
            {"code_id", N(code_id)}};
}
// The fields of EntityAdBtn plus ad_code; a key renamed in one has to be renamed in the other for
// the events to stay comparable.
Fields RangersAppLog::EntityAdShow::fields() const {
    return {{"ad_type", ad_type},     {"ad_position", ad_position},
            {"ad_reason", ad_reason}, {"ad_reasonid", N(ad_reasonid)},
            {"code_id", N(code_id)},  {"ad_code", ad_code}};
}

void RangersAppLog::Init() {
    // Init leaves the flag off, so LogSignup stays quiet until something sets it. Report doesn't
    // read the flag and logs either way.
    active = false;
    engine::Debug::Log(fmt::format("RangerAppLog Init active: {0}", active ? "True" : "False"));
}

// The argument is ignored, and lastEvent and lastFields keep what the previous Report stored.
void RangersAppLog::LogSignup(const std::string&) {
    if (active) engine::Debug::Log("RangerAppLog LogSignin");
}

void RangersAppLog::LogLogin() {
    // With no fields the log line is just "RangersAppLog login", and lastFields becomes empty.
    Report("login", {});
}

// The one place where events are stored and printed. LogGuide(3, "move") prints "RangersAppLog
// guide {guide_id=3, guide_name=move}". Values aren't escaped, so a comma or "=" inside one looks
// like a separator in the log.
void RangersAppLog::Report(const std::string& evtName, const Fields& evtParams) {
    lastEvent = evtName;
    lastFields = evtParams;
    std::string text;
    // text is still empty only before the first field, so the comma goes between fields and never
    // in front.
    for (const auto& [k, v] : evtParams) text += (text.empty() ? "" : ", ") + k + "=" + v;
    engine::Debug::Log("RangersAppLog " + evtName + (text.empty() ? "" : " {" + text + "}"));
}

void RangersAppLog::LogLevelUp(int getExp, const std::string& method, int afterLevel) {
    Report("levelup", EntityLevelup{getExp, method, afterLevel}.fields());
}

void RangersAppLog::LogGuide(int guideId, const std::string& guideName) {
    Report("guide", EntityGuide{guideId, guideName}.fields());
}

void RangersAppLog::LogStartPlay(const std::string& ectypeType, int ectypeId, const std::string& ectypeName) {
    Report("start_play", EntityStartPlay{ectypeType, ectypeId, ectypeName}.fields());
}

// The struct is filled by position, here and in the methods around it. Several neighbours share a
// type, such as score, duration and killNum, so swapping two still compiles and puts the values
// under the wrong keys.
void RangersAppLog::LogEndPlay(const std::string& ectypeType, int ectypeId, const std::string& ectypeName,
                               const std::string& result, int score, int duration, int killNum,
                               const std::string& passed) {
    Report(
        "end_play",
        EntityEndPlay{ectypeType, ectypeId, ectypeName, result, score, duration, killNum, passed}.fields());
}

void RangersAppLog::LogRevive(const std::string& ectypeType, int ectypeId, const std::string& method) {
    Report("revive", EntityRevive{ectypeType, ectypeId, method}.fields());
}

// coinNum is logged as given, without a sign added; whether coins came or went is told by the
// event name, coin_get or coin_cost.
void RangersAppLog::LogCoinGet(const std::string& coinType, const std::string& method, int coinNum,
                               int coinLeft) {
    Report("coin_get", EntityCoin{coinType, method, coinNum, coinLeft}.fields());
}

void RangersAppLog::LogCoinCost(const std::string& coinType, const std::string& method, int coinNum,
                                int coinLeft) {
    Report("coin_cost", EntityCoin{coinType, method, coinNum, coinLeft}.fields());
}

void RangersAppLog::LogItemGet(const std::string& itemType, const std::string& itemName,
                               const std::string& method, int itemNum) {
    Report("item_get", EntityItem{itemType, itemName, method, itemNum}.fields());
}

void RangersAppLog::LogItemCost(const std::string& itemType, const std::string& itemName,
                                const std::string& method, int itemNum) {
    Report("item_cost", EntityItem{itemType, itemName, method, itemNum}.fields());
}

// The item comes first and the coin second, in the order of EntityShopTrade's members.
void RangersAppLog::LogShopTrade(const std::string& shopType, const std::string& itemType,
                                 const std::string& itemName, int itemNum, const std::string& coinType,
                                 int coinNum) {
    Report("shop_trade", EntityShopTrade{shopType, itemType, itemName, itemNum, coinType, coinNum}.fields());
}

void RangersAppLog::LogModuleConversion(int moduleId, const std::string& moduleName) {
    Report("module_conversion", EntityModuleConversion{moduleId, moduleName}.fields());
}

void RangersAppLog::LogInitInfo(const std::string& coinType, int coinLeft) {
    Report("init_info", EntityInitInfo{coinType, coinLeft}.fields());
}

void RangersAppLog::LogAdRequest(const std::string& adType, int codeId) {
    Report("ad_request", EntityAdRequest{adType, codeId}.fields());
}

void RangersAppLog::LogAdSend(const std::string& adType, int codeId, const std::string& adCode) {
    Report("ad_send", EntityAdSend{adType, codeId, adCode}.fields());
}

// Differs from LogAdBtnClick in the event name alone; both must pass the reason text before its
// id.
void RangersAppLog::LogAdBtnShow(const std::string& adType, const std::string& adPos,
                                 const std::string& adReason, int adReasonId, int codeId) {
    Report("ad_button_show", EntityAdBtn{adType, adPos, adReason, adReasonId, codeId}.fields());
}

void RangersAppLog::LogAdBtnClick(const std::string& adType, const std::string& adPos,
                                  const std::string& adReason, int adReasonId, int codeId) {
    Report("ad_button_click", EntityAdBtn{adType, adPos, adReason, adReasonId, codeId}.fields());
}

void RangersAppLog::LogAdShow(const std::string& adType, const std::string& adPos,
                              const std::string& adReason, int adReasonId, int codeId,
                              const std::string& adCode) {
    Report("ad_show", EntityAdShow{adType, adPos, adReason, adReasonId, codeId, adCode}.fields());
}
