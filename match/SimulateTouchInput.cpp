/*
 * Replays a recorded match by feeding its touches, button presses and drawn trails back through
 * callbacks. RegisterAim supplies the record and the aim callbacks, and StartSimulate sets the
 * zero point of the clock, before which Update does nothing. Each Update then advances three
 * independent cursors, for aim, trail and buttons, against the time elapsed since that start. Aim
 * entries are grouped into rounds by marker entries in one flat list, and once the last round is
 * used up the replay switches to a leaving state that runs its closing work once.
 */
#include "match/SimulateTouchInput.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/SendMessage.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Gradient.h"
#include "engine/rendering/LineRenderer.h"
#include "frame/input/DragProcessor.h"
#include "match/TouchLineCamera.h"

using namespace Zt::Protobuf;

SimulateTouchInput::~SimulateTouchInput() {
    // Only a camera object created by StartSimulate is destroyed; one found in the scene belongs
    // to someone else.
    if (ownsLineCamera_ && lineCamera_) engine::Destroy(&lineCamera_->gameObject());
}

void SimulateTouchInput::StartSimulate(float t) {
    // A repeated call is ignored, so the clock's zero point can't shift during a replay.
    if (inited) return;
    inited = true;
    curTime = t;
    if (auto* existing = engine::GameObject::Find("TouchLineCamera"))
        lineCamera_ = existing->GetComponent<TouchLineCamera>();
    // Also reached when an object of that name exists but lacks the component.
    if (!lineCamera_) {
        lineCamera_ = engine::GameObject::Create("TouchLineCamera")->AddComponent<TouchLineCamera>();
        ownsLineCamera_ = true;
    }
    if (auto* main = engine::Camera::main(); main && MatchHooks::Get().touchTrail)
        line_ = MatchHooks::Get().touchTrail(main->gameObject());
}

void SimulateTouchInput::RegisterAim(std::shared_ptr<ProMatch> pm, std::function<void(ProVec2)> start,
                                     std::function<MoveEndStatus(ProVec2)> end,
                                     std::function<void(ProVec2, ProVec2)> ing) {
    match = std::move(pm);
    InputStart = std::move(start);
    InputEnd = std::move(end);
    InputIng = std::move(ing);
    // Rewinds aim and buttons to the first touch of the first round and the first button press.
    disMode = Dispatch::dis_none;
    _touchIdx = _roundIdx = _btnIndicator = 0;
}

void SimulateTouchInput::Update(float t) {
    if (!inited) return;
    pastTime = t - curTime;
    if (leaving_) {
        // doQuitWork is polled on every Update until it returns true; with none set, leaving
        // completes at once. done_ keeps the closing steps from running twice.
        if (!done_ && (!doQuitWork || doQuitWork())) {
            done_ = true;
            // Nobody waiting (no video aid) is no fault.
            if (auto* global = engine::GameObject::Find("Global"))
                engine::SendMessage(global, "OnGameVideoFinished", {},
                                    engine::SendMessageOptions::DontRequireReceiver);
            // The simulated input is detached before finished runs, so that callback no longer
            // finds it in place.
            Zt::Util::DragProcessor::SimuInput = nullptr;
            if (finished) finished();
        }
        return;
    }
    // If the aim step uses up the last round, the trail and button steps still run this frame; the
    // leaving branch is taken from the next Update.
    simulateAim(pastTime);
    DrawTouchTrackLine(pastTime);
    simulateBtn(pastTime);
}

// Turns a round number into the index of its marker in the flat record, or -1 when there is no
// such round. It scans from the start on each call.
int SimulateTouchInput::roundPos(int round) const {
    if (!match || !match->rec) return -1;
    int seen = 0;
    for (size_t i = 0; i < match->rec->size(); ++i) {
        const auto& r = (*match->rec)[i];
        if (r && r->Op == Operator::OP_Round && std::dynamic_pointer_cast<ProRoundBegin>(r)) {
            if (seen == round) return static_cast<int>(i);
            ++seen;
        }
    }
    return -1;
}

int SimulateTouchInput::MaxRound() const {
    if (!match || !match->rec) return 0;
    int n = 0;
    for (const auto& r : *match->rec)
        if (r && r->Op == Operator::OP_Round && std::dynamic_pointer_cast<ProRoundBegin>(r)) ++n;
    return n;
}

const ProRoundBegin* SimulateTouchInput::curRound() const {
    int pos = roundPos(_roundIdx);
    return pos < 0 ? nullptr : dynamic_cast<const ProRoundBegin*>((*match->rec)[pos].get());
}

int SimulateTouchInput::MaxTouch() const {
    int pos = roundPos(_roundIdx);
    if (pos < 0) return 0;
    int next = roundPos(_roundIdx + 1);
    int end = next < 0 ? static_cast<int>(match->rec->size()) : next;
    // Counts the entries between two markers, touches or not. With markers at 0 and 4 that is 4 -
    // 0 - 1 = 3, at indices 1 to 3; the last round runs to the end of the record.
    return end - pos - 1;
}

const ProTouch* SimulateTouchInput::curTouch() const {
    int pos = roundPos(_roundIdx);
    if (pos < 0 || _touchIdx >= MaxTouch()) return nullptr;
    // The cast gives null for an entry that isn't a touch, which simulateAim takes as a sign to
    // step over it.
    return dynamic_cast<const ProTouch*>((*match->rec)[pos + 1 + _touchIdx].get());
}

