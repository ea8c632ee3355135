/*
 * Runs the screen that lists recorded matches and starts a replay of the chosen one. Rec builds
 * the screen and sends "wready"; the mediator then gives the view a worker and asks the importer
 * to load the records. On "reca" the view rebuilds its cards, and a click on a card hands its
 * record to the worker, or to the view's own Play if there is none. When the importer holds a
 * started match, "reco" loads its battlefield in watch mode, one at a time.
 */
#include "match/RecScreen.h"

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
#include "match/ShootMediator.h"
#include "targets/StaticObjectManager.h"

namespace {
// No cache, engine resources.
constexpr int kNoCacheResources = 5;
// Scenes are cached as blueprints.
constexpr int kBlueprintCache = 4;

// Loads a blueprint through the resource loader and instantiates it. A missing loader, a failed
// load or a resource of another kind all end in the logged error and null, so callers must check
// the result if they use it.
engine::GameObject* Make(const std::string& path, engine::Transform* parent) {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    auto* bp = loader ? dynamic_cast<engine::Blueprint*>(loader->Load(path, "", kNoCacheResources)) : nullptr;
    if (!bp) {
        engine::Debug::LogError("Rec: no blueprint " + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(bp);
    // The false argument goes with a layout in the parent's own space: Show sets the card's
    // anchored position afterwards. A null parent leaves the object where Instantiate put it.
    if (go && parent) go->transform().SetParent(parent, false);
    return go;
}
}  // namespace

// Joins the app's persistent data path with the exporter's save folder, so the list and the named
// playback look where the exporter's constant points.
std::string RecordFolder() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) /
            Zt::Record::WatchMatchExporter::SaveFolder)
        .string();
}

void Rec::Start() {
    Make(RootPath, nullptr);
    // The screen is instantiated first, since the handler of this notification needs a RecView to
    // work on.
    ZtCore::HostFacade::Instance().SendNotification("wready");
}

void RecView::Start() {
    if (!btnBack) return;
    // Kept apart from listeners_, which Show empties on each rebuild; the back button would
    // otherwise go dead with the first list. The lambda captures nothing, so it does not depend on
    // this view's lifetime.
    listeners_back_ += btnBack->onClick.AddListener([] {
        // A replay under way is left the way its match ends, which leads back to the main screen.
        if (auto m = std::dynamic_pointer_cast<ShootMediator>(
                ZtCore::HostFacade::Instance().RetrieveMediator(ShootMediator::NAME))) {
            // A second click while the match is already leaving must not start QuitRoutine again.
            if (m->leaving()) return;
            engine::Debug::Log("rec: the replay left");
            m->QuitRoutine();
            return;
        }
        auto* loader = Zt::Loader::ResLoaderMgr::Instance();
        if (!loader) return;
        engine::Debug::Log("rec: back to the main screen");
        loader->LoadSceneAsync("Game", kBlueprintCache, {}, {});
    });
}

// Lists the folder directly and shows the result, without the importer's allSnap that "reca" uses.
void RecView::Refresh() {
    Show(Zt::Record::WatchMatchImporter::List(RecordFolder()));
}

