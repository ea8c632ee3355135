/*
 * Runs the merge board, where guns sit on numbered spaces and are dragged to merge, move, swap or
 * sell. A drop goes from Droppable to Draggable::CheckAndExecute, which asks DecideDrop for an
 * action and performs it. The board is held twice and both must agree: isOccupied and
 * currentOccupiedSpace in the scene, and SpaceUseList in the save record, indexed by space number
 * with -1 for empty. Object names are data here: a gun is named by its id, a space by its number.
 * BowsManager rebuilds the guns from the record at start and creates new ones, directly or under a
 * falling box.
 */
#include "merge/Board.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "game/GameRandom.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/ObjectPool.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "services/ContrastTest.h"
#include "services/PlayReports.h"

namespace CompoundInterface {

namespace {
// Reads an object's whole name as a number. "12" gives 12, while "12a", an empty name or a null
// object gives -1. Callers still check the range, as a name such as "-3" parses too.
int NameNumber(const engine::GameObject* g) {
    if (!g) return -1;
    const std::string& n = g->name();
    int v = -1;
    auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    return (r.ec == std::errc() && r.ptr == n.data() + n.size()) ? v : -1;
}
void Sound(AudioType t) {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(t);
}
// Can be null, so callers test the result before using it.
ComposeGameController* Controller() {
    return ComposeGameController::Instance_noneCreate();
}
float Random01() {
    return GameRandom::Get().value();
}
DroppableSpace* SpaceOf(engine::GameObject* g) {
    return g ? g->GetComponent<DroppableSpace>() : nullptr;
}
}  // namespace

TutorialGates TutorialGates::Current() {
    // Builds a fresh snapshot on each call, because a merge during the tutorial advances the step
    // and the next gesture has to see that.
    SaveDataCom& s = SaveDataCom::Instance();
    TutorialGates g;
    g.running = !s.HaveComputeEnterGame();
    g.variantA = tarnix::ContrastTest::UseGuide_1() || tarnix::ContrastTest::UseGuide_3();
    g.step = s.GuideStep();
    return g;
}

DropAction DecideDrop(const TutorialGates& g, bool levelUp, const std::string& tag, bool sameName, bool self,
                      int id, bool targetBusy) {
    // The order of the tests matters. A closed drag gate or a dragged gun that is already merging
    // refuses the drop before its target is looked at.
    if (g.DragGate() || levelUp) return DropAction::Refused;
    // Equal names mean equal gun ids. A gun dropped on itself fails this test and the later ones,
    // and ends as Nothing.
    if (tag == "Draggable" && sameName && !self) {
        if (id >= Draggable::MaxIndex) return DropAction::TopLevel;
        // A busy target is already part of another merge. Merging into it again would use the same
        // gun twice.
        return targetBusy ? DropAction::Nothing : DropAction::Merge;
    }
    // Placed after the merge test, so while this gate is closed a merge still goes through but
    // moves, swaps and sales do not.
    if (g.MoveGate()) return DropAction::Nothing;
    if (tag == "Space") return DropAction::Move;
    if (tag == "Draggable" && !sameName) return targetBusy ? DropAction::Nothing : DropAction::Exchange;
    if (tag == "RecycleButton" && !g.running) return DropAction::Sell;
    return DropAction::Nothing;
}

// Droppable

void Droppable::OnDrop(engine::PointerEventData& e) {
    // The drop target receives the event, but the dragged gun decides what happens, with this
    // object passed as its target.
    engine::GameObject* dragged = e.pointerDrag.get();
    if (!dragged) return;
    if (auto* d = dragged->GetComponent<Draggable>()) d->CheckAndExecute(&gameObject());
}

// Draggable

int Draggable::SpaceNumber() const {
    return NameNumber(currentOccupiedSpace.get());
}

void Draggable::SetUseSpace(int space, int level) {
    SetUseSpaces({{space, level}});
}

void Draggable::SetUseSpaces(std::initializer_list<std::pair<int, int>> changes) {
    // Applies several changes and saves once, so a merge or swap is not stored half done. {{3,
    // -1}, {7, 5}} empties space 3 and puts gun 5 on space 7. Space numbers outside the list,
    // including the -1 of an unknown space, are skipped, and a missing list counts as empty.
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    for (auto [space, level] : changes)
        if (space >= 0 && space < static_cast<int>(list.size()))
            list[static_cast<std::size_t>(space)] = level;
    s.SetSpaceUseList(list);
    s.Save();
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
}

void Draggable::Initialization(int id, engine::GameObject* space) {
    // Gives a gun its id, income figures and space, and enters it in the record. An id outside the
    // table keeps the earlier FlyTime and money.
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
    // Unlike SetUseSpaces, this updates the list without calling Save itself.
    if (n >= 0 && n < static_cast<int>(list.size())) {
        list[static_cast<std::size_t>(n)] = id;
        s.SetSpaceUseList(list);
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    // Ids count from 0 and shown levels from 1, so gun 0 shows "1".
    if (levelText) levelText->setText(std::to_string(ID + 1));
    // Stops the earlier loop first; a gun initialized twice would otherwise run two income pop-ups
    // side by side.
    if (income_) StopCoroutine(income_);
    income_ = StartCoroutine(IncomeRoutine());
}

void Draggable::Start() {
    if (effectImage) effectImage->SetActive(false);
    // Keeps the label's resting place, from which IncomeRoutine starts each pop-up.
    if (incomeText) incomeRest = incomeText->transform().localPosition();
}

namespace {
engine::Image* RecycleImage() {
    ComposeGameController* c = Controller();
    return c && c->recyleButtonImage ? c->recyleButtonImage->GetComponent<engine::Image>() : nullptr;
}
// The recycle button grows (or shrinks back) and takes its colour.
engine::Tween Recycle(float scale, float delay, engine::Color color) {
    // The colour changes at once, while the scale waits for the delay. Without a button an empty
    // tween is returned.
    ComposeGameController* c = Controller();
    if (!c || !c->recyleButtonImage) return {};
    if (engine::Image* i = RecycleImage()) i->setColor(color);
    return engine::Tweens::Scale(c->recyleButtonImage->transform(), scale, 0.1f)
        .SetDelay(delay)
        .SetTarget(c->recyleButtonImage.get());
}
}  // namespace

// Loops for as long as the gun lives, showing its income once per cycle. It credits no coins; it
// counts incomePops and plays the label and gun animations.
engine::Routine Draggable::IncomeRoutine() {
    while (true) {
        // Every pop-up starts from the rest place, unseen.
        if (incomeText) {
            incomeText->transform().setLocalPosition(incomeRest);
            incomeText->setColor({1, 1, 1, 0});
        }
        // Recomputed each round, so a change in the revenue HandleUnitRevenue returns shows up on
        // the next pop-up.
        double amount = money;
        if (ComposeGameController* c = Controller())
            if (c->composeUIManager) amount = c->composeUIManager->HandleUnitRevenue(amount);
        if (incomeText) incomeText->setText("+$" + ComposeGameController::GetString(amount));
        float speed = SaveDataCom::Instance().speed();
        // The save record's speed shortens the cycle: a FlyTime of 5 at speed 2 waits 2.5 seconds.
        // A speed of zero or less counts as 1, which avoids dividing by zero.
        co_yield engine::WaitForSeconds(static_cast<float>(FlyTime) / (speed > 0 ? speed : 1.0f));
        ++incomePops;
        if (incomeText) {
            // The tween callback holds its own reference to the label and tests it, as it runs
            // long after this step.
            engine::Ref<engine::Text> label = incomeText;
            auto alpha = [label](float a) {
                if (label) label->setColor({1, 1, 1, a});
            };
            engine::Tweens::NewSequence()
                .Append(engine::Tweens::Float(0, 1, 0.5f, alpha).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::Float(1, 0, 0.5f, alpha).SetEase(engine::Ease::Linear))
                .SetTarget(incomeText.get());
            // The rise of 50 units takes one second, the same as the half second of fading in plus
            // the half second of fading out.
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
    // Each drag handler repeats this test, because the gate can close or a merge can begin between
    // two events of the same drag.
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    SetTwinkleOnCombinable(true);
    // Stops the previous tween so that growing and shrinking do not pull the button's scale in two
    // directions.
    bigger.Kill();
    bigger = Recycle(1.2f, 0.04f, engine::Color::white());
}

void Draggable::OnDrag(engine::PointerEventData& e) {
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    transform().SetAsLastSibling();
    ComposeGameController* c = Controller();
    if (!c || !c->bowsManager || !c->bowsManager->Image_Drag) return;
    // The gun stays on its space during a drag; the shared Image_Drag follows the pointer in its
    // place.
    engine::Image* drag = c->bowsManager->Image_Drag.get();
    // True on the first move of a drag only, so the gun is faded and the picture raised to the
    // front once per drag.
    if (!drag->gameObject().activeSelf()) {
        drag->gameObject().SetActive(true);
        if (dragedImage) dragedImage->setColor(engine::Color{1, 1, 1, 0.5f});
        drag->transform().SetAsLastSibling();
    }
    drag->transform().setPosition(engine::Vector3{e.position.x, e.position.y, 0});
}

void Draggable::OnEndDrag(engine::PointerEventData&) {
    if (TutorialGates::Current().DragGate() || isLevelUp) return;
    // Also covers drops that did nothing, so the drag picture and the glow do not remain on
    // screen.
    ResetGlobalState();
    if (dragedImage) dragedImage->setColor(engine::Color{1, 1, 1, 1});
}

void Draggable::SetTwinkleOnCombinable(bool on) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsManager) return;
    // Guns are children of BowsManager and named by id, so an equal name marks a possible partner.
    // The dragged gun itself is skipped.
    for (engine::Transform* t : c->bowsManager->transform().children()) {
        if (&t->gameObject() == &gameObject() || t->gameObject().name() != gameObject().name()) continue;
        if (auto* d = t->gameObject().GetComponent<Draggable>()) d->SetEffect(on);
    }
}

void Draggable::SetEffect(bool on) {
    if (effectImage) effectImage->SetActive(on);
}

void Draggable::ResetGlobalState() {
    // Undoes what a drag switched on: the drag picture, the glow on partners and the enlarged
    // recycle button. It can be called more than once without harm.
    ComposeGameController* c = Controller();
    if (c && c->bowsManager && c->bowsManager->Image_Drag)
        c->bowsManager->Image_Drag->gameObject().SetActive(false);
    SetTwinkleOnCombinable(false);
    bigger.Kill();
    bigger = Recycle(1, 0, {1, 1, 1, RecycleIdleAlpha});
}

// Carries out the decided action and returns it. Nothing comes back as well when the decision
// cannot be applied, such as a move to a space that is taken.
DropAction Draggable::CheckAndExecute(engine::GameObject* target) {
    if (!target) return DropAction::Nothing;
    auto* other = target->GetComponent<Draggable>();
    DropAction a =
        DecideDrop(TutorialGates::Current(), isLevelUp, target->tag(), target->name() == gameObject().name(),
                   target == &gameObject(), ID, other && other->isLevelUp);
    ComposeGameController* c = Controller();
    // Indexed by the action's numeric value, so the order of the names has to follow the enum.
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
            // Marks the target as merging at once, so another gun dropped on it during the
            // animation gets Nothing.
            other->ShowCompose();
            StartCoroutine(MergeRoutine());
            // Takes the dragged gun off the board right away while its routine keeps running. It
            // is then no longer a child of BowsManager, so glow searches pass over it.
            if (c && c->WaitToDesPool) {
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
            // The space is freed in the scene and in the record before the gun goes, because both
            // steps find it through currentOccupiedSpace.
            if (DroppableSpace* s = SpaceOf(currentOccupiedSpace.get())) s->isOccupied = false;
            SetUseSpace(SpaceNumber(), -1);
            // Pays half the table price, so a gun priced at 1000 returns 500. An ID outside the
            // table pays nothing.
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
            // Done while the gun still exists, since the glow is cleared by comparing other guns
            // with its name.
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
    // Runs on the gun that was dropped on. This flag makes it refuse its own drags and reads as
    // busy to others until MergeRoutine replaces it.
    isLevelUp = true;
    ComposeGameController* c = Controller();
    engine::Ref<engine::GameObject> effect;
    if (c && c->ComposeParticle) {
        engine::Vector3 p = transform().position();
        effect = c->CloneParToPlay("合成特效", c->ComposeParticle.get(), 2, {p.x, p.y, p.z + 0.1f});
        // It shows when the two pictures have closed again.
        if (effect && image_Right) effect->SetActive(false);
    }
    // The side pictures part by 100 units in 0.14 s, pause 0.04 s and close in 0.1 s. That makes
    // 0.28 s, just inside the 0.3 s MergeRoutine waits before removing the guns.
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
                        // Both pictures get here; only the right one starts the effect, so it
                        // plays once.
                        if (!right || !effect) return;
                        effect->SetActive(true);
                        for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
                            ps->Play();
                    });
            });
    }
    TutorialGates g = TutorialGates::Current();
    if (g.running) {
        // The first merge moves the tutorial on, to step 3 in variant A and to step 4 otherwise.
        // The report carries the same number.
        SaveDataCom::Instance().SetGuideStep(g.variantA ? 3 : 4);
        tarnix::PlayReports::GuideStep(g.variantA ? 3 : 4, "merge tutorial: guns merged");
    }
}

