/*
 * Shows the crown result and credits its coins. Open hands the result to OnCrownEnter, which fills
 * the texts, pays the base coins and picks heart or energy icons by the level's weapon. A chain of
 * delayed calls then plays the enter clip, lets OnDouble apply a lottery reward and ends in
 * Finish, which sets up the way back. Animation events start the light, the effect and the sounds
 * independently of that chain. The delayed steps are kept in tweens_ so that OnDestroy can stop
 * them.
 */
#include "match/CrownSettlementPanel.h"

#include <cmath>
#include <memory>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "detail/CrownSettleHelpers.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"
#include "match/Crown.h"
#include "match/LotteryBuff.h"
#include "match/Settlement.h"
#include "match/ShootView.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

using crown::detail::LevelRecord;
using crown::detail::PlayClip;
using crown::detail::Shown;

// --- the crown result

CrownSettlementPanel::CrownSettlementPanel() {
    // Animation events find their handler by these strings, so renaming a method must not change
    // the string beside it.
    AddEventHandler("PlayLightCirculAni", [this] { PlayLightCirculAni(); });
    AddEventHandler("PlayFX", [this] { PlayFX(); });
    AddEventHandler("OnSettle", [this] { OnSettle(); });
    AddEventHandler("PlaySound", [this](const engine::AnimationEvent& e) { PlaySound(e.intParameter); });
}

CrownSettlementPanel* CrownSettlementPanel::Open(ShootView* v, const Zt::Data::PlayerShootParam& p,
                                                 const Zt::Protobuf::ProChallengeData& challenge,
                                                 std::function<void()> callBack) {
    // The callback is not moved here because OnCrownEnter still needs it below.
    auto* panel = settlement::Open<CrownSettlementPanel>(Path, callBack);
    if (!panel) return nullptr;
    panel->view = v;
    panel->OnCrownEnter(p, challenge, std::move(callBack));
    return panel;
}

int CrownSettlementPanel::SettleCoin(const tarnix::data::Level& level, Zt::Data::ShootPhase phase) {
    return CrownCoins(level, phase);
}

int CrownSettlementPanel::SettleCoin(const Zt::Data::PlayerShootParam& p) {
    auto level = LevelRecord(settlement::PlayedLevel());
    // A level without a record pays 0 instead of failing.
    return level ? SettleCoin(*level, p.phase) : 0;
}

void CrownSettlementPanel::OnCrownEnter(const Zt::Data::PlayerShootParam& p,
                                        const Zt::Protobuf::ProChallengeData& challenge,
                                        std::function<void()> callBack) {
    param = p;
    challengeId_ = challenge.ID;
    if (!mAni) mAni = GetComponent<engine::Animation>();
    // The button is wired before any animation starts, so a press can run the callback at any
    // point of the sequence.
    if (mButton)
        listeners_ += mButton->onClick.AddListener([callBack] {
            if (callBack) callBack();
        });
    if (score) score->setText(std::to_string(param.score));
    dollar = SettleCoin(param);
    // The base amount is credited before the animations, so a panel closed early has already paid
    // it.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar);
    if (coins) coins->setText(std::to_string(dollar));
    if (textScore) textScore->setText("SCORE");
    // The icons go by the challenge ID, and an ID of 0 falls back to the played level. The coins
    // above are always priced by the played level.
    auto level = LevelRecord(challengeId_ ? challengeId_ : settlement::PlayedLevel());
    const bool shotgun = level && level->fittedweapon() == tarnix::data::Shotgun;
    if (shotgun) {
        Shown(go_energy.get(), true);
        Shown(go_energy_Bg.get(), true);
        const int power = level->crownpower();
        for (engine::GameObject* g : {go_energy.get(), go_energy_Bg.get()}) {
            if (!g) continue;
            auto& t = g->transform();
            // With a crown power of 3, children 0, 1 and 2 stay visible. Icons and background go
            // through the same loop, so their cell counts agree.
            for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i < power);
        }
    } else {
        Shown(go_heart.get(), true);
        Shown(go_heart_Bg.get(), true);
    }
    screens::Trace(Path + ": score " + std::to_string(param.score) + ", crown coins " +
                   std::to_string(dollar));
    engine::Ref<CrownSettlementPanel> me(this);
    // Each step schedules the next one only when it runs, because the waiting times come from the
    // clip and from OnDouble. With a 2 second clip and no reward, the clip starts at 1.5 seconds,
    // and OnDouble follows at 4.5 with Finish right behind it. Each step tests me first, since the
    // panel may be gone by then.
    tweens_.push_back(engine::Tweens::DelayedCall(1.5f, [me, callBack] {
        if (!me) return;
        const float clip = PlayClip(me->mAni.get(), "CrownEnterAni");
        me->tweens_.push_back(engine::Tweens::DelayedCall(clip + 1.0f, [me, callBack] {
            if (!me) return;
            const float d = me->OnDouble();
            me->tweens_.push_back(engine::Tweens::DelayedCall(d, [me, callBack] {
                if (me) me->Finish(callBack);
            }));
        }));
    }));
}

