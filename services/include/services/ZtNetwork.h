// Blocking requests to the numbered-action server: a request carries its action, a per-action sequence
// number, the client version, the platform and a bracketed JSON parameter block, signed with a check token.
// Sequence numbers persist in "htn.bin". Meant for one worker thread; exchanges never overlap.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/DataObject.h"

namespace Zt::Data {
class LocalIOManager;
}

namespace Zt::Network {

enum class HttpRequestNo : int { Internal_Control = -1, Common_Http_Request = 1 };

class BaseRequestParam {
  public:
    virtual ~BaseRequestParam() = default;
    // The object's JSON text.
    virtual std::string generatePara() const { return {}; }
};

class HttpUtil {
  public:
    // Letters, digits and "!'()*-._" stay, a space becomes "+", characters from 128 up become "%u" and four
    // hex digits, others "%" and two. Nothing for text that is not UTF-8.
    static std::optional<std::string> UrlEncodeUnicode(const std::string& utf8);
    // Invalid UTF-8 sequences become U+FFFD; a leading byte-order mark is dropped.
    static std::string DecodeUtf8(const std::string& bytes);
};

class BaseHttpRequest {
  public:
    explicit BaseHttpRequest(int no) : _no(no) {}
    virtual ~BaseHttpRequest() = default;

  protected:
    int _no;
};

class HttpData_Completeness;

class HttpRequest : public BaseHttpRequest {
  public:
    static inline const std::string ACTION = "act", DATA = "data", ERRORCODE = "errorCode", NO = "no",
                                    VERSION = "v", CRC = "crc", UNIQUE_PLATFORM_ID = "upf",
                                    RESOURCE_VERSION = "rv", CACHE = "cache";

    HttpRequest(int no, int swVersion, std::string platform, std::string urladd = {});

    void appendPara(const BaseRequestParam& reqParam);
    // False when the value does not encode; a key is set once.
    bool setParameter(const std::string& key, const std::string& value);
    std::string paramToJson() const;
    // The parameter text: act, no, v, crc, upf, rv, cache, data.
    std::string toJson(HttpData_Completeness* completeness) const;

    int RequestTypeToCache() const { return 0; }
    const std::string& Url() const { return _url; }
    int Act() const { return _act; }
    const BaseRequestParam* ParamMem() const { return _paramMem; }
    const std::map<std::string, std::string>& params() const { return _param; }

    // The check token: a random 16-digit token whose fixed places carry a sum over the MD5 of the fields.
    static std::string CheckValue(const std::string& act, const std::string& v, const std::string& d,
                                  const std::string& n, const std::string& upf);
    static bool VerifyCheckValue(const std::string& token, const std::string& act, const std::string& v,
                                 const std::string& d, const std::string& n, const std::string& upf);
    // Places in the token: the key digits, then the high byte and the low byte of the sum.
    static constexpr std::array<int, 4> KeyPositions{1, 6, 10, 13};
    static constexpr std::array<int, 2> HighPositions{3, 8};
    static constexpr std::array<int, 2> LowPositions{11, 15};

  private:
    int _act;
    std::map<std::string, std::string> _param;
    std::string sb;
    int _Version;
    std::string _PlatformId;
    const BaseRequestParam* _paramMem = nullptr;
    std::string _url;
};

class HttpClient {
  public:
    static constexpr int TIME_OUT = 10000;
    static constexpr int BIT_BUFFER_SIZE = 8192;
    static constexpr int RETRY_TIMES = 2;
    static constexpr int MAX_URL_LENGTH = 1024;
    static inline const std::string USER_AGENT = "ZtNetwork/1.0";

    static HttpClient& getInstance();

    // Empty means the user centre of the settings.
    static std::string BaseUrl();
    static void setBaseUrl(std::string url) { baseUrl = std::move(url); }
    static void RevertToUserCenter() { baseUrl.clear(); }
    static bool IsStillInUserCenterMode() { return BaseUrl() == UserCenter(); }
    static std::string UserCenter();

    std::optional<std::string> doRequest(const HttpRequest& req, HttpData_Completeness* completeness);
    std::optional<std::string> doRequest(const std::string& param, const std::string& hostAddress);
    std::optional<std::string> doRequest(const std::string& url, int times, const std::string& param);

    // The address and body the parameter text goes in: up to 1,024 characters in the address.
    static std::pair<std::string, std::string> SplitUrlAndBody(const std::string& param,
                                                               const std::string& hostAddress);

  private:
    static inline std::string baseUrl;
    std::mutex exchange_;
};

struct HttpDataNoElement {
    int no = 0;
    int act = 0;
};

class HttpData_No : public Zt::Data::DataObject {
  public:
    std::string localFileName() const override { return "htn.bin"; }
    Relevant KindOfRelevant() const override { return Relevant::AccountRelevant; }
    nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::ordered_json& j) override;
    std::vector<HttpDataNoElement> httpNo;
};

class HttpDataMgr {
  public:
    // A missing or unreadable file gives no counters.
    static void load(Zt::Data::LocalIOManager* persist, std::map<int, int>& out);
    static bool save(Zt::Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>* elements);
};

class HttpData_Completeness {
  public:
    static constexpr int MAX_NO = 9999;

    explicit HttpData_Completeness(Zt::Data::LocalIOManager* persist);
    int getHttpRequestNo(const HttpRequest* request);
    void incHttpRequestNo(const HttpRequest* request);
    void OnUnregister(int state);
    void OnLogin() {}
    void OnDayChanged() {}
    void OnLevelChanged() {}
    // Writes the counters to "htn.bin".
    bool Save() const;

    std::map<int, int> HttpDataNo;

  private:
    Zt::Data::LocalIOManager* persistManager;
};

// A 16-bit value and its two bytes.
struct UInt16Converter {
    std::uint16_t value = 0;
    std::uint8_t low() const { return static_cast<std::uint8_t>(value & 0xFF); }
    std::uint8_t high() const { return static_cast<std::uint8_t>(value >> 8); }
    static UInt16Converter FromBytes(std::uint8_t lowByte, std::uint8_t highByte) {
        return {static_cast<std::uint16_t>(lowByte | (highByte << 8))};
    }
};

}  // namespace Zt::Network
