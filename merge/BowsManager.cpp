/*
 * Puts guns on the merge board and updates the saved progress that goes with them. Start restores
 * the saved board; later guns come from events, purchases, boxes or merges. These paths choose a
 * place in different ways but build the piece through CreatAndInitializeDraggableBow, which also
 * marks the place occupied. A purchase may stop at an upgrade offer instead, with its choice left
 * in ComposeGameController.
 */
#include "merge/BowsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "merge/BoxScript.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "merge/FreeLevelUpData.h"
#include "merge/FreeLevelUpPool.h"
#include "merge/MergeUi.h"
#include "merge/QuickBuyPool.h"
#include "merge/SpacesManager.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

using merge::ui::Controller;
using merge::ui::Sound;

namespace CompoundInterface {

namespace {
float Random01() {
    return GameRandom::Get().value();
}
}  // namespace

// The result becomes part of the blueprint path in CreatBox, so the array order has to match
// PackageType. A value outside 0 to 4 gives "None".
const char* BowsManager::PackageName(PackageType t) {
    static const char* names[] = {"None", "BoxPaperCommon", "BoxPaperStar", "BoxMoodAdd", "BoxFree12Add"};
    int i = static_cast<int>(t);
    return i >= 0 && i < 5 ? names[i] : "None";
}

void BowsManager::Awake() {
    if (ComposeGameController* c = Controller()) c->bowsManager = this;
}

// The callbacks capture a Ref and test it, so an event that arrives after this component is gone
// does nothing.
void BowsManager::Start() {
    engine::Ref<BowsManager> self(this);
    listeners_ += ComEventCenter::Listen<int, int>(ComEventTypeEnum::AddItem,
                                                   EventCallBack<int, int>([self](int id, int type) {
                                                       if (self)
                                                           self->AddBow(id, static_cast<PackageType>(type));
                                                   }));
    listeners_ += ComEventCenter::Listen<int, engine::GameObject*, int>(
        ComEventTypeEnum::AddItemWithBox,
        EventCallBack<int, engine::GameObject*, int>([self](int id, engine::GameObject* space, int type) {
            if (self && space) self->CreatBox(id, &space->transform(), static_cast<PackageType>(type));
        }));
    engine::Debug::Log("初始化弓");
    AddInit();
}

engine::Transform* BowsManager::RandomFreeSpace() {
    ComposeGameController* c = Controller();
    std::vector<engine::Transform*> free;
    if (c && c->spacesManager) free = c->spacesManager->GetUnoccupied();
    if (free.empty()) {
        engine::Debug::Log("没有空闲的位置了");
        return nullptr;
    }
    // The cap matters if the random value is exactly 1: with 5 free places, 0.5 gives index 2,
    // while 1.0 would give 5 and is brought back to 4.
    int k = std::min(static_cast<int>(Random01() * static_cast<float>(free.size())),
                     static_cast<int>(free.size()) - 1);
    return free[static_cast<std::size_t>(k)];
}

// Entry i of the saved list belongs to free place i, and -1 means empty: 0, -1, 2 puts gun 0 on
// the first place and gun 2 on the third. The places are fetched once before the loop, so the
// indexes hold while each new gun marks its place occupied.
void BowsManager::AddInit() {
    ComposeGameController* c = Controller();
    std::vector<engine::Transform*> free;
    if (c && c->spacesManager) free = c->spacesManager->GetUnoccupied();
    std::vector<int32_t> list = SaveDataCom::Instance().SpaceUseList().value_or(std::vector<int32_t>{});
    for (std::size_t i = 0; i < list.size() && i < free.size(); ++i)
        if (list[i] != -1) CreatAndInitializeDraggableBow(list[i], free[i]);
    IsInit = true;
    ComEventCenter::Broadcast(ComEventTypeEnum::StartCompoundGuid);
}

// Copies the place's position again one frame later, in case the place has moved. Either object
// may be gone by then, hence the test.
engine::Routine BowsManager::Replace(engine::Ref<engine::Transform> gun,
                                     engine::Ref<engine::Transform> space) {
    co_yield nullptr;
    if (gun && space) gun->setPosition(space->position());
}

// Every level uses the blueprint named by the first gun's icon; the level itself goes in through
// Initialization. Returns null, with the place untouched, if the pool, place or blueprint is
// missing.
Draggable* BowsManager::CreatAndInitializeDraggableBow(int id, engine::Transform* space) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsPool || c->bowsPool->allBows.empty() || !space) return nullptr;
    // With 46 guns in the pool, 60 becomes 45 and -1 becomes 0, so a caller must filter out the -1
    // of an empty place, as AddInit does.
    id = std::clamp(id, 0, static_cast<int>(c->bowsPool->allBows.size()) - 1);
    auto* templ = engine::Resources::Load<engine::Blueprint>("2DBlueprints/" + c->bowsPool->allBows[0].icon);
    if (!templ) {
        engine::Debug::LogError("BowsManager: no gun blueprint 2DBlueprints/" + c->bowsPool->allBows[0].icon);
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(templ, &transform());
    g->setName(std::to_string(id));
    g->transform().setPosition(space->position());
    if (!IsInit) StartCoroutine(Replace(&g->transform(), space));
    auto* d = g->GetComponent<Draggable>();
    if (!d) d = g->AddComponent<Draggable>();
    d->setEnabled(true);
    d->Initialization(id, &space->gameObject());
    if (d->levelText && d->levelText->transform().parent())
        d->levelText->transform().parent()->gameObject().SetActive(true);
    if (auto* s = space->gameObject().GetComponent<DroppableSpace>()) s->isOccupied = true;
    return d;
}

