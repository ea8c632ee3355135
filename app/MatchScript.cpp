#include "MatchScript.h"

#include <fmt/format.h>

#include "PlayScript.h"
#include "config/DataCore.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "economy/PhysicalContrl.h"
#include "match/RecScreen.h"
#include "match/WatchMatch.h"

namespace host {

void AddMatchVerbs() {
    PlayScript::AddVerb("progress", 0, 0, [](const std::vector<std::string>&) {
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
        return fmt::format("progress stamina={} stored-stamina={} practice-passed={}",
                           PhysicalContrl::physicalVaule, tarnix::Player::instance().hp(),
                           proxy ? proxy->maxLevelPractice() : 0);
    });
    PlayScript::AddVerb("records", 0, 0, [](const std::vector<std::string>&) {
        auto list = Zt::Record::WatchMatchImporter::List(RecordFolder());
        std::string names;
        for (const auto& r : list) names += " " + r.name;
        return fmt::format("records {}{}", list.size(), names);
    });
    // The replay screen is reached from the developer tools; a script goes there directly.
    PlayScript::AddVerb("replays", 0, 0, [](const std::vector<std::string>&) {
        auto* loader = Zt::Loader::ResLoaderMgr::Instance();
        if (!loader) return std::string("replays: no resource loader");
        loader->LoadSceneAsync("Rec", 4, {}, {});
        return std::string("replays: the Rec screen");
    });
}

}  // namespace host
