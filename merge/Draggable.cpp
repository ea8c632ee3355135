/*
 * Runs a gun on the merge board: its income pop-ups, its drag picture and what happens when it is
 * dropped. DecideDrop() picks an action from plain values, and CheckAndExecute() gathers those
 * values and carries the action out. The board is recorded twice, in the saved list (a level per
 * space, -1 for an empty one) and in the live objects (isOccupied and currentOccupiedSpace), and a
 * move has to keep both in step. A merge is spread over time: the target gun plays ShowCompose()
 * while the dragged one waits in MergeRoutine() and then replaces the pair.
 */
#include "merge/Draggable.h"

#include <fmt/format.h>

#include <charconv>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/DroppableSpace.h"
#include "merge/MergeUi.h"
#include "merge/TutorialGates.h"
#include "screens/Panels.h"
#include "services/ContrastTest.h"
#include "services/PlayReports.h"

using merge::ui::Controller;
using merge::ui::Sound;

namespace CompoundInterface {

namespace {
// The whole name has to be a number: "12" gives 12, while "12a", "Space3" and an empty name give
// -1. A name such as "-5" would come out as -5, so callers test for a negative value, not just for
// -1.
int NameNumber(const engine::GameObject* g) {
    if (!g) return -1;
    const std::string& n = g->name();
    int v = -1;
    auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    return (r.ec == std::errc() && r.ptr == n.data() + n.size()) ? v : -1;
}

DroppableSpace* SpaceOf(engine::GameObject* g) {
    return g ? g->GetComponent<DroppableSpace>() : nullptr;
}
}  // namespace

// The order of the tests is the rule. Merging is tested before MoveGate(), so a tutorial step that
// blocks moves still lets two equal guns merge. A gun dropped on itself has the same name, so it
// matches neither the merge nor the exchange and ends as Nothing.
DropAction DecideDrop(const TutorialGates& g, bool levelUp, const std::string& tag, bool sameName, bool self,
                      int id, bool targetBusy) {
    if (g.DragGate() || levelUp) return DropAction::Refused;
    if (tag == "Draggable" && sameName && !self) {
        // Tested before targetBusy, so a gun at MaxIndex reports TopLevel even when its target is
        // in the middle of a merge.
        if (id >= Draggable::MaxIndex) return DropAction::TopLevel;
        return targetBusy ? DropAction::Nothing : DropAction::Merge;
    }
    if (g.MoveGate()) return DropAction::Nothing;
    if (tag == "Space") return DropAction::Move;
    if (tag == "Draggable" && !sameName) return targetBusy ? DropAction::Nothing : DropAction::Exchange;
    // Guns can't be sold while the tutorial is running.
    if (tag == "RecycleButton" && !g.running) return DropAction::Sell;
    return DropAction::Nothing;
}

int Draggable::SpaceNumber() const {
    return NameNumber(currentOccupiedSpace.get());
}

void Draggable::SetUseSpace(int space, int level) {
    SetUseSpaces({{space, level}});
}

// Applies all the changes to one copy of the list and saves once, so both ends of a move are
// written together. Spaces outside the list are skipped, which lets callers pass the -1 of a gun
// without a numbered space. The broadcast comes last, so its listeners find the new list.
void Draggable::SetUseSpaces(std::initializer_list<std::pair<int, int>> changes) {
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    for (auto [space, level] : changes)
        if (space >= 0 && space < static_cast<int>(list.size()))
            list[static_cast<std::size_t>(space)] = level;
    s.SetSpaceUseList(list);
    s.Save();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
}

// Sets up the gun for a level and a space, and can be called again on the same gun. An id outside
// the pool leaves FlyTime and money as they were.
void Draggable::Initialization(int id, engine::GameObject* space) {
    ComposeGameController* c = Controller();
    ID = id;
    if (c && c->bowsPool && id >= 0 && id < static_cast<int>(c->bowsPool->allBows.size())) {
        FlyTime = c->bowsPool->allBows[static_cast<std::size_t>(id)].revenuecycle;
        money = c->bowsPool->allBows[static_cast<std::size_t>(id)].totalPercycle;
    }
    if (incomeText) incomeText->setText("+$" + ComposeGameController::GetString(money));
    currentOccupiedSpace = space;
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    int n = NameNumber(space);
    if (n >= 0 && n < static_cast<int>(list.size())) {
        list[static_cast<std::size_t>(n)] = id;
        s.SetSpaceUseList(list);
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    // Levels count from 0 inside and from 1 on screen, so ID 0 shows as "1".
    if (levelText) levelText->setText(std::to_string(ID + 1));
    // A second call would otherwise leave two income loops running on one gun.
    if (income_) StopCoroutine(income_);
    income_ = StartCoroutine(IncomeRoutine());
}

void Draggable::Start() {
    if (effectImage) effectImage->SetActive(false);
    // IncomeRoutine() lifts the label by 50 on each pop-up and needs this position to bring it
    // back.
    if (incomeText) incomeRest = incomeText->transform().localPosition();
}
namespace {
engine::Image* RecycleImage() {
    ComposeGameController* c = Controller();
    return c && c->recyleButtonImage ? c->recyleButtonImage->GetComponent<engine::Image>() : nullptr;
}
// The recycle button grows (or shrinks back) and takes its colour.
engine::Tween Recycle(float scale, float delay, engine::Color color) {
    ComposeGameController* c = Controller();
    if (!c || !c->recyleButtonImage) return {};
    // The colour changes at once; the delay holds back the scaling alone.
    if (engine::Image* i = RecycleImage()) i->setColor(color);
    return engine::Tweens::Scale(c->recyleButtonImage->transform(), scale, 0.1f)
        .SetDelay(delay)
        .SetTarget(c->recyleButtonImage.get());
}
}  // namespace

// Waits one income period, starts the pop-up tweens, then goes straight back to the top. The reset
// and the new text thus come in the same step as the start of the tweens, and the pop-up plays
// during the next wait. The first pop-up comes after one full period.
engine::Routine Draggable::IncomeRoutine() {
    while (true) {
        // Every pop-up starts from the rest place, unseen.
        if (incomeText) {
            incomeText->transform().setLocalPosition(incomeRest);
            incomeText->setColor({1, 1, 1, 0});
        }
        double amount = money;
        if (ComposeGameController* c = Controller())
            if (c->composeUIManager) amount = c->composeUIManager->HandleUnitRevenue(amount);
        if (incomeText) incomeText->setText("+$" + ComposeGameController::GetString(amount));
        float speed = SaveDataCom::Instance().speed();
        // A FlyTime of 6 at speed 2 waits 3 s. A speed of 0 or less counts as 1, which avoids
        // dividing by zero. Speed is read once per round, so a change takes effect from the next
        // wait.
        co_yield engine::WaitForSeconds(static_cast<float>(FlyTime) / (speed > 0 ? speed : 1.0f));
        ++incomePops;
        if (incomeText) {
            // The tween outlives this round of the loop, so it holds its own reference and checks
            // it on each step.
            engine::Ref<engine::Text> label = incomeText;
            auto alpha = [label](float a) {
                if (label) label->setColor({1, 1, 1, a});
            };
            engine::Tweens::NewSequence()
                .Append(engine::Tweens::Float(0, 1, 0.5f, alpha).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Float(1, 0, 0.5f, alpha).SetEase(engine::Ease::Linear))
                .SetTarget(incomeText.get());
            // The climb lasts 1 s, as long as the fade in and the fade out together.
            engine::Tweens::LocalMoveY(incomeText->transform(), incomeRest.y + 50, 1)
                .SetTarget(incomeText.get());
        }
        if (image_Gun) {
            engine::Transform& t = image_Gun->transform();
            engine::Tweens::NewSequence()
                .Append(engine::Tweens::Scale(t, Pulse, 0.1f).SetEase(engine::Ease::OutQuad))
                .Append(engine::Tweens::Scale(t, 1, 0.08f).SetEase(engine::Ease::Linear))
                .SetTarget(image_Gun.get());
        }
    }
}

void Draggable::OnBeginDrag(engine::PointerEventData&) {
    // The same test opens OnDrag() and OnEndDrag(). It keeps a gun that is being merged into from
    // being picked up.
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    SetTwinkleOnCombinable(true);
    bigger.Kill();
    bigger = Recycle(1.2f, 0.04f, engine::Color::white());
}

void Draggable::OnDrag(engine::PointerEventData& e) {
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    transform().SetAsLastSibling();
    ComposeGameController* c = Controller();
    if (!c || !c->bowsManager || !c->bowsManager->Image_Drag) return;
    engine::Image* drag = c->bowsManager->Image_Drag.get();
    // True on the first move of a drag only. From then on Image_Drag follows the pointer, while
    // the gun stays in its space, half transparent.
    if (!drag->gameObject().activeSelf()) {
        drag->gameObject().SetActive(true);
        if (dragedImage) dragedImage->setColor(engine::Color{1, 1, 1, 0.5f});
        drag->transform().SetAsLastSibling();
    }
    drag->transform().setPosition(engine::Vector3{e.position.x, e.position.y, 0});
}

void Draggable::OnEndDrag(engine::PointerEventData&) {
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    ResetGlobalState();
    if (dragedImage) dragedImage->setColor(engine::Color{1, 1, 1, 1});
}

void Draggable::SetTwinkleOnCombinable(bool on) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsManager) return;
    for (engine::Transform* t : c->bowsManager->transform().children()) {
        // Equal names mark guns that can merge. This gun is told apart by address, since its own
        // name matches too.
        if (&t->gameObject() == &gameObject() || t->gameObject().name() != gameObject().name()) continue;
        if (auto* d = t->gameObject().GetComponent<Draggable>()) d->SetEffect(on);
    }
}