// Replaces the whole list. The vector is taken by value, so a caller passing the importer's own
// list keeps it, and the move below empties just the copy. Cards stand 220 units apart: card 0 at
// y 600, card 1 at 380, card 2 at 160.
void RecView::Show(std::vector<Zt::Record::RecSimpleInfo> records) {
    // Counting down keeps the remaining indexes right even if a child leaves the parent at once.
    if (cards)
        for (int i = cards->childCount() - 1; i >= 0; --i) engine::Destroy(&cards->GetChild(i)->gameObject());
    // Drops the click listeners of the old cards before their indexes come to mean other records.
    listeners_ = {};
    records_ = std::move(records);
    engine::Debug::Log(fmt::format("rec: {} records", records_.size()));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto& r = records_[i];
        std::string title = "level " + std::to_string(r.field_ID);
        // A table that cannot be read costs just the subtitle: the error is logged and the card
        // still appears as "level N".
        try {
            if (auto* c = tarnix::DataServiceCfgs::challengeDataCfgs().Find(r.field_ID); c && *c) {
                const auto entry =
                    Zt::Protobuf::ProChallengeDataEx<Zt::Record::RecSimpleInfo>::create(r, **c);
                title += ": " + entry.Title_Sub_Desc.value_or("");
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Rec: the challenge table cannot be read: ") + e.what());
        }
        if (r.damaged) title += std::string(" ") + Zt::Record::RecSimpleInfo::DamagedMark;
        engine::GameObject* card = Make(CardPath, cards.get());
        // A card that cannot be built is skipped, but the index still counts on, so the other
        // cards keep their record and their place.
        if (!card) continue;
        card->setName("Card" + std::to_string(i));
        // A column from the top, one card under the other.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform()))
            rect->setAnchoredPosition({0, 600.0f - 220.0f * static_cast<float>(i)});
        if (auto* text = card->GetComponentInChildren<engine::Text>(true)) text->setText(title);
        if (auto* button = card->GetComponent<engine::Button>()) {
            // The click may come after the view is gone, so the lambda holds a Ref that it can
            // test in place of a bare this.
            engine::Ref<RecView> self(this);
            listeners_ += button->onClick.AddListener([self, i] {
                // The index is checked again at click time, because records_ may have been
                // replaced by a shorter list.
                if (!self || i >= self->records_.size()) return;
                if (self->worker)
                    self->worker(self->records_[i]);
                else
                    self->Play(i);
            });
        }
        if (r.damaged)
            engine::Debug::Log(fmt::format("rec: card {}: {} ({}): {}", i, title, r.name, r.damage));
        else
            engine::Debug::Log(fmt::format("rec: card {}: {} ({})", i, title, r.name));
    }
}

// The fallback for a view without a worker; an index past the end returns false and starts
// nothing.
bool RecView::Play(std::size_t index) {
    if (index >= records_.size()) return false;
    engine::Debug::Log(fmt::format("rec: playing {}", records_[index].name));
    return Zt::Record::WatchMatchImporter::getInstance().loadOneRec(records_[index]);
}

// Searches again on each call and gives null while no view object or RecView exists, which the
// handlers take as nothing to show.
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
    // The link itself is examined, not its target, so a symbolic link does not pass as a record.
    // The error_code overload reports a missing file through the status and does not throw.
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) {
        engine::Debug::LogWarning("rec: no record '" + name + "'");
        return false;
    }
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    engine::Debug::Log("rec: playing the named record " + name);
    if (path.extension() == ".so") return importer.loadOneRec(Zt::Record::RecSimpleInfo(path.string()));
    auto bytes = Zt::Record::WatchMatchImporter::readScreenData(path.string(), folder);
    // Both parts must succeed: the bytes were read and the importer accepted them.
    return bytes && importer.loadOneRec(*bytes);
}

void RecMediator::HandleNotification(const ZtCore::Notification& n) {
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    const std::string& name = n.Name();
    if (name == "wready") {
        RecView* v = view();
        if (!v) return;
        // Set once, so a worker supplied earlier stays in charge of the clicks.
        if (!v->worker)
            v->worker = [](const Zt::Record::RecSimpleInfo& info) {
                engine::Debug::Log(fmt::format("rec: playing {}", info.name));
                Zt::Record::WatchMatchImporter::getInstance().loadOneRec(info);
            };
        importer.loadAsyncRecSample(RecordFolder());
    } else if (name == "reca") {
        // Passing allSnap copies it, which leaves the importer's list intact for the next "reca".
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
        // Set before the field is loaded, so that a repeated "reco" is turned away from here on.
        replaying_ = true;
        engine::Debug::Log(fmt::format("rec: watching level {} (seed {})", begin->fid, begin->seed));
        StaticObjectManager::RecordFrameRate = importer.match->fr;
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
        if (proxy)
            proxy->create(begin->aid, begin->bid, begin->cid, begin->arid, begin->fid,
                          Zt::Data::Hand::RightHand, Zt::Data::GameMode::Watch,
                          Zt::Data::GameType::TargetPractice);
        StaticObjectManager::LoadBattleField(begin->fid, 0);
    } else if (name == "recs") {
        // A body that is not a string gives null and ends as an empty name, which is refused with
        // a warning.
        const std::string* body = std::any_cast<std::string>(&n.Body());
        PlayNamed(body ? *body : std::string());
    }
}

ENGINE_COMPONENT_TYPES(RecScreen) {
    engine::ComponentTypes::Define<Rec>("Rec").Base<engine::Component>();
    engine::ComponentTypes::Define<RecView>("RecView")
        .Base<engine::Component>()
        .Field("cards", &RecView::cards)
        .Field("btnBack", &RecView::btnBack);
}