// Builds the gun that waits under a box. IsInit is lowered for this one call and then restored,
// and pointTrans stays hidden until BoxScript::OnDropDownComplete shows it.
Draggable* BowsManager::CreatBow(int id, engine::Transform* space) {
    bool init = IsInit;
    IsInit = false;  // always settles its place after a frame
    Draggable* d = CreatAndInitializeDraggableBow(id, space);
    IsInit = init;
    if (d && d->pointTrans) d->pointTrans->SetActive(false);
    if (ComposeGameController* c = Controller(); c && c->bowsPool && !c->bowsPool->allBows.empty())
        engine::Debug::Log("bowsPool.allBows[0].icon=" + c->bowsPool->allBows[0].icon);
    return d;
}

void BowsManager::AddBow(int id, engine::Transform* space, bool) {
    CreatAndInitializeDraggableBow(id, space);
}

void BowsManager::AddBow(int g, bool buy) {
    engine::Transform* s = RandomFreeSpace();
    if (!s) return;
    ComposeGameController* c = Controller();
    SaveDataCom& save = SaveDataCom::Instance();
    if (buy && c && c->QuickBuyPool && c->FreeLevelUpPool && !c->QuickBuyPool->quickBuyPools.empty()) {
        // The row index is one below MaxGunLevel: level 8 reads row 7, and a level past the table
        // reads the last row.
        int row = std::clamp(save.MaxGunLevel() - 1, 0,
                             static_cast<int>(c->QuickBuyPool->quickBuyPools.size()) - 1);
        const auto& buyRow = c->QuickBuyPool->quickBuyPools[static_cast<std::size_t>(row)];
        int top = buyRow.coinsBuy.empty() ? 0 : buyRow.coinsBuy[0];
        // The gap between the row's first coin gun and the bought one picks the odds. With top 9
        // and g 6 it is 3, which reads entry 2; a gap of 0 or above 4 brings no offer.
        int d = top - g;
        const auto& ups = c->FreeLevelUpPool->freeLevelUpDatas;
        if (d <= 4 && d >= 1 && d <= static_cast<int>(ups.size()) && save.MaxGunLevel() > 7) {
            float r = Random01();
            c->LeftId = g;
            const FreeLevelUpData& e = ups[static_cast<std::size_t>(d - 1)];
            // Halving the drawn number doubles the odds: a chance of 0.2 then succeeds for every r
            // below 0.4.
            float drawn = c->NeedToDouble ? r * 0.5f : r;
            // RightId 0 means no offer; otherwise it is the raised level, capped at MaxIndex.
            c->RightId = drawn < e.levelupchance ? std::min(g + e.pluslevel, Draggable::MaxIndex) : 0;
            if (c->RightId != 0) {
                c->occuedSpace = s;
                c->isStoreBuy = false;
                auto* space = s->gameObject().GetComponent<DroppableSpace>();
                // Reserves the place while the offer is open.
                if (space) space->isOccupied = true;
                auto* panels = screens::PanelManager::Instance();
                panels->PushPanel(screens::ComPanelType::LevelUpPanel, false);
                // Whether the push worked is judged by the offer panel being on top of the stack.
                auto stack = panels->Stack();
                if (!stack.empty() && stack.back() == panels->GetUI(screens::ComPanelType::LevelUpPanel))
                    return;
                // Without the offer panel the bought gun still reaches the board.
                if (space) space->isOccupied = false;
            }
        }
    }
    CreatAndInitializeDraggableBow(g, s);
    screens::Trace(fmt::format("merge: level {} placed on space {}", g, s->gameObject().name()));
}

