#include "match/RecScreen.h"

#include <fmt/format.h>

#include <filesystem>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "targets/StaticObjectManager.h"

namespace {
// No cache, engine resources.
constexpr int kNoCacheResources = 5;

engine::GameObject* Make(const std::string& path, engine::Transform* parent) {
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    auto* bp = loader ? dynamic_cast<engine::Blueprint*>(loader->Load(path, "", kNoCacheResources)) : nullptr;
    if (!bp) {
        engine::Debug::LogError("Rec: no blueprint " + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(bp);
    if (go && parent) go->transform().SetParent(parent, false);
    return go;
}
}  // namespace

std::string RecordFolder() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) /
            Zt::Record::WatchMatchExporter::SaveFolder)
        .string();
}

void Rec::Start() {
    Make(RootPath, nullptr);
}

void RecView::Start() {
    Refresh();
}

void RecView::Refresh() {
    if (cards)
        for (int i = cards->childCount() - 1; i >= 0; --i) engine::Destroy(&cards->GetChild(i)->gameObject());
    listeners_ = {};
    records_ = Zt::Record::WatchMatchImporter::List(RecordFolder());
    engine::Debug::Log(fmt::format("rec: {} records", records_.size()));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto& r = records_[i];
        std::string title = "level " + std::to_string(r.field_ID);
        try {
            if (auto* c = tarnix::DataServiceCfgs::challengeDataCfgs().Find(r.field_ID); c && *c)
                title += ": " + (*c)->Title_Sub_Desc.value_or("");
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Rec: the challenge table cannot be read: ") + e.what());
        }
        if (r.damaged) title += std::string(" ") + Zt::Record::RecSimpleInfo::DamagedMark;
        engine::GameObject* card = Make(CardPath, cards.get());
        if (!card) continue;
        card->setName("Card" + std::to_string(i));
        // A column from the top, one card under the other.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform()))
            rect->setAnchoredPosition({0, 600.0f - 220.0f * static_cast<float>(i)});
        if (auto* text = card->GetComponentInChildren<engine::Text>(true)) text->setText(title);
        if (auto* button = card->GetComponent<engine::Button>()) {
            engine::Ref<RecView> self(this);
            listeners_ += button->onClick.AddListener([self, i] {
                if (self) self->Play(i);
            });
        }
        if (r.damaged)
            engine::Debug::Log(fmt::format("rec: card {}: {} ({}): {}", i, title, r.name, r.damage));
        else
            engine::Debug::Log(fmt::format("rec: card {}: {} ({})", i, title, r.name));
    }
}

bool RecView::Play(std::size_t index) {
    if (index >= records_.size()) return false;
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    // Checked again: the file may have changed since the list was made. Load says why it refuses one.
    importer.match = Zt::Record::WatchMatchImporter::Load(records_[index].file_name);
    const auto* begin = importer.matchBegin();
    if (!begin) {
        importer.match.reset();
        return false;
    }
    engine::Debug::Log(
        fmt::format("rec: playing {} (level {}, seed {})", records_[index].name, begin->fid, begin->seed));
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    if (proxy)
        proxy->create(begin->aid, begin->bid, begin->cid, begin->arid, begin->fid, Zt::Data::Hand::RightHand,
                      Zt::Data::GameMode::Watch, Zt::Data::GameType::TargetPractice);
    StaticObjectManager::LoadBattleField(begin->fid, 0);
    return true;
}

ENGINE_COMPONENT_TYPES(RecScreen) {
    engine::ComponentTypes::Define<Rec>("Rec").Base<engine::Component>();
    engine::ComponentTypes::Define<RecView>("RecView").Base<engine::Component>().Field("cards",
                                                                                       &RecView::cards);
}