void Draggable::SetEffect(bool on) {
    if (effectImage) effectImage->SetActive(on);
}

// Undoes what a drag turned on: the drag picture, the twinkling partners and the enlarged recycle
// button. Selling and merging call it as well, before they destroy the gun.
void Draggable::ResetGlobalState() {
    ComposeGameController* c = Controller();
    if (c && c->bowsManager && c->bowsManager->Image_Drag)
        c->bowsManager->Image_Drag->gameObject().SetActive(false);
    SetTwinkleOnCombinable(false);
    bigger.Kill();
    bigger = Recycle(1, 0, {1, 1, 1, RecycleIdleAlpha});
}

// Returns the action that was decided, or Nothing when the target is null or lacks the component
// or free space the action needs. Callers can't take a Merge result as finished, because
// MergeRoutine() completes it later.
DropAction Draggable::CheckAndExecute(engine::GameObject* target) {
    if (!target) return DropAction::Nothing;
    auto* other = target->GetComponent<Draggable>();
    DropAction a =
        DecideDrop(TutorialGates::Current(), isLevelUp, target->tag(), target->name() == gameObject().name(),
                   target == &gameObject(), ID, other && other->isLevelUp);
    ComposeGameController* c = Controller();
    // Indexed by the value of DropAction, so the texts must stay in the order of its enumerators.
    static const char* names[] = {"refused", "merge", "top level", "move", "exchange", "sell", "nothing"};
    screens::Trace(fmt::format("merge: drop level {} from space {} on {} \"{}\": {}", ID, SpaceNumber(),
                               target->tag(), target->name(), names[static_cast<int>(a)]));
    switch (a) {
        case DropAction::TopLevel:
            engine::Debug::Log("已到等级上限,不能再合成");
            break;
        case DropAction::Merge:
            if (!other) return DropAction::Nothing;
            NeedDes = target;
            // Marks the target as levelling up at once, so a third gun dropped on it during the
            // animation gets Nothing.
            other->ShowCompose();
            StartCoroutine(MergeRoutine());
            if (c && c->WaitToDesPool) {
                // The gun must live on to run MergeRoutine(), but under the new parent it is no
                // longer among the children of bowsManager, where twinkling and the merge hint
                // look for guns.
                transform().SetParent(&c->WaitToDesPool->transform(), false);
                transform().setLocalPosition({0, 0, 0});
            }
            ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
            break;
        case DropAction::Move: {
            DroppableSpace* space = SpaceOf(target);
            // The own space, or one taken by a gun or a falling box, would break the board record.
            if (!space || space->isOccupied || target == currentOccupiedSpace.get())
                return DropAction::Nothing;
            ChangeSpace(target);
            break;
        }
        case DropAction::Exchange:
            if (!other) return DropAction::Nothing;
            ExchangeSpaceWith(*other);
            break;
        case DropAction::Sell: {
            if (DroppableSpace* s = SpaceOf(currentOccupiedSpace.get())) s->isOccupied = false;
            // The record is cleared while currentOccupiedSpace still tells which space to clear.
            // The payment that follows is half of planePrice, so a price of 1000 brings 500 coins.
            SetUseSpace(SpaceNumber(), -1);
            if (c && c->bowsPool && ID >= 0 && ID < static_cast<int>(c->bowsPool->allBows.size()))
                merge::MergeWallet::Give(
                    {.coins = 0.5 * ComposeGameController::GetDouble(
                                        c->bowsPool->allBows[static_cast<std::size_t>(ID)].planePrice)},
                    "merge sell gun");
            Sound(AudioType::Sell);
            screens::Trace(
                fmt::format("merge: sold level {}, balance {}", ID, SaveDataCom::Instance().CoinsNum()));
            ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
            if (c && c->recyleButtonImage)
                c->CloneParToPlay("回收特效", c->RecoverParticle.get(), 2,
                                  c->recyleButtonImage->transform().position());
            ResetGlobalState();
            engine::Destroy(&gameObject());
            break;
        }
        default:
            break;
    }
    return a;
}