void BowsManager::AddBow(int id, PackageType type) {
    engine::Transform* s = RandomFreeSpace();
    if (!s) return;
    if (auto* d = s->gameObject().GetComponent<DroppableSpace>()) d->isOccupied = true;
    CreatBox(id, s, type);
}

// Builds the gun one level above the merged one. At the limit it returns before anything is
// counted, saved or built.
void BowsManager::AddMerged(int c, engine::Transform* space) {
    int n = c + 1;
    if (n >= maxLevelLimit) {
        engine::Debug::Log("已达上限，不能再合成");
        return;
    }
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMergeTimes(std::min(s.MergeTimes() + 1, 5));
    GetGunNum(n);
    CreatAndInitializeDraggableBow(n, space);
    // Reaching the maximum raises it by one, grants the weapon and opens the unlock panel: with a
    // maximum of 3, merging level 2 guns gives 3 and the maximum becomes 4.
    if (n >= s.MaxGunLevel()) {
        s.SetMaxGunLevel(s.MaxGunLevel() + 1);
        merge::OwnGunWeapon(n);
        PopupBowLevelUpWindow(n);
    }
}

void BowsManager::AddBow() {
    if (engine::Transform* s = RandomFreeSpace()) CreatAndInitializeDraggableBow(addedBowID, s);
}

// The gun is built before the box blueprint is checked, so a missing box does not cost the player
// the gun.
void BowsManager::CreatBox(int id, engine::Transform* space, PackageType type) {
    if (!space) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>(std::string("2DBlueprints/") + PackageName(type));
    Draggable* gun = CreatBow(id, space);
    if (!bp) {
        engine::Debug::LogError(std::string("BowsManager CreatBox: no box 2DBlueprints/") +
                                PackageName(type));
        return;
    }
    engine::GameObject* box = engine::Instantiate(bp, &transform());
    if (auto* b = box->GetComponent<BoxScript>()) b->GetInfo(id, &space->gameObject(), gun);
}

// Adds one to the count for this level and writes the list back.
// ComposeGameController::PrepareSave grows the list to at least 46 entries; a level outside it is
// ignored.
void BowsManager::GetGunNum(int level) {
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.AchievementNumList().value_or(std::vector<int32_t>{});
    if (level >= 0 && level < static_cast<int>(list.size())) {
        list[static_cast<std::size_t>(level)] += 1;
        s.SetAchievementNumList(list);
    }
}

void BowsManager::PopupBowLevelUpWindow(int) {
    screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::UnlockPanel, false);
}

}  // namespace CompoundInterface

ENGINE_COMPONENT_TYPES(BowsManager) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<BowsManager>("BowsManager")
        .Base<engine::Component>()
        .Field("addedBowID", &BowsManager::addedBowID)
        .Field("Image_Drag", &BowsManager::Image_Drag);
}
