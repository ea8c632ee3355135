/*
 * Runs a swarm that puts a buff on the remaining enemies once a second for kSwarmSeconds. InitData
 * stores the attack data, starts the sound, the repeating call and the effect, and schedules Stop.
 * Destroying the component early cancels that scheduled call and stops the sound and the
 * repetition.
 */
#include "battle/HornetController.h"

#include "battle/BaseBuff.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/SoundController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

bool SoundOn() {
    return SoundController::IsSoundOn();
}

}  // namespace

void HornetController::InitData(TargetObject* emitter, TargetManager* targetMgr, int buffId, int round,
                                int playerAttack) {
    mEmitter = emitter;
    mTargetMgr = targetMgr;
    mRound = round;
    mBuffID = buffId;
    mPlayerAttack = playerAttack;
    if (beeFlying && SoundOn()) beeFlying->Play();
    // The first buff comes after 1 second, then one each second. The handle is kept so that Stop
    // can end the repetition.
    repeat_ = InvokeRepeating([this] { AddBuff(); }, 1, 1);
    morlen::Utils::PlayEffect(engine::Resources::Load<engine::Blueprint>(effectAttack),
                              engine::Vector3{0, 8, 30}, kSwarmSeconds);
    engine::Ref<HornetController> self(this);
    cor = tarnix::Game::DelayedCall(
        [self] {
            if (self) self->Stop();
        },
        kSwarmSeconds);
}

void HornetController::AddBuff() {
    if (!mTargetMgr) return;
    // The live round wins over the one from InitData, so a swarm that outlasts a wave goes on to
    // the next wave's enemies.
    const int wave = mTargetMgr->sources.curRound ? mTargetMgr->sources.curRound() : mRound;
    BuffAttachManager::Instance().AttachBuff(mBuffID, mTargetMgr->GetRemainEnemyList(wave), mEmitter,
                                             mPlayerAttack);
}

void HornetController::Stop() {
    if (beeFlying) beeFlying->Stop();
    if (repeat_) StopCoroutine(repeat_);
}

void HornetController::OnDestroy() {
    // Cancelled first, so the delayed Stop can't come after the component is gone.
    tarnix::Game::CancelCall(cor);
    Stop();
}

ENGINE_COMPONENT_TYPES(HornetController) {
    using engine::ComponentTypes;
    ComponentTypes::Define<HornetController>("HornetController")
        .Base<engine::Component>()
        .Field("effectAttack", &HornetController::effectAttack)
        .Field("beeFlying", &HornetController::beeFlying);
}