void Draggable::ShowCompose() {
    isLevelUp = true;
    ComposeGameController* c = Controller();
    engine::Ref<engine::GameObject> effect;
    if (c && c->ComposeParticle) {
        engine::Vector3 p = transform().position();
        effect = c->CloneParToPlay("合成特效", c->ComposeParticle.get(), 2, {p.x, p.y, p.z + 0.1f});
        // It shows when the two pictures have closed again.
        if (effect && image_Right) effect->SetActive(false);
    }
    const float home = image_Gun ? image_Gun->transform().localPosition().x : 0;
    for (engine::Image* copy : {image_Left.get(), image_Right.get()}) {
        if (!copy) continue;
        copy->gameObject().SetActive(true);
        const bool right = copy == image_Right.get();
        engine::Transform& t = copy->transform();
        engine::Tweens::LocalMoveX(t, home + (right ? 100.0f : -100.0f), 0.14f)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(copy)
            .OnComplete([copy = engine::Ref<engine::Image>(copy), home, right, effect] {
                if (!copy) return;
                engine::Tweens::LocalMoveX(copy->transform(), home, 0.1f)
                    .SetEase(engine::Ease::InQuad)
                    .SetDelay(0.04f)
                    .SetTarget(copy.get())
                    .OnComplete([right, effect] {
                        // Both copies reach this callback, but only the right one starts the
                        // effect, so it plays once.
                        if (!right || !effect) return;
                        effect->SetActive(true);
                        for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
                            ps->Play();
                    });
            });
    }
    TutorialGates g = TutorialGates::Current();
    if (g.running) {
        // The tutorial step is stored as the animation starts, before the new gun exists.
        SaveDataCom::Instance().SetGuideStep(g.variantA ? 3 : 4);
        tarnix::PlayReports::GuideStep(g.variantA ? 3 : 4, "merge tutorial: guns merged");
    }
}

