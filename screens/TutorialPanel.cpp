/*
 * Leads a new player through up to three hints, with at most one of them visible at a time. Start
 * picks the first hint from the test variant and the saved guide step; hints 1 and 2 then each
 * start a routine that waits for the guide step to advance and moves on to the next. Variant A
 * goes through hints 1, 2 and 3, while variant B begins with 3 at guide step 1 and otherwise uses
 * 1 and then 2. The saved guide step is only read here; other code has to advance it. Hint 2 also
 * runs a looping finger animation.
 */
#include "screens/TutorialPanel.h"

#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "merge/ComposeGameController.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "services/ContrastTest.h"

namespace screens {

namespace {
int GuideStep() {
    return SaveDataCom::Instance().GuideStep();
}
// The waiting routines ask feature 23 first.
bool WaitsAsB() {
    return tarnix::ContrastTest::UseGuide_2();
}
const char* kPath = "UIBlueprintMerge/TutorialPanel";
const char* kFingerClip = "MTutorialPanelFigerAni";
}  // namespace

// The order matters: the first test that is on decides, so guide 1 wins over 2, and 2 over 3.
// Guides 1 and 3 both lead to variant A.
TutorialVariant TutorialPanel::StartVariant() {
    if (tarnix::ContrastTest::UseGuide_1()) return TutorialVariant::A;
    if (tarnix::ContrastTest::UseGuide_2()) return TutorialVariant::B;
    if (tarnix::ContrastTest::UseGuide_3()) return TutorialVariant::A;
    return TutorialVariant::None;
}

// At guide step 2, variant A gets hint 2 and variant B gets hint 1. At step 5, A falls through to
// hint 3 and B to hint 2. Without a variant the result is 0, which shows nothing.
int TutorialPanel::StartHint(TutorialVariant v, int guideStep) {
    if (v == TutorialVariant::A) return guideStep == 1 ? 1 : guideStep == 2 ? 2 : 3;
    if (v == TutorialVariant::B) return guideStep == 1 ? 3 : guideStep == 2 ? 1 : 2;
    return 0;
}

void TutorialPanel::Start() {
    // Hides all three hints first, so the panel is empty if no hint is chosen below.
    Only(nullptr);
    switch (StartHint(StartVariant(), GuideStep())) {
        case 1:
            Step1();
            break;
        case 2:
            Step2();
            break;
        case 3:
            Step3();
            break;
        default:
            break;
    }
}

// Passing null hides every hint, and so does passing a hint object that is not set.
void TutorialPanel::Only(engine::GameObject* shown) {
    for (auto* g : {Step1Obj.get(), Step2Obj.get(), Step3Obj.get()})
        if (g) g->SetActive(g == shown);
}

int TutorialPanel::shownHint() const {
    if (Step1Obj && Step1Obj->activeSelf()) return 1;
    if (Step2Obj && Step2Obj->activeSelf()) return 2;
    if (Step3Obj && Step3Obj->activeSelf()) return 3;
    return 0;
}

// Ends the slide that FIngerMove2 runs on this transform.
void TutorialPanel::StopMove() {
    if (Finger2) engine::Tweens::Kill(&Finger2->transform());
}

void TutorialPanel::Step1() {
    Only(Step1Obj.get());
    Trace(std::string(kPath) + ": buy hint");
    StartCoroutine(StepToGoOn2());
}

// Waits until hint 1 has been followed, then shows hint 2. Variant A expects guide step 2, variant
// B expects 3, because B shows this hint one step later.
engine::Routine TutorialPanel::StepToGoOn2() {
    if (WaitsAsB()) {
        // In variant B the hint is followed up only when the guide is exactly at step 2; otherwise
        // the routine ends and hint 1 stays as it is.
        if (GuideStep() != 2) co_return;
        auto merged = [] { return GuideStep() == 3; };
        co_yield engine::WaitUntil{merged};
    } else {
        // The saved step is read afresh on each check and compared for equality, so the wait ends
        // only while the step is exactly 2.
        auto bought = [] { return GuideStep() == 2; };
        co_yield engine::WaitUntil{bought};
    }
    if (Step1Obj) Step1Obj->SetActive(false);
    StopMove();
    Step2();
}

// The finger loop starts only after its hint has been made visible.
void TutorialPanel::Step2() {
    Only(Step2Obj.get());
    Trace(std::string(kPath) + ": merge hint");
    FIngerMove2();
    StartCoroutine(StepToGoOn3());
}

// Waits until hint 2 has been followed. In variant B that is guide step 4 and finishes the
// tutorial; in the other case it is step 3 and leads on to hint 3.
engine::Routine TutorialPanel::StepToGoOn3() {
    if (WaitsAsB()) {
        auto merged = [] { return GuideStep() == 4; };
        co_yield engine::WaitUntil{merged};
        if (Step2Obj) Step2Obj->SetActive(false);
        StopMove();
        // The tutorial is over; the panel stays with no hint.
        SaveDataCom::Instance().SetHaveComputeEnterGame(true);
        Trace(std::string(kPath) + ": done");
        co_return;
    }
    auto merged = [] { return GuideStep() == 3; };
    co_yield engine::WaitUntil{merged};
    // Only guides 1 and 3 have a third hint after this one.
    if (tarnix::ContrastTest::UseGuide_1() || tarnix::ContrastTest::UseGuide_3()) {
        if (Step2Obj) Step2Obj->SetActive(false);
        StopMove();
        Step3();
    }
}

// Starts no waiting routine, so the hint stays until some other call changes it.
void TutorialPanel::Step3() {
    Only(Step3Obj.get());
    Trace(std::string(kPath) + ": start hint");
}

engine::Routine TutorialPanel::End() {
    auto third = [] {
        // The controller is fetched on every check and may not exist yet; until it does, the wait
        // simply goes on.
        ComposeGameController* c = ComposeGameController::Instance_noneCreate();
        return c && c->NowStep == 3;
    };
    co_yield engine::WaitUntil{third};
    if (Step2Obj) Step2Obj->SetActive(false);
    StopMove();
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    Trace(std::string(kPath) + ": done");
    PanelManager::Instance()->PopPanel();
}

void TutorialPanel::FIngerMove2() {
    if (!Finger2) return;
    engine::Transform& f = Finger2->transform();
    engine::Ref<engine::Transform> finger(&f);
    engine::Ref<engine::Animation> clip(Finger2->GetComponent<engine::Animation>());
    std::vector<engine::Ref<engine::Image>> images;
    // The true includes inactive children, so images that are hidden now are faded and restored as
    // well.
    for (auto* i : Finger2->GetComponentsInChildren<engine::Image>(true)) images.emplace_back(i);
    // Two loops on one finger would fight over its position, so the earlier one is stopped first.
    StopCoroutine(fingerLoop_);
    // Each round: the finger's clip plays through first, the finger slides 150 to the right in a second and
    // fades out, rests a second, then comes back opaque to its place and the round starts again.
    fingerLoop_ =
        StartCoroutine([](engine::Ref<engine::Transform> t, engine::Ref<engine::Animation> anim,
                          std::vector<engine::Ref<engine::Image>> imgs, float from) -> engine::Routine {
            // The routine gets its data as parameters, which are stored with the coroutine;
            // captures would be lost with the temporary lambda. The starting x is taken once, so
            // rounds do not drift. With a clip of 2 s a round takes 4 s: 2 for the clip, 1 for the
            // slide and 1 for the rest.
            while (t) {
                for (auto& i : imgs)
                    if (i) i->setColor({1, 1, 1, 1});
                // Only x is reset; y and z keep their current values.
                engine::Vector3 p = t->localPosition();
                p.x = from;
                t->setLocalPosition(p);
                float lead = 0;
                if (anim) {
                    anim->Play(kFingerClip);
                    if (engine::AnimationClip* c = anim->GetClip(kFingerClip)) lead = c->length();
                }
                if (lead > 0) co_yield engine::WaitForSeconds{lead};
                // The finger may have been destroyed during the clip's wait, and the next line
                // dereferences it.
                if (!t) co_return;
                // A finger that starts at x -40 ends at 110.
                engine::Tweens::LocalMoveX(*t, from + 150, 1.0f).SetEase(engine::Ease::Linear);
                co_yield engine::WaitForSeconds{1.0f};
                for (auto& i : imgs)
                    if (engine::Image* img = i.get())
                        engine::Tweens::ColorTo(
                            img, [img] { return img->color(); }, [img](engine::Color c) { img->setColor(c); },
                            {1, 1, 1, 0}, 0.1f);
                co_yield engine::WaitForSeconds{1.0f};
            }
        }(finger, clip, std::move(images), f.localPosition().x));
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(TutorialPanel) {
    using screens::TutorialPanel;
    engine::ComponentTypes::Define<TutorialPanel>("TutorialPanel")
        .Base<screens::PanelBase>()
        .Field("Step1Obj", &TutorialPanel::Step1Obj)
        .Field("Step2Obj", &TutorialPanel::Step2Obj)
        .Field("Step3Obj", &TutorialPanel::Step3Obj)
        .Field("Finger1", &TutorialPanel::Finger1)
        .Field("Finger2", &TutorialPanel::Finger2)
        .Field("Finger3", &TutorialPanel::Finger3);
}