// Runs on the dragged gun. After the closing animation it removes the partner, has the next gun
// made on the partner's space, and then removes itself.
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

void Draggable::InstantiateNextLevelWith(Draggable& partner) {
    if (ID >= MaxIndex) return;
    engine::GameObject* targetSpace = partner.currentOccupiedSpace.get();
    ComposeGameController* c = Controller();
    // AddMerged takes the old id and adds the one itself, while the record below needs ID + 1
    // spelled out.
    if (c && c->bowsManager && targetSpace) c->bowsManager->AddMerged(ID, &targetSpace->transform());
    // Gun 4 dragged from space 2 to space 7 leaves space 2 at -1 and space 7 at 5. Only the space
    // it left is then marked free, since the new gun stands on the other.
    SetUseSpaces({{SpaceNumber(), -1}, {NameNumber(targetSpace), ID + 1}});
    if (DroppableSpace* s = SpaceOf(currentOccupiedSpace.get())) s->isOccupied = false;
}

void Draggable::ChangeSpace(engine::GameObject* target) {
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    // Own number and gun value are read before the record changes. If the own space has no valid
    // entry, the gun's ID is used instead.
    int own = SpaceNumber();
    int mine = own >= 0 && own < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(own)] : ID;
    SetUseSpaces({{own, -1}, {NameNumber(target), mine}});
    // Frees the old space while currentOccupiedSpace still points to it; after the assignment
    // below that link is lost.
    if (DroppableSpace* d = SpaceOf(currentOccupiedSpace.get())) d->isOccupied = false;
    transform().setPosition(target->transform().position());
    if (DroppableSpace* d = SpaceOf(target)) d->isOccupied = true;
    currentOccupiedSpace = target;
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
}