// Runs on the dragged gun. The wait gives the partner time to finish its animation, and the
// reference is tested afterwards because the partner may have gone in the meantime.
engine::Routine Draggable::MergeRoutine() {
    co_yield engine::WaitForSeconds(0.3f);
    Sound(AudioType::Compose);
    engine::Ref<engine::GameObject> partner = NeedDes;
    if (partner) {
        engine::Destroy(partner.get());
        if (auto* d = partner->GetComponent<Draggable>()) InstantiateNextLevelWith(*d);
    }
    ResetGlobalState();
    engine::Destroy(&gameObject());
}

// The new gun takes the partner's space and this gun's space becomes free. Two guns of ID 3,
// dragged from space 2 to space 5, leave -1 in space 2 and 4 in space 5.
void Draggable::InstantiateNextLevelWith(Draggable& partner) {
    if (ID >= MaxIndex) return;
    engine::GameObject* targetSpace = partner.currentOccupiedSpace.get();
    ComposeGameController* c = Controller();
    if (c && c->bowsManager && targetSpace) c->bowsManager->AddMerged(ID, &targetSpace->transform());
    SetUseSpaces({{SpaceNumber(), -1}, {NameNumber(targetSpace), ID + 1}});
    // Only the dragged gun's own space is released. The partner's flag is left alone, since the
    // merged gun belongs there.
    if (DroppableSpace* s = SpaceOf(currentOccupiedSpace.get())) s->isOccupied = false;
}

