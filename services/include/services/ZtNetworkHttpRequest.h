#pragma once

#include <array>
#include <map>
#include <string>

#include "services/BaseHttpRequest.h"
#include "services/BaseRequestParam.h"

namespace Zt::Network {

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

}  // namespace Zt::Network
