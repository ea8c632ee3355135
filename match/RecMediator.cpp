/*
 * Turns notifications into steps of a match replay. "wready" equips the view and starts loading
 * the record list, "reca" shows that list, "reco" loads the battlefield of the record the importer
 * now holds, and "recs" plays a record by its file name. The importer is a shared singleton, so
 * the handlers read the list and the match from it and not from the notification.
 */
#include "match/RecMediator.h"

#include <fmt/format.h>

#include <filesystem>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "config/records/ProChallengeDataEx.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/core/HostFacade.h"
#include "match/RecView.h"
#include "match/ShootMediator.h"
#include "targets/StaticObjectManager.h"

// Looked up afresh on each call, so no stale pointer is kept; null without a view object or a
// RecView below it.
RecView* RecMediator::view() const {
    auto* go = ViewComponent();
    return go ? go->GetComponentInChildren<RecView>(true) : nullptr;
}

bool RecMediator::PlayNamed(const std::string& name) {
    namespace fs = std::filesystem;
    // Only a bare name of a file in the record folder: never a path that leads out of it.
    if (name.empty() || name == "." || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos) {
        engine::Debug::LogWarning("rec: refused the record name '" + name + "'");
        return false;
    }
    const std::string folder = RecordFolder();
    const fs::path path = fs::path(folder) / name;
    std::error_code ec;
    // symlink_status does not follow links, so a link inside the folder is refused even if it
    // points to a regular file. A missing file or an error in ec ends here too.
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) {
        engine::Debug::LogWarning("rec: no record '" + name + "'");
        return false;
    }
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    engine::Debug::Log("rec: playing the named record " + name);
    // The extension picks the way in: a ".so" name goes to the importer as a path, while other
    // files are first read into bytes.
    if (path.extension() == ".so") return importer.loadOneRec(Zt::Record::RecSimpleInfo(path.string()));
    auto bytes = Zt::Record::WatchMatchImporter::readScreenData(path.string(), folder);
    // Failed reading leaves bytes empty, and the call returns false without reaching the importer.
    return bytes && importer.loadOneRec(*bytes);
}

void RecMediator::HandleNotification(const ZtCore::Notification& n) {
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    const std::string& name = n.Name();
    if (name == "wready") {
        RecView* v = view();
        if (!v) return;
        // A worker that is already set is kept.
        if (!v->worker)
            v->worker = [](const Zt::Record::RecSimpleInfo& info) {
                engine::Debug::Log(fmt::format("rec: playing {}", info.name));
                Zt::Record::WatchMatchImporter::getInstance().loadOneRec(info);
            };
        importer.loadAsyncRecSample(RecordFolder());
    } else if (name == "reca") {
        if (RecView* v = view()) v->Show(importer.allSnap);
    } else if (name == "reco") {
        const auto* begin = importer.matchBegin();
        if (!begin) return;
        // One replay at a time: a second field loaded over the first would leave two matches running.
        if (replaying_) {
            engine::Debug::LogWarning("rec: a replay is under way; the record of level " +
                                      std::to_string(begin->fid) + " is not started");
            return;
        }
        // Raised before the load, so a further "reco" stops at the check above.
        replaying_ = true;
        engine::Debug::Log(fmt::format("rec: watching level {} (seed {})", begin->fid, begin->seed));
        // The frame rate and the player parameters are put in place before the field is loaded.
        StaticObjectManager::RecordFrameRate = importer.match->fr;
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
        if (proxy)
            proxy->create(begin->aid, begin->bid, begin->cid, begin->arid, begin->fid,
                          Zt::Data::Hand::RightHand, Zt::Data::GameMode::Watch,
                          Zt::Data::GameType::TargetPractice);
        StaticObjectManager::LoadBattleField(begin->fid, 0);
    } else if (name == "recs") {
        // The pointer form of any_cast gives null for a body of another type; that becomes an
        // empty name, which PlayNamed refuses.
        const std::string* body = std::any_cast<std::string>(&n.Body());
        PlayNamed(body ? *body : std::string());
    }
}