// Expects a target that is not null and that the caller has found free. The level comes from the
// saved list, with ID as the fallback when the own space has no entry there.
void Draggable::ChangeSpace(engine::GameObject* target) {
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    int own = SpaceNumber();
    int mine = own >= 0 && own < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(own)] : ID;
    SetUseSpaces({{own, -1}, {NameNumber(target), mine}});
    if (DroppableSpace* d = SpaceOf(currentOccupiedSpace.get())) d->isOccupied = false;
    transform().setPosition(target->transform().position());
    if (DroppableSpace* d = SpaceOf(target)) d->isOccupied = true;
    // Set last, because the steps above use the old value to clear the record and release the old
    // space.
    currentOccupiedSpace = target;
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
}

// Swaps two guns along with their saved levels. If space 1 holds 4 and space 6 holds 2, then 6
// gets 4 and 1 gets 2. Both spaces stay taken, so isOccupied needs no change.
void Draggable::ExchangeSpaceWith(Draggable& other) {
    engine::GameObject* a = currentOccupiedSpace.get();
    engine::GameObject* b = other.currentOccupiedSpace.get();
    if (!a || !b) return;
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    int na = NameNumber(a), nb = NameNumber(b);
    // A space outside the list reads as -1, the same as an empty one.
    auto at = [&](int n) {
        return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)] : -1;
    };
    int old = at(nb);
    SetUseSpaces({{nb, at(na)}, {na, old}});
    transform().setPosition(b->transform().position());
    currentOccupiedSpace = b;
    other.transform().setPosition(a->transform().position());
    other.currentOccupiedSpace = a;
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
}

}  // namespace CompoundInterface

// The class lives in CompoundInterface but is registered under the bare name "Draggable".
ENGINE_COMPONENT_TYPES(Draggable) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<Draggable>("Draggable")
        .Base<engine::Component>()
        .Field("dragedImage", &Draggable::dragedImage)
        .Field("effectImage", &Draggable::effectImage)
        .Field("levelText", &Draggable::levelText)
        .Field("incomeText", &Draggable::incomeText)
        .Field("pointTrans", &Draggable::pointTrans)
        .Field("image_Gun", &Draggable::image_Gun)
        .Field("image_Left", &Draggable::image_Left)
        .Field("image_Right", &Draggable::image_Right);
}
