/*
 * Keeps the HUD of one wave: the "left/total" label, and for each counted target a marker and a
 * sliding sign, found through dicTargetSign by target. OnWaveInit clears the wave before, builds
 * the items and starts their delays. Deaths, pauses, speed changes and the end of the match then
 * reach the items through that map. The items answer by lowering residueTargetCount and calling
 * ShowCount.
 */
#include "match/TargetStateContrlUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "detail/TargetHudHelpers.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/sound/SoundManager.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using target_hud::detail::Shown;

namespace {

constexpr int SE_GO = 165;

// If the blueprint does not load, a bare object with the given name takes its place. OnWaveInit
// therefore adds the components it can't find.
engine::GameObject* Make(const char* path, const char* name, engine::Transform* parent) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(path);
    return bp ? engine::Instantiate(bp, parent) : engine::GameObject::Create(name, parent);
}

// A missing animation or clip has length 0, so whatever waits for it follows without a wait.
float ClipLength(engine::Animation* ani, const std::string& clip) {
    auto* state = ani ? ani->GetState(clip) : nullptr;
    return state ? state->length() : 0;
}

}  // namespace

void TargetStateContrlUI::Awake() {
    // Items get this camera in OnWaveInit, and without one their Update places no marker.
    if (!uiCamera)
        if (auto* go = engine::GameObject::Find("UICamera")) uiCamera = go->GetComponent<engine::Camera>();
}

void TargetStateContrlUI::OnDestroy() {
    tapLoop_.Kill();
    dicTargetSign.clear();
}

std::string TargetStateContrlUI::text() const {
    return fmt::format("{}/{}", residueTargetCount, currRoundTargetCount);
}

void TargetStateContrlUI::ShowCount() {
    if (targetCount) targetCount->setText(text());
    engine::Debug::Log(fmt::format("match: targets left {} of {}", residueTargetCount, currRoundTargetCount));
}

namespace {
// The round's targets that count: its real targets, less the obstacles the round does not wait for.
std::vector<TargetObject*> Counted(TargetManager& targets, int round) {
    std::vector<TargetObject*> out;
    for (auto* t : targets.foundRealTarget(round)) {
        auto* ctrl = t->targetCtrl();
        // A target without a controller counts. One with a controller counts just for the types
        // None and KPMonster.
        if (!ctrl || ctrl->TcType == ObstacleType::None || ctrl->TcType == ObstacleType::KPMonster)
            out.push_back(t);
    }
    return out;
}
}  // namespace

void TargetStateContrlUI::SetTargetCount(TargetManager& targets, int round) {
    Init(static_cast<int>(Counted(targets, round).size()));
}

void TargetStateContrlUI::Init(int count) {
    // Both numbers start equal: Init(5) shows "5/5", and after one target is gone the label reads
    // "4/5".
    currRoundTargetCount = residueTargetCount = count;
    ShowCount();
}

void TargetStateContrlUI::OnReset(int count) {
    for (auto& [target, item] : dicTargetSign) {
        if (!item) continue;
        // The sign hangs under the slider or this transform, not under its marker, so destroying
        // the marker would leave it behind.
        if (item->signSlider) engine::Destroy(item->signSlider.get());
        engine::Destroy(&item->gameObject());
    }
    // The keys are targets of the wave before; left in, later loops would still call them.
    dicTargetSign.clear();
    Init(count);
}

