/*
 * Pairs request numbers with act values in a list that converts to and from JSON and is kept under
 * a fixed local file name as account-relevant data.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataObject.h"

namespace Zt::Network {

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

}  // namespace Zt::Network