float CrownSettlementPanel::OnDouble() {
    auto reward = LotteryBuff::Take(challengeId_);
    // Without a reward the returned delay is 0, so Finish follows with no extra wait.
    if (!reward) return 0;
    factor = LotteryBuff::Factor(*reward);
    const float length = settlement::ShowDoubleTips(
        doubleTips.get(), settlement::BuffSprite(factor, screens::UIManager::isOpenBackPack));
    // OnCrownEnter has already credited the base, so only the surplus is added: 200 coins at
    // factor 2 add another 200.
    screens::UIManager::setTempCoins(screens::UIManager::TempCoins() + dollar * (factor - 1));
    screens::Trace(Path + ": lottery x" + std::to_string(factor));
    engine::Ref<engine::Text> t = coins;
    const int from = dollar, to = dollar * factor;
    // The amount starts counting up after a third of the tips' length and takes half a second:
    // with tips of 1.5 seconds it runs from 0.5 to 1.0.
    tweens_.push_back(engine::Tweens::DelayedCall(length / 3, [this, t, from, to] {
        tweens_.push_back(
            engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), 0.5f, [t](float v) {
                // Rounding to the nearest integer keeps fractions out of the text and makes the
                // last step show the exact total.
                if (t) t->setText(std::to_string(static_cast<int>(std::nearbyint(v))));
            }));
    }));
    return length;
}

void CrownSettlementPanel::Finish(std::function<void()> callBack) {
    // The handle is kept so that OnDestroy can cancel the pending call if the panel goes first.
    buttonBack_ = SettleWithInterstitial(mButton, std::move(callBack));
}

void CrownSettlementPanel::PlayLightCirculAni() {
    if (!lightCircul) return;
    // A loop count of -1 repeats the five second turn without end, so it runs until OnDestroy
    // kills it.
    tweens_.push_back(engine::Tweens::LocalRotateAxis(lightCircul->transform(), engine::Axis::Z, -360, 5.0f,
                                                      engine::RotateMode::FastBeyond360)
                          .SetLoops(-1));
    screens::Trace(Path + ": the light turns");
}

void CrownSettlementPanel::PlayFX() {
    if (!fx) return;
    // fx serves as a template: each event adds a new copy under the panel. The copy is switched on
    // explicitly, so the template itself may be inactive.
    engine::GameObject* g = engine::Instantiate(fx.get(), &transform());
    if (!g) return;
    g->SetActive(true);
    if (auto* particles = g->GetComponent<engine::ParticleSystem>()) particles->Play();
    screens::Trace(Path + ": celebration effect");
}

void CrownSettlementPanel::PlaySound(int sound) {
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false);
}

void CrownSettlementPanel::OnSettle() {
    screens::Trace(Path + ": settled");
}

void CrownSettlementPanel::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
    // The call behind buttonBack_ is held by tarnix::Game and not by tweens_, so it needs a cancel
    // of its own.
    tarnix::Game::CancelCall(buttonBack_);
}

ENGINE_COMPONENT_TYPES(CrownSettlementPanel) {
    using engine::ComponentTypes;
    ComponentTypes::Define<CrownSettlementPanel>("CrownSettlementPanel")
        .Base<engine::Component>()
        .Field("mAni", &CrownSettlementPanel::mAni)
        .Field("go_heart", &CrownSettlementPanel::go_heart)
        .Field("go_energy", &CrownSettlementPanel::go_energy)
        .Field("go_energy_Bg", &CrownSettlementPanel::go_energy_Bg)
        .Field("go_heart_Bg", &CrownSettlementPanel::go_heart_Bg)
        .Field("score", &CrownSettlementPanel::score)
        .Field("coins", &CrownSettlementPanel::coins)
        .Field("textScore", &CrownSettlementPanel::textScore)
        .Field("lightCircul", &CrownSettlementPanel::lightCircul)
        .Field("fx", &CrownSettlementPanel::fx)
        .Field("doubleTips", &CrownSettlementPanel::doubleTips)
        .Field("mButton", &CrownSettlementPanel::mButton);
}
