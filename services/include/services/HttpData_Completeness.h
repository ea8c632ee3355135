/*
 * Keeps request counters in HttpDataNo and supplies the number that HttpRequest::toJson signs and
 * puts into its query.
 */
#pragma once

#include <map>

#include "services/ZtNetworkHttpRequest.h"

namespace Zt::Data {
class LocalIOManager;
}  // namespace Zt::Data

namespace Zt::Network {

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
    // Not owned: the implicit destructor leaves it alone, so the manager must outlive its use
    // here.
    Zt::Data::LocalIOManager* persistManager;
};

}  // namespace Zt::Network
