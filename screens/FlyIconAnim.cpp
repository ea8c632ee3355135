/*
 * Flies a burst of icon clones from around a start point to a scattered spot and on to an end
 * point. Play creates the clones and sets isInit; Update first fades them in together, then sets
 * IsUpdate and moves each one through its two legs at its own pace. When all have arrived,
 * Complete runs and OnReset hides the clones and clears the state.
 */
#include "screens/FlyIconAnim.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "game/GameRandom.h"

namespace screens {

void FlyIconAnim::Play() {
    DataList.clear();
    // Count is a float and a fraction adds an icon: 2.5 makes three, because 2.5 > 2 holds at k =
    // 3 and 2.5 > 3 fails at k = 4. Zero or less makes none.
    for (int k = 1; Count > static_cast<float>(k - 1); ++k) {
        if (!ImgClone) break;
        engine::GameObject* g = engine::Instantiate(ImgClone.get(), &transform(), false);
        FlyIconData d;
        d.data = g;
        d.mImage = g->GetComponent<engine::Image>();
        if (posEnd) d.endPos = posEnd->position();
        if (d.mImage) d.mImage->setColor({0, 0, 0, 0});
        // Despite their names these act as durations, since Update divides dt by them: with a
        // ratio of 1, a value of 0.5 finishes the leg in half a second.
        d.speedDown = GameRandom::Get().Range(0.1f, 1.0f);
        d.speedUp = GameRandom::Get().Range(1.0f, 2.0f);
        engine::Vector3 start = posStart ? posStart->position() : engine::Vector3{};
        d.startPos = start + engine::Vector3{GameRandom::Get().Range(-1.2f, 1.2f) * offsetX,
                                             GameRandom::Get().Range(-0.5f, 0.8f) * offsetY, 0};
        float a = static_cast<float>(GameRandom::Get().Range(-1, 1));
        float b = static_cast<float>(GameRandom::Get().Range(-1, 1));
        d.downPos = d.startPos + engine::Vector3{downPosX * a, downPosY * b, 0};
        g->transform().setPosition(d.startPos);
        g->SetActive(true);
        DataList.push_back(d);
    }
    isInit = true;
}

bool FlyIconAnim::AllArrived() const {
    for (const FlyIconData& d : DataList)
        if (!d.flyUpComplete) return false;
    return true;
}

void FlyIconAnim::Update() {
    float dt = engine::Time::deltaTime();
    if (isInit) {
        // The fade takes 1 / alphaSpeed seconds, so a speed of 2 gives half a second. curTime may
        // pass 1, hence the clamp.
        curTime += dt * alphaSpeed;
        float t = engine::Mathf::Clamp01(curTime);
        for (FlyIconData& d : DataList)
            if (d.mImage) d.mImage->setColor({t, t, t, t});
        if (curTime >= 1) {
            isInit = false;
            // An empty burst stops here without calling Complete; otherwise AllArrived would be
            // true for the empty list.
            if (!DataList.empty()) IsUpdate = true;
        }
    }
    if (!IsUpdate) return;
    for (FlyIconData& d : DataList) {
        if (!d.data) continue;
        engine::Transform& t = d.data->transform();
        if (!d.flyDownComplete) {
            d.flyTime += dt / (d.speedDown * speedDownRatio);
            t.setPosition(engine::Vector3::Lerp(d.startPos, d.downPos, d.flyTime));
            if (d.flyTime > 1) {
                // The same timer drives both legs, so it has to start the second one from 0.
                d.flyTime = 0;
                d.flyDownComplete = true;
            }
        } else if (!d.flyUpComplete) {
            d.flyTime += dt / (d.speedUp * speedUpRatio);
            t.setPosition(engine::Vector3::Lerp(d.downPos, d.endPos, d.flyTime));
            if (d.flyTime > 1) {
                d.flyTime = 0;
                d.flyUpComplete = true;
                // Makes the icon vanish on arrival while slower ones are still flying.
                t.setLocalScale({0, 0, 0});
            }
        }
    }
    // The burst is over once every icon, the last one too, has reached the counter.
    if (!AllArrived()) return;
    IsUpdate = false;
    // Runs a copy, so the callback may change Complete while it executes. OnReset follows and
    // clears the state, so a new burst has to be started after the callback, not inside it.
    if (auto done = Complete) done();
    OnReset();
}

void FlyIconAnim::OnReset() {
    isInit = IsUpdate = isArrived = false;
    for (FlyIconData& d : DataList)
        if (d.data) d.data->SetActive(false);
    curTime = 0;
    ItemCall = nullptr;
    Complete = nullptr;
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(FlyIconAnim) {
    using namespace screens;
    engine::ComponentTypes::Define<FlyIconAnim>("FlyIconAnim")
        .Base<engine::Component>()
        .Field("Count", &FlyIconAnim::Count)
        .Field("ImgClone", &FlyIconAnim::ImgClone)
        .Field("posStart", &FlyIconAnim::posStart)
        .Field("posEnd", &FlyIconAnim::posEnd);
}
