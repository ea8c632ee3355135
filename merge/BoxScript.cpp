/*
 * Drops a box onto a board place and opens it, uncovering the gun that BowsManager has already put
 * there. GetInfo has to follow creation: it stores the target, starts the fall and sets a 3 second
 * timer. After landing the box pulses until a tap or the timer reaches OnDropDownComplete, which
 * shows the gun and destroys the box.
 */
#include "merge/BoxScript.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"
#include "merge/MergeUi.h"
#include "screens/Panels.h"

using merge::ui::Controller;
using merge::ui::Sound;

namespace CompoundInterface {

void BoxScript::Awake() {
    engine::Ref<BoxScript> self(this);
    if (btn_Box)
        listeners_ += btn_Box->onClick.AddListener([self] {
            if (self) self->Click();
        });
    transform().setLocalScale({1, 0.5f, 1});
}

// The fields are set first because the drop reads its target from gettargetSpace. The drop starts
// at once and again a frame later through waittodown, which reads the place's position afresh.
void BoxScript::GetInfo(int id, engine::GameObject* space, Draggable* gun) {
    getid = id;
    gettargetSpace = space;
    draggable = gun;
    PlayDropDownAni();
    StartCoroutine(waittodown());
    engine::Ref<BoxScript> self(this);
    Invoke(
        [self] {
            if (self) self->OnDropDownComplete();
        },
        3.0f);
}

// Prefers the place's child named Item, then the place itself; without a place the box's own
// position is used.
engine::Vector3 BoxScript::ItemPosition() const {
    if (!gettargetSpace) return transform().position();
    engine::Transform* item = gettargetSpace->transform().Find("Item");
    return (item ? item : &gettargetSpace->transform())->position();
}

engine::Transform& BoxScript::Button() {
    return btn_Box ? btn_Box->transform() : transform();
}

void BoxScript::PlayDropDownAni() {
    // Stops tweens that have this box as their target, so a second start does not compete with the
    // first.
    engine::Tweens::Kill(this);
    const engine::Vector3 item = ItemPosition();
    transform().setPosition(item);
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

// One round takes 0.1 + 1 + 0.1 + 0.08 = 1.28 seconds, then OnComplete starts the next.
void BoxScript::SetScale() {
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

// Snaps to the place one frame after landing, in case it moved during the 0.2 second fall.
engine::Routine BoxScript::resetNextFrame() {
    co_yield nullptr;
    transform().setPosition(ItemPosition());
}

void BoxScript::Click() {
    if (!opened) screens::Trace(fmt::format("merge: {} tapped", gameObject().name()));
    OnDropDownComplete();
}

void BoxScript::OnDropDownComplete() {
    // A tap and the timer can both arrive; only the first opens the box, so the sound and particle
    // are started once.
    if (opened) return;
    opened = true;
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

}  // namespace CompoundInterface

ENGINE_COMPONENT_TYPES(BoxScript) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<BoxScript>("BoxScript")
        .Base<engine::Component>()
        .Field("btn_Box", &BoxScript::btn_Box);
}
