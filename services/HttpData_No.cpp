/*
 * Converts the number list to and from a JSON object of the form {"httpNo": [{"no": 3, "act":
 * 7}]}.
 */
#include "services/HttpData_No.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace Zt::Network {

nlohmann::ordered_json HttpData_No::ToJson() const {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& e : httpNo) arr.push_back({{"no", e.no}, {"act", e.act}});
    return {{"httpNo", arr}};
}

void HttpData_No::FromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) throw engine::Exception("not a JSON object");
    httpNo.clear();
    auto it = j.find("httpNo");
    // A missing or non-array list is read as empty, whereas a non-object root throws before the
    // old list is cleared.
    if (it == j.end() || !it->is_array()) return;
    for (const auto& e : *it) httpNo.push_back({e.value("no", 0), e.value("act", 0)});
}

}  // namespace Zt::Network