void Draggable::ExchangeSpaceWith(Draggable& other) {
    engine::GameObject* a = currentOccupiedSpace.get();
    engine::GameObject* b = other.currentOccupiedSpace.get();
    // Both guns need a space. The two spaces stay occupied throughout a swap, so their isOccupied
    // flags are not touched.
    if (!a || !b) return;
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> list = s.SpaceUseList().value_or(std::vector<int32_t>{});
    int na = NameNumber(a), nb = NameNumber(b);
    // Reads from a copy taken before the write, so neither value is overwritten early. If space 1
    // holds 3 and space 4 holds 6, the swap stores 6 on space 1 and 3 on space 4.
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

// SpacesManager

void SpacesManager::Awake() {
    // Registers itself in Awake so that BowsManager finds the spaces when its Start fills the
    // board.
    if (ComposeGameController* c = Controller()) c->spacesManager = this;
    engine::Debug::Log("初始化空间");
    SpaceList.clear();
    for (engine::Transform* t : transform().children()) SpaceList.emplace_back(t);
}

std::vector<engine::Transform*> SpacesManager::GetUnoccupied() const {
    // Returns the free spaces in child order, which AddInit relies on to match them with the
    // record. A child without the component is logged and left out.
    std::vector<engine::Transform*> free;
    for (engine::Transform* t : transform().children()) {
        auto* d = t->gameObject().GetComponent<DroppableSpace>();
        if (!d) {
            engine::Debug::LogError(fmt::format("{0}不包含DroppableSpace组件", t->gameObject().name()));
            continue;
        }
        if (!d->isOccupied) free.push_back(t);
    }
    return free;
}

// BoxScript

void BoxScript::Awake() {
    engine::Ref<BoxScript> self(this);
    if (btn_Box)
        listeners_ += btn_Box->onClick.AddListener([self] {
            if (self) self->Click();
        });
    transform().setLocalScale({1, 0.5f, 1});
}

void BoxScript::GetInfo(int id, engine::GameObject* space, Draggable* gun) {
    // Starts the fall and arranges the opening: a tap or the three-second timer, whichever comes
    // first.
    getid = id;
    gettargetSpace = space;
    draggable = gun;
    PlayDropDownAni();
    // Starts the fall again one frame later, so the landing point is read afresh in case the
    // space's position has changed by then.
    StartCoroutine(waittodown());
    engine::Ref<BoxScript> self(this);
    Invoke(
        [self] {
            if (self) self->OnDropDownComplete();
        },
        3.0f);
}

engine::Vector3 BoxScript::ItemPosition() const {
    // Prefers the space's "Item" child, then the space itself, and without a space the box's
    // present position.
    if (!gettargetSpace) return transform().position();
    engine::Transform* item = gettargetSpace->transform().Find("Item");
    return (item ? item : &gettargetSpace->transform())->position();
}

engine::Transform& BoxScript::Button() {
    return btn_Box ? btn_Box->transform() : transform();
}

void BoxScript::PlayDropDownAni() {
    // Clears the earlier tween before starting over; GetInfo leads here twice and two falls would
    // compete for the same transform.
    engine::Tweens::Kill(this);
    const engine::Vector3 item = ItemPosition();
    transform().setPosition(item);
    // Starts one screen height above the landing point, measured in local units, while the fall
    // itself goes to a world position.
    transform().setLocalPosition(transform().localPosition() +
                                 engine::Vector3{0, static_cast<float>(engine::Screen::height()), 0});
    engine::Ref<BoxScript> self(this);
    engine::Tweens::Move(transform(), item, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([self] {
            if (!self) return;
            self->OutToReset();
            self->SetScale();
            screens::Trace(fmt::format("merge: {} landed on space {}", self->gameObject().name(),
                                       self->gettargetSpace ? self->gettargetSpace->name() : "?"));
        });
}

void BoxScript::SetScale() {
    // Bounces the button and calls itself again on completion. One round lasts 0.1 + 1 + 0.1 +
    // 0.08 = 1.28 seconds, and the chain ends once the box is gone.
    engine::Transform& b = Button();
    engine::Ref<BoxScript> self(this);
    // Each round starts from where the last one ended, so the loop never jumps back to the squashed start.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::ScaleY(b, 1, 0.1f))
        .AppendInterval(1)
        .Append(engine::Tweens::ScaleY(b, 0.8f, 0.1f))
        .Append(engine::Tweens::ScaleY(b, 1, 0.08f))
        .SetTarget(this)
        .OnComplete([self] {
            if (self) self->SetScale();
        });
}

engine::Routine BoxScript::waittodown() {
    co_yield nullptr;
    PlayDropDownAni();
}

void BoxScript::OutToReset() {
    StartCoroutine(resetNextFrame());
}

engine::Routine BoxScript::resetNextFrame() {
    // Waits a frame after landing, then places the box on the space's current position, which may
    // differ from the one the fall aimed at.
    co_yield nullptr;
    transform().setPosition(ItemPosition());
}

void GoldExplodController::Awake() {
    // Stored before Start moves the object to height 0, so mPos keeps the original height.
    if (goldCollison) mPos = goldCollison->transform().position();
}

void GoldExplodController::Start() {
    if (goldCollison) goldCollison->transform().setPosition({mPos.x, 0, mPos.z});
}

void BoxScript::Click() {
    // Logs the first tap only. The opening is the same one the timer uses.
    if (!opened) screens::Trace(fmt::format("merge: {} tapped", gameObject().name()));
    OnDropDownComplete();
}

void BoxScript::OnDropDownComplete() {
    // A tap and the timer can both arrive, but only the first opens the box; a second would repeat
    // the effect and the sound.
    if (opened) return;
    opened = true;
    // The gun was created together with the box, so opening only reveals it.
    if (draggable) {
        draggable->gameObject().SetActive(true);
        if (draggable->pointTrans) draggable->pointTrans->SetActive(true);
    }
    if (ComposeGameController* c = Controller())
        if (c->OpenBoxParticle)
            c->CloneParToPlay("开箱子特效", c->OpenBoxParticle.get(), 2, transform().position());
    Sound(AudioType::Box);
    engine::Destroy(&gameObject());
}

// BowsManager

const char* BowsManager::PackageName(PackageType t) {
    // Maps a package type to its blueprint name under 2DBlueprints, in enum order. Values outside
    // the table give "None".
    static const char* names[] = {"None", "BoxPaperCommon", "BoxPaperStar", "BoxMoodAdd", "BoxFree12Add"};
    int i = static_cast<int>(t);
    return i >= 0 && i < 5 ? names[i] : "None";
}

void BowsManager::Awake() {
    if (ComposeGameController* c = Controller()) c->bowsManager = this;
}

void BowsManager::Start() {
    // Runs after the Awake calls that register the managers, which AddInit needs to find the
    // spaces. The package type travels through the events as a plain int and is cast back here.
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
    // With 6 free spaces a draw of 0.5 gives index 3. A draw of exactly 1 would give 6, so it is
    // held at 5.
    int k = std::min(static_cast<int>(Random01() * static_cast<float>(free.size())),
                     static_cast<int>(free.size()) - 1);
    return free[static_cast<std::size_t>(k)];
}

void BowsManager::AddInit() {
    ComposeGameController* c = Controller();
    std::vector<engine::Transform*> free;
    // Gathered once before the loop, so filling a space does not shift the later ones. Entry i of
    // the record goes to free space i, which holds as long as all spaces are still empty and in
    // record order.
    if (c && c->spacesManager) free = c->spacesManager->GetUnoccupied();
    std::vector<int32_t> list = SaveDataCom::Instance().SpaceUseList().value_or(std::vector<int32_t>{});
    for (std::size_t i = 0; i < list.size() && i < free.size(); ++i)
        if (list[i] != -1) CreatAndInitializeDraggableBow(list[i], free[i]);
    // From here on new guns skip the extra placement a frame later, except those made through
    // CreatBow.
    IsInit = true;
    ComEventCenter::Broadcast(ComEventTypeEnum::StartCompoundGuid);
}

engine::Routine BowsManager::Replace(engine::Ref<engine::Transform> gun,
                                     engine::Ref<engine::Transform> space) {
    // Waits a frame and then copies the space's position again. Either object may have gone by
    // then, so both are tested.
    co_yield nullptr;
    if (gun && space) gun->setPosition(space->position());
}

Draggable* BowsManager::CreatAndInitializeDraggableBow(int id, engine::Transform* space) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsPool || c->bowsPool->allBows.empty() || !space) return nullptr;
    // Holds ids from the record or from events inside the table. The name, label and record entry
    // all use this corrected id.
    id = std::clamp(id, 0, static_cast<int>(c->bowsPool->allBows.size()) - 1);
    // Every level uses the blueprint of the first table row; the id passed to Initialization makes
    // the difference.
    auto* templ = engine::Resources::Load<engine::Blueprint>("2DBlueprints/" + c->bowsPool->allBows[0].icon);
    if (!templ) {
        engine::Debug::LogError("BowsManager: no gun blueprint 2DBlueprints/" + c->bowsPool->allBows[0].icon);
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(templ, &transform());
    // The name is functional: DecideDrop and the glow search treat guns with equal names as
    // mergeable.
    g->setName(std::to_string(id));
    g->transform().setPosition(space->position());
    if (!IsInit) StartCoroutine(Replace(&g->transform(), space));
    auto* d = g->GetComponent<Draggable>();
    if (!d) d = g->AddComponent<Draggable>();
    d->setEnabled(true);
    d->Initialization(id, &space->gameObject());
    if (d->levelText && d->levelText->transform().parent())
        d->levelText->transform().parent()->gameObject().SetActive(true);
    // Marked once the gun stands there, so RandomFreeSpace no longer offers this space.
    if (auto* s = space->gameObject().GetComponent<DroppableSpace>()) s->isOccupied = true;
    return d;
}

Draggable* BowsManager::CreatBow(int id, engine::Transform* space) {
    bool init = IsInit;
    IsInit = false;  // always settles its place after a frame
    Draggable* d = CreatAndInitializeDraggableBow(id, space);
    IsInit = init;
    // Hidden until the box above the gun opens and switches it on again.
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
    // A full board ends the call quietly with no gun placed, so the caller is not told.
    if (!s) return;
    ComposeGameController* c = Controller();
    SaveDataCom& save = SaveDataCom::Instance();
    if (buy && c && c->QuickBuyPool && c->FreeLevelUpPool && !c->QuickBuyPool->quickBuyPools.empty()) {
        int row = std::clamp(save.MaxGunLevel() - 1, 0,
                             static_cast<int>(c->QuickBuyPool->quickBuyPools.size()) - 1);
        const auto& buyRow = c->QuickBuyPool->quickBuyPools[static_cast<std::size_t>(row)];
        int top = buyRow.coinsBuy.empty() ? 0 : buyRow.coinsBuy[0];
        // The distance below the first coin offer for the current gun level selects the upgrade
        // row. With an offer of 10 and a bought gun 8, the distance is 2 and row index 1 is used.
        int d = top - g;
        const auto& ups = c->FreeLevelUpPool->freeLevelUpDatas;
        // An upgrade is offered only for guns one to four levels below that offer, with a matching
        // row, and once MaxGunLevel is above 7.
        if (d <= 4 && d >= 1 && d <= static_cast<int>(ups.size()) && save.MaxGunLevel() > 7) {
            float r = Random01();
            c->LeftId = g;
            const FreeLevelUpData& e = ups[static_cast<std::size_t>(d - 1)];
            // Halving the draw doubles the chance: a draw of 0.3 becomes 0.15 and passes a chance
            // of 0.2. A RightId of 0 means no offer.
            float drawn = c->NeedToDouble ? r * 0.5f : r;
            c->RightId = drawn < e.levelupchance ? std::min(g + e.pluslevel, Draggable::MaxIndex) : 0;
            if (c->RightId != 0) {
                c->occuedSpace = s;
                c->isStoreBuy = false;
                auto* space = s->gameObject().GetComponent<DroppableSpace>();
                // Holds the chosen space while the panel is open, so that nothing else is placed
                // there.
                if (space) space->isOccupied = true;
                auto* panels = screens::PanelManager::Instance();
                panels->PushPanel(screens::ComPanelType::LevelUpPanel, false);
                // Checks that the panel really came out on top. If so, the gun is not placed here
                // and the space stays held.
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
    // Reserved before the box is made, so another delivery does not choose the same space.
    if (auto* d = s->gameObject().GetComponent<DroppableSpace>()) d->isOccupied = true;
    CreatBox(id, s, type);
}

void BowsManager::AddMerged(int c, engine::Transform* space) {
    // The argument is the id of the two merged guns, and the result is one higher.
    int n = c + 1;
    if (n >= maxLevelLimit) {
        engine::Debug::Log("已达上限，不能再合成");
        return;
    }
    SaveDataCom& s = SaveDataCom::Instance();
    // The stored merge count stops at 5.
    s.SetMergeTimes(std::min(s.MergeTimes() + 1, 5));
    GetGunNum(n);
    CreatAndInitializeDraggableBow(n, space);
    // Ids count from 0 and MaxGunLevel from 1, so reaching it means a new gun: at level 8 the
    // known ids are 0 to 7, and making gun 8 raises it to 9, grants the weapon and opens the
    // unlock panel.
    if (n >= s.MaxGunLevel()) {
        s.SetMaxGunLevel(s.MaxGunLevel() + 1);
        merge::OwnGunWeapon(n);
        PopupBowLevelUpWindow(n);
    }
}

void BowsManager::AddBow() {
    if (engine::Transform* s = RandomFreeSpace()) CreatAndInitializeDraggableBow(addedBowID, s);
}

void BowsManager::CreatBox(int id, engine::Transform* space, PackageType type) {
    if (!space) return;
    auto* bp = engine::Resources::Load<engine::Blueprint>(std::string("2DBlueprints/") + PackageName(type));
    // The gun is made and listed in the record before its box falls, so the box is only a cover
    // that reveals it.
    Draggable* gun = CreatBow(id, space);
    if (!bp) {
        engine::Debug::LogError(std::string("BowsManager CreatBox: no box 2DBlueprints/") +
                                PackageName(type));
        return;
    }
    engine::GameObject* box = engine::Instantiate(bp, &transform());
    if (auto* b = box->GetComponent<BoxScript>()) b->GetInfo(id, &space->gameObject(), gun);
}

void BowsManager::GetGunNum(int level) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Adds one to the count of guns made at this level. A level outside the stored list is ignored
    // and the list is not extended.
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

ENGINE_COMPONENT_TYPES(MergeBoard) {
    using namespace CompoundInterface;
    // Registers the board's component types under the names used for lookup. Only the listed
    // fields are exposed by name; state such as ID, money and currentOccupiedSpace is set at run
    // time.
    engine::ComponentTypes::Define<DroppableSpace>("DroppableSpace")
        .Base<engine::Component>()
        .Field("isOccupied", &DroppableSpace::isOccupied);
    engine::ComponentTypes::Define<Droppable>("Droppable").Base<engine::Component>();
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
    engine::ComponentTypes::Define<SpacesManager>("SpacesManager")
        .Base<engine::Component>()
        .Field("maxSpaceCount", &SpacesManager::maxSpaceCount);
    engine::ComponentTypes::Define<BowsManager>("BowsManager")
        .Base<engine::Component>()
        .Field("addedBowID", &BowsManager::addedBowID)
        .Field("Image_Drag", &BowsManager::Image_Drag);
    engine::ComponentTypes::Define<BoxScript>("BoxScript")
        .Base<engine::Component>()
        .Field("btn_Box", &BoxScript::btn_Box);
    engine::ComponentTypes::Define<GoldExplodController>("GoldExplodController")
        .Base<engine::Component>()
        .Field("goldCollison", &GoldExplodController::goldCollison);
    engine::ComponentTypes::Define<GoldPromptAnimation>("GoldPromptAnimation").Base<engine::Component>();
    engine::ComponentTypes::Define<MergeWeapon::ObjectPool>("MergeWeapon.ObjectPool")
        .Base<engine::Component>();
}
