// The attribution SDK: start-up, tracked events with callback parameters, the device's id, deep links.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Attribution {
  public:
    virtual ~Attribution() = default;
    virtual void Init(const std::string& appToken, const std::string& environment) = 0;
    virtual void TrackEvent(const std::string& token,
                            const std::vector<std::pair<std::string, std::string>>& callbackParams = {}) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual std::string adid() = 0;

    Event<const std::string&> onDeepLink;
};

}  // namespace engine