void TargetStateContrlUI::OnWaveInit(TargetManager& targets, int round) {
    const auto real = Counted(targets, round);
    // The reset comes before the loop, since it empties the map that the loop fills. Its count
    // comes from the same list, so label and items agree.
    OnReset(static_cast<int>(real.size()));
    int number = 0;
    for (auto* t : real) {
        auto* markerGo = Make(TargetItemUI::Path, "EnterArrow", &transform());
        auto* item = markerGo->GetComponent<TargetItemUI>();
        if (!item) item = markerGo->AddComponent<TargetItemUI>();
        item->targetUI = engine::Ref<TargetStateContrlUI>(this);
        item->uiCamera = uiCamera;
        Shown(item->mImage.get(), false);
        if (!item->sequenceTxt) item->sequenceTxt = markerGo->GetComponentInChildren<engine::Text>(true);
        if (item->sequenceTxt) {
            // Numbers run from 1 in the order of the counted list.
            item->sequenceTxt->setText(std::to_string(++number));
            Shown(item->sequenceTxt.get(), false);
        }
        auto* sign = Make(SignPath, "targetSign", slider ? &slider->transform() : &transform());
        // Hidden until the delay in OnPlayAni has run out.
        sign->SetActive(false);
        if (startPos) sign->transform().setLocalPosition(startPos->localPosition());
        item->signSlider = engine::Ref<engine::GameObject>(sign);
        dicTargetSign[t] = engine::Ref<TargetItemUI>(item);
    }
    const float endX = endPos ? endPos->anchoredPosition().x : 0;
    for (auto& [t, item] : dicTargetSign) {
        if (!item) continue;
        // Marker and slide get the same delay, so both begin when the target itself is due.
        const float d = t->m_targetData.CtrlAniStartDelay;
        item->OnTargetActive(d, t);
        item->OnPlayAni(d, endX, t);
    }
}

void TargetStateContrlUI::OnReady() {
    if (goAni) goAni->Play("GoAni");
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(SE_GO, false);
}

void TargetStateContrlUI::ShowOrHideTapTips(bool isShow) {
    // A queued loop clip is dropped first; otherwise it could start after the tips were hidden or
    // shown anew.
    tapLoop_.Kill();
    if (!tapTips) return;
    tapTips->SetActive(isShow);
    if (!isShow || !tapAni) return;
    tapAni->Play("TouchTipsEnterAni");
    engine::Ref<engine::Animation> ani = tapAni;
    // The enter clip plays once, and the loop clip takes over after its length. The callback holds
    // the animation and not this object, and tests it before use.
    tapLoop_ = engine::Tweens::DelayedCall(ClipLength(tapAni.get(), "TouchTipsEnterAni"), [ani] {
        if (ani) ani->Play("TouchTipsAni");
    });
}

void TargetStateContrlUI::OnTargetDie(TargetObject* target) {
    // A target without an item, such as an obstacle that isn't counted, is passed over.
    auto it = dicTargetSign.find(target);
    if (it != dicTargetSign.end() && it->second) it->second->OnTargetDestroy();
}

void TargetStateContrlUI::OnPauseOrStart(bool isPause) {
    for (auto& [t, item] : dicTargetSign) {
        if (item) item->OnPause(isPause);
        // The target's own delay stops with its HUD delay, so the two stay in step after a resume.
        if (t) t->PauseDelayTarget(isPause);
    }
}

// Call this after the targets have their new speed, since MotionSeconds reads it afresh. Signs
// still waiting need nothing here: they work out their time when their delay ends.
void TargetStateContrlUI::OnChangeTargetSpeed() {
    if (!startPos || !endPos) return;
    const float e = endPos->localPosition().x, b = startPos->localPosition().x;
    // Equal ends would make the division below one by zero.
    if (e == b) return;
    for (auto& [t, item] : dicTargetSign) {
        if (!item || !item->isPlaying || !item->signSlider) continue;
        const float s = item->signSlider->transform().localPosition().x;
        // The share of the way left times the full time at the new speed. From b = 0 to e = 400
        // with the sign at 100 and a full time of 4 seconds, 300 / 400 * 4 = 3 seconds remain.
        const float remaining = (e - s) / (e - b) * item->MotionSeconds();
        if (remaining != 0) item->SetSignSliderSpeed(endPos->anchoredPosition().x, remaining);
    }
}

void TargetStateContrlUI::OnGameOver() {
    // The match is over: the markers leave and the signs stop where they are.
    for (auto& [t, item] : dicTargetSign)
        if (item) item->Stop();
}

ENGINE_COMPONENT_TYPES(TargetStateContrlUI) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetStateContrlUI>("TargetStateContrlUI")
        .Base<engine::Component>()
        .Field("slider", &TargetStateContrlUI::slider)
        .Field("startPos", &TargetStateContrlUI::startPos)
        .Field("endPos", &TargetStateContrlUI::endPos)
        .Field("targetCount", &TargetStateContrlUI::targetCount)
        .Field("tapTips", &TargetStateContrlUI::tapTips)
        .Field("goAni", &TargetStateContrlUI::goAni)
        .Field("tapAni", &TargetStateContrlUI::tapAni);
}