SimulateTouchInput::ProVec2 SimulateTouchInput::curWind() const {
    auto* r = curRound();
    return r ? r->w : ProVec2{};
}

bool SimulateTouchInput::hasJumpAttend() const {
    if (!match || !match->brec) return false;
    for (const auto& b : *match->brec)
        if (b && b->b == ProBtnEnum::BTN_JUMPATTEND) return true;
    return false;
}

void SimulateTouchInput::JumpNextTouch() {
    disMode = Dispatch::dis_none;
    _curTouch = nullptr;
    // MaxTouch has to be asked before _roundIdx moves on, as it measures the current round. An
    // empty round is passed in one step, since 1 >= 0.
    if (++_touchIdx >= MaxTouch()) {
        _touchIdx = 0;
        if (++_roundIdx >= MaxRound()) leaving_ = true;
    }
}

// Carries one touch through none, begin, move and end, at most one stage per frame. While
// _roundEndAnim is false the aim stands still, though trails and buttons go on.
void SimulateTouchInput::simulateAim(float t) {
    if (!_roundEndAnim) return;
    if (disMode == Dispatch::dis_none) {
        const ProTouch* touch = curTouch();
        if (!touch) {
            // An entry of the round that is no touch, or a round without touches: step over it rather than
            // wait for ever.
            if (roundPos(_roundIdx) >= 0) JumpNextTouch();
            return;
        }
        if (t < touch->begin.t) return;
        disMode = Dispatch::dis_begin;
        _curTouch = touch;
        touchmoveIdx = 0;
        curInterval = 0;
        // A touch with ti set is skipped whole: neither InputStart, InputIng nor InputEnd is
        // called for it.
        if (touch->begin.ti) {
            JumpNextTouch();
            return;
        }
        if (InputStart) InputStart(touch->begin.pos);
        return;
    }
    const ProTouch* touch = _curTouch;
    if (!touch) return;
    if (disMode == Dispatch::dis_begin || disMode == Dispatch::dis_move) {
        disMode = Dispatch::dis_move;
        // Keeps the modulo below from dividing by zero. With an interval of 3, old runs 0, 1, 2,
        // 0, so a pair is sent on the first frame, the fourth and so on.
        int inv = touch->move.frameInv > 0 ? touch->move.frameInv : 1;
        int old = curInterval;
        curInterval = (curInterval + 1) % inv;
        const auto& v1 = touch->move.v1;
        const auto& v2 = touch->move.v2;
        // One index reads both lists, so the shorter one sets the limit.
        size_t pairs = v1 && v2 ? std::min(v1->size(), v2->size()) : 0;
        // A touch without moves goes straight to its end stage, as there is no pair to index.
        if (pairs == 0) {
            disMode = Dispatch::dis_end;
        } else if (old % inv == 0) {
            if (InputIng) InputIng((*v1)[touchmoveIdx], (*v2)[touchmoveIdx]);
            if (static_cast<size_t>(++touchmoveIdx) >= pairs) disMode = Dispatch::dis_end;
        }
        return;
    }
    if (disMode == Dispatch::dis_end && t > touch->end.t) {
        disMode = Dispatch::dis_none;
        // On Loosing the aim is halted and the drawn trail cleared, yet the step to the next touch
        // below still happens, so the replay resumes there once _roundEndAnim is true again.
        if (InputEnd && InputEnd(touch->end.pos) == MoveEndStatus::Loosing) {
            _roundEndAnim = false;
            if (line_.clearPoint) line_.clearPoint();
            if (lineCamera_) lineCamera_->ClearLine();
        }
        JumpNextTouch();
    }
}

void SimulateTouchInput::simulateBtn(float t) {
    if (!match || !match->brec || _btnIndicator >= static_cast<int>(match->brec->size())) return;
    const auto& b = (*match->brec)[_btnIndicator];
    if (!b || t < b->t) return;
    // A cancel drops the current touch without calling InputEnd, and does so before the button's
    // own callback runs.
    if (b->b == ProBtnEnum::BTN_CANCEL) JumpNextTouch();
    if (auto it = BtnClickDic.find(b->b); it != BtnClickDic.end() && it->second) it->second();
    // One press is handled per frame, so two presses with the same time fall on successive frames.
    ++_btnIndicator;
}

void SimulateTouchInput::DrawTouchTrackLine(float t) {
    if (!match || !match->trec || privot >= static_cast<int>(match->trec->size())) return;
    const auto& track = (*match->trec)[privot];
    if (!track) {
        ++privot;
        return;
    }
    // -1 means the track is still waiting for its start time. After that one point is added per
    // frame, whatever the frame rate.
    if (frameInditor == -1) {
        if (t < track->t) return;
        frameInditor = 0;
    }
    size_t n = track->m ? track->m->size() : 0;
    if (static_cast<size_t>(frameInditor) < n) {
        const ProVec2& p = (*track->m)[frameInditor];
        if (line_.addPoint) line_.addPoint({p.x, p.y, 0});
        if (lineCamera_) lineCamera_->addPoint(p);
        ++frameInditor;
    }
    // Tested after the point is added, so the last point and the move to the next track share a
    // frame; an empty track is passed as soon as it starts.
    if (static_cast<size_t>(frameInditor) >= n) {
        ++privot;
        frameInditor = -1;
    }
}
