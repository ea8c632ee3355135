/*
 * Draws the path of a touch as a line in the world, with a camera of its own to turn screen points
 * into world points. addPoint begins a new line when NeedNewLine is set and then appends to it.
 * ClearLine just sets that flag after a second, so the old line stays visible until the next
 * addPoint replaces it.
 */
#include "match/TouchLineCamera.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/SendMessage.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Gradient.h"
#include "engine/rendering/LineRenderer.h"
#include "frame/input/DragProcessor.h"

using namespace Zt::Protobuf;

void TouchLineCamera::Awake() {
    auto* camera = gameObject().AddComponent<engine::Camera>();
    camera->setClearFlags(engine::CameraClearFlags::Depth);
    camera->setDepth(1);
    transform().setEulerAngles({90, 0, 0});
}

void TouchLineCamera::OnDestroy() {
    // The line is created without this object as its parent, so it has to be destroyed by hand.
    if (line_) engine::Destroy(line_.get());
}

engine::LineRenderer* TouchLineCamera::line() const {
    return line_ ? line_->GetComponent<engine::LineRenderer>() : nullptr;
}

void TouchLineCamera::addPoint(ProVec2 p) {
    if (NeedNewLine) {
        if (line_) engine::Destroy(line_.get());
        engine::GameObject* go = engine::GameObject::Create("TouchLine");
        auto* lr = go->AddComponent<engine::LineRenderer>();
        engine::Gradient g;
        g.SetKeys({{engine::Color::blue(), 0}, {engine::Color::red(), 1}}, {{1, 0}, {1, 1}});
        lr->setColorGradient(g);
        lr->setStartWidth(0.1f);
        lr->setEndWidth(0.05f);
        lr->setPositionCount(0);
        line_ = go;
        i = 0;
        NeedNewLine = false;
    }
    // A point at exactly (0, 0) is not drawn, though it can already have started the new line
    // above.
    if (p.x == 0 && p.y == 0) return;
    auto* lr = line();
    auto* camera = GetComponent<engine::Camera>();
    if (!lr || !camera) return;
    // The slot must exist before it is set: with i = 2 the count becomes 3 and slot 2 is filled.
    lr->setPositionCount(i + 1);
    lr->SetPosition(i, camera->ScreenToWorldPoint({p.x, p.y, kDistance}));
    ++i;
}

void TouchLineCamera::ClearLine() {
    Invoke([this] { NeedNewLine = true; }, 1.0f);
}

ENGINE_COMPONENT_TYPES(TouchLineCamera) {
    engine::ComponentTypes::Define<TouchLineCamera>("TouchLineCamera").Base<engine::Component>();
}
