/*
 * Keeps one running number per request act in a map that is loaded at construction and written
 * back by Save. getHttpRequestNo reads the current number and incHttpRequestNo moves it on.
 * OnUnregister empties the map, so Save has to come first to keep the numbers.
 */
#include "services/HttpData_Completeness.h"

#include <cstdio>
#include <vector>

#include "data/LocalIOManager.h"
#include "services/HttpDataMgr.h"
#include "services/HttpData_No.h"
#include "services/ZtNetworkHttpRequest.h"

namespace Zt::Network {

HttpData_Completeness::HttpData_Completeness(Zt::Data::LocalIOManager* persist) : persistManager(persist) {
    HttpDataMgr::load(persistManager, HttpDataNo);
}

int HttpData_Completeness::getHttpRequestNo(const HttpRequest* request) {
    if (!request) return 0;
    // emplace leaves an existing number alone, so 1 is just the start for a new act.
    auto [it, fresh] = HttpDataNo.emplace(request->Act(), 1);
    (void)fresh;
    return it->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest* request) {
    if (!request) return;
    auto it = HttpDataNo.find(request->Act());
    // A known act goes from MAX_NO - 1 back to 0, not to 1.
    if (it == HttpDataNo.end())
        HttpDataNo[request->Act()] = 1;
    else
        it->second = (it->second + 1) % MAX_NO;
}

void HttpData_Completeness::OnUnregister(int) {
    HttpDataNo.clear();
}

bool HttpData_Completeness::Save() const {
    std::vector<HttpDataNoElement> elements;
    for (const auto& [act, no] : HttpDataNo) elements.push_back({no, act});
    return HttpDataMgr::save(persistManager, &elements);
}

}  // namespace Zt::Network
