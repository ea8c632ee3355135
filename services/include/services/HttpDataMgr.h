#pragma once

#include <map>
#include <vector>

#include "services/HttpData_No.h"

namespace Zt::Data {
class LocalIOManager;
}  // namespace Zt::Data

namespace Zt::Network {

class HttpDataMgr {
  public:
    // A missing or unreadable file gives no counters.
    static void load(Zt::Data::LocalIOManager* persist, std::map<int, int>& out);
    static bool save(Zt::Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>* elements);
};

}  // namespace Zt::Network
