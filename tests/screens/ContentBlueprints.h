// Registers a few blueprint files of content/ for one test and takes them back after it, so that the screens'
// other tests, run in the same process, still find the paths they expect to be missing.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Blueprints.h"
#include "engine/Resources.h"

namespace screentest {

class ContentBlueprints {
  public:
    explicit ContentBlueprints(std::vector<std::string> paths) : paths_(std::move(paths)) {
        for (const auto& p : paths_) {
            const std::string file = std::string(SKARNWELL_CONTENT_DIR) + "/blueprints/" + p + ".yaml";
            std::ifstream in(file);
            std::ostringstream text;
            text << in.rdbuf();
            const std::string t = text.str();
            // A clip file is told by its top key, as the shipped files are.
            if (t.rfind("clip:", 0) == 0 || t.find("\nclip:") != std::string::npos)
                engine::Blueprints::RegisterClip(p, t, file);
            else
                engine::Blueprints::Register(p, t, file);
        }
    }
    ~ContentBlueprints() {
        for (const auto& p : paths_) engine::Resources::Unregister(p);
    }
    ContentBlueprints(const ContentBlueprints&) = delete;
    ContentBlueprints& operator=(const ContentBlueprints&) = delete;

  private:
    std::vector<std::string> paths_;
};

}  // namespace screentest
