/*
 * Shows the recorded matches as a column of cards and reports which one was clicked. Show is the
 * centre: Refresh feeds it from the record folder, and the mediator feeds it from the importer.
 * Cards refer to their record by its index in records_, so the list, the cards and their listeners
 * are replaced together.
 */
#include "match/RecView.h"

#include <fmt/format.h>

#include <filesystem>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "config/records/ProChallengeDataEx.h"
#include "data/PlayerProxy.h"
#include "detail/RecScreenHelpers.h"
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

using rec_screen::detail::Make;

namespace {
// Scenes are cached as blueprints.
constexpr int kBlueprintCache = 4;
}  // namespace

std::string RecordFolder() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) /
            Zt::Record::WatchMatchExporter::SaveFolder)
        .string();
}

// Wires the back button, if the screen has one. Its listener goes into listeners_back_, which
// survives the rebuilds that clear listeners_.
void RecView::Start() {
    if (!btnBack) return;
    listeners_back_ += btnBack->onClick.AddListener([] {
        // A replay under way is left the way its match ends, which leads back to the main screen.
        if (auto m = std::dynamic_pointer_cast<ShootMediator>(
                ZtCore::HostFacade::Instance().RetrieveMediator(ShootMediator::NAME))) {
            // The match is already on its way out, so a further click is ignored.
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

void RecView::Refresh() {
    Show(Zt::Record::WatchMatchImporter::List(RecordFolder()));
}

// Clears the old cards and listeners, stores the new records, then builds one card for each. An
// empty list just clears the column. The y position falls by 220 per card from 600, so card 3
// stands at -60.
void RecView::Show(std::vector<Zt::Record::RecSimpleInfo> records) {
    // Goes from the last child to the first, so that removal does not shift the children still to
    // be destroyed.
    if (cards)
        for (int i = cards->childCount() - 1; i >= 0; --i) engine::Destroy(&cards->GetChild(i)->gameObject());
    listeners_ = {};
    records_ = std::move(records);
    engine::Debug::Log(fmt::format("rec: {} records", records_.size()));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto& r = records_[i];
        std::string title = "level " + std::to_string(r.field_ID);
        // The challenge title is an extra: with no row the title stays "level N", and an exception
        // from the table is logged without stopping the list.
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
        // Skips just this card; i still advances, so later cards match their records.
        if (!card) continue;
        card->setName("Card" + std::to_string(i));
        // A column from the top, one card under the other.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform()))
            rect->setAnchoredPosition({0, 600.0f - 220.0f * static_cast<float>(i)});
        if (auto* text = card->GetComponentInChildren<engine::Text>(true)) text->setText(title);
        if (auto* button = card->GetComponent<engine::Button>()) {
            engine::Ref<RecView> self(this);
            listeners_ += button->onClick.AddListener([self, i] {
                // Guards against a view destroyed since the card was built and against an index
                // beyond the current list.
                if (!self || i >= self->records_.size()) return;
                // A worker set from outside, as the mediator does, takes the click; otherwise the
                // view plays the record itself.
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

// Returns false for an index out of range, and otherwise whatever the importer reports for the
// load.
bool RecView::Play(std::size_t index) {
    if (index >= records_.size()) return false;
    engine::Debug::Log(fmt::format("rec: playing {}", records_[index].name));
    return Zt::Record::WatchMatchImporter::getInstance().loadOneRec(records_[index]);
}

ENGINE_COMPONENT_TYPES(RecView) {
    engine::ComponentTypes::Define<RecView>("RecView")
        .Base<engine::Component>()
        .Field("cards", &RecView::cards)
        .Field("btnBack", &RecView::btnBack);
}
