// The app-log reporter: one typed record per kind of happening, its fields in the order of the event's keys.
// Its delivery sends nothing; each report is written to the log, so a run's transcript shows it at its
// moment.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Everything here is static, so no instance is made. The nested types keep numbers as ints, and
// their fields() give text pairs, the form that Report takes.
class RangersAppLog {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Holds the three values that LogLevelUp takes, in the same order. The defaults give a fresh
    // record zeros and empty text, not indeterminate numbers.
    struct EntityLevelup {
        int get_exp = 0;
        std::string method;
        int aflev = 0;
        // The result is a vector and not a map, so the order of the pairs is kept. Numbers have to
        // become text to fit the pair type.
        Fields fields() const;
    };
    struct EntityGuide {
        int guide_id = 0;
        std::string guide_name;
        Fields fields() const;
    };
    // Its three values open EntityEndPlay as well, so the start and the end of one play can be
    // matched on them.
    struct EntityStartPlay {
        std::string ectype_type;
        int ectype_id = 0;
        std::string ectype_name;
        Fields fields() const;
    };
    // Extends the start record with the outcome. Both result and passed are text, while score,
    // duration and kill_num are whole numbers.
    struct EntityEndPlay {
        std::string ectype_type;
        int ectype_id = 0;
        std::string ectype_name, result;
        int score = 0, duration = 0, kill_num = 0;
        std::string passed;
        Fields fields() const;
    };
    // Names the play by type and id only; unlike the start and end records it has no ectype_name.
    struct EntityRevive {
        std::string ectype_type;
        int ectype_id = 0;
        std::string method;
        Fields fields() const;
    };
    // Fits both LogCoinGet and LogCoinCost, which take the same four values. No field says whether
    // coins came or went, so the event name has to tell the two apart.
    struct EntityCoin {
        std::string coin_type, method;
        int coin_num = 0, coin_left = 0;
        Fields fields() const;
    };
    // Fits both LogItemGet and LogItemCost. Unlike EntityCoin it carries no count of what is left
    // afterwards.
    struct EntityItem {
        std::string item_type, item_name, method;
        int item_num = 0;
        Fields fields() const;
    };
    // Keeps both sides of a trade in one record: the item with its amount, and the coin with its
    // amount.
    struct EntityShopTrade {
        std::string shop_type, item_type, item_name;
        int item_num = 0;
        std::string coin_type;
        int coin_num = 0;
        Fields fields() const;
    };
    struct EntityModuleConversion {
        int module_id = 0;
        std::string module_name;
        Fields fields() const;
    };
    struct EntityInitInfo {
        std::string coin_type;
        int coin_left = 0;
        Fields fields() const;
    };
    struct EntityAdRequest {
        std::string ad_type;
        int code_id = 0;
        Fields fields() const;
    };
    // The same as EntityAdRequest with ad_code added at the end.
    struct EntityAdSend {
        std::string ad_type;
        int code_id = 0;
        std::string ad_code;
        Fields fields() const;
    };
    // Fits a button being shown and a button being clicked, since LogAdBtnShow and LogAdBtnClick
    // take the same five values.
    struct EntityAdBtn {
        std::string ad_type, ad_position, ad_reason;
        int ad_reasonid = 0, code_id = 0;
        Fields fields() const;
    };
    // Repeats the five values of EntityAdBtn and adds ad_code.
    struct EntityAdShow {
        std::string ad_type, ad_position, ad_reason;
        int ad_reasonid = 0, code_id = 0;
        std::string ad_code;
        Fields fields() const;
    };

    // One switch for the whole program, on from the start and open to change by other code.
    static inline bool active = true;
    // The reporting service's app id and channel; nothing reads them.
    static constexpr int appId = 174916;
    static inline const std::string channel = "skarnwell";

    static void Init();
    static void LogSignup(const std::string& uid);
    static void LogLogin();
    // Sends nothing; the report goes to the log only.
    static void Report(const std::string& evtName, const Fields& evtParams);
    static void LogLevelUp(int getExp, const std::string& method, int afterLevel);
    static void LogGuide(int guideId, const std::string& guideName);
    static void LogStartPlay(const std::string& ectypeType, int ectypeId, const std::string& ectypeName);
    // Score, duration and killNum are neighbouring ints, so swapping two of them at a call still
    // compiles.
    static void LogEndPlay(const std::string& ectypeType, int ectypeId, const std::string& ectypeName,
                           const std::string& result, int score, int duration, int killNum,
                           const std::string& passed);
    static void LogRevive(const std::string& ectypeType, int ectypeId, const std::string& method);
    static void LogCoinGet(const std::string& coinType, const std::string& method, int coinNum, int coinLeft);
    static void LogCoinCost(const std::string& coinType, const std::string& method, int coinNum,
                            int coinLeft);
    static void LogItemGet(const std::string& itemType, const std::string& itemName,
                           const std::string& method, int itemNum);
    static void LogItemCost(const std::string& itemType, const std::string& itemName,
                            const std::string& method, int itemNum);
    // Here itemNum and coinNum are separated by coinType, so the compiler rejects a call that
    // leaves coinType out.
    static void LogShopTrade(const std::string& shopType, const std::string& itemType,
                             const std::string& itemName, int itemNum, const std::string& coinType,
                             int coinNum);
    static void LogModuleConversion(int moduleId, const std::string& moduleName);
    static void LogInitInfo(const std::string& coinType, int coinLeft);
    static void LogAdRequest(const std::string& adType, int codeId);
    static void LogAdSend(const std::string& adType, int codeId, const std::string& adCode);
    static void LogAdBtnShow(const std::string& adType, const std::string& adPos, const std::string& adReason,
                             int adReasonId, int codeId);
    static void LogAdBtnClick(const std::string& adType, const std::string& adPos,
                              const std::string& adReason, int adReasonId, int codeId);
    static void LogAdShow(const std::string& adType, const std::string& adPos, const std::string& adReason,
                          int adReasonId, int codeId, const std::string& adCode);

    // The record last handed to Report, for tests: event name and fields in order.
    static inline std::string lastEvent;
    // Static like lastEvent, so a record from an earlier test stays here until something
    // overwrites it.
    static inline Fields lastFields;
};
