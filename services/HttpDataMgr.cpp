/*
 * Moves the request numbers between storage and memory: load turns the stored list into a map
 * keyed by act, save writes a list back.
 */
#include "services/HttpDataMgr.h"

#include <cstdio>
#include <map>
#include <vector>

#include "data/LocalIOManager.h"
#include "services/HttpData_No.h"

namespace Zt::Network {

void HttpDataMgr::load(Zt::Data::LocalIOManager* persist, std::map<int, int>& out) {
    out.clear();
    if (!persist) return;
    try {
        auto data = persist->ReadFromLocalFileSystem(HttpData_No{}, true);
        if (!data) return;
        for (const auto& e : data->httpNo) out[e.act] = e.no;
    } catch (const std::exception&) {
        // Drops entries copied before the exception, so the caller gets a full map or an empty
        // one.
        out.clear();
    }
}

bool HttpDataMgr::save(Zt::Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>* elements) {
    if (!persist || !elements) return false;
    HttpData_No data;
    data.httpNo = *elements;
    return persist->WriteToLocalFileSystem(&data, true);
}

}  // namespace Zt::Network
