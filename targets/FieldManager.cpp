/*
 * Runs the ambience of a field: environment sound, attendance animation, effect particles and
 * wind. LoadBG picks an attendance clip and, for game type 0, loads the particles; PlayAttend
 * plays that clip, and its timer or one of the two jump calls ends it. AttendAnimOk is the state
 * they share: it turns false when LoadBG picks a clip and true when the attendance ends, after
 * which the jump calls do nothing. LoadBG therefore has to come before PlayAttend.
 */
#include "targets/FieldManager.h"

#include <algorithm>

#include "config/CommonDefines.h"
#include "config/loader/ResLoaderMgr.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "frame/core/Core.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "services/DetectHardware.h"
#include "targets/BaseField.h"
#include "targets/StaticObjectManager.h"

namespace {
constexpr int kNoCacheResources = 5;

// The result has at least one entry, which LoadBG's random pick relies on: "" gives one empty
// piece, "a#b" gives "a" and "b", and "a#" gives "a" and "".
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        // For the last piece at is npos; npos - start is at least as long as what is left, so
        // substr takes the rest.
        out.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// Absence can be written in three ways: unset, empty, or the exact lower-case word "none".
bool Empty(const std::optional<std::string>& s) {
    return !s || s->empty() || *s == "none";
}
}  // namespace

void FieldManager::Awake() {
    BindField(StaticObjectManager::goField.get());
}

void FieldManager::BindField(engine::GameObject* field) {
    mField = field ? field->GetComponent<BaseField>() : nullptr;
}

void FieldManager::LoadBG(const Zt::Protobuf::ProFieldShapeDataCfg& shape, int gameType) {
    if (!Empty(shape.EnvSoundName))
        if (auto* sound = Zt::Sound::SoundManager::Instance()) sound->Play(*shape.EnvSoundName, 2, false, 1);
    if (engine::GameObject* am = engine::GameObject::FindWithTag("amsound")) {
        m_attend = am->GetComponent<engine::Animation>();
        if (Empty(shape.AttendAnim)) {
            // With no animation to wait for, the attendance counts as finished at once.
            AttendAnimOk = true;
        } else {
            AttendAnimOk = false;
            auto names = Split(*shape.AttendAnim, '#');
            const int count = static_cast<int>(names.size());
            int i = GameRandom::Get().Range(0, count);
            // The clamp keeps the index valid whether or not Range can return its upper bound:
            // with 3 names, 3 becomes 2.
            attendAnimName = names[std::clamp(i, 0, count - 1)];
            auto* clip = Zt::Loader::ResLoaderMgr::Instance()->Load<engine::AnimationClip>(
                "Blueprints/Environment/" + attendAnimName, "", kNoCacheResources);
            // The clip is added under its own name while PlayAttend asks for attendAnimName, so
            // the asset and the config entry should carry the same name.
            if (clip && m_attend) m_attend->AddClip(clip, clip->name());
        }
    }
    if (gameType == 0) {
        const DetectHardware* probe = ZtCore::Core::hardware.get();
        // Without a hardware probe the lowest class, 0, is used.
        loadEnvParticleSystem(probe ? static_cast<int>(probe->performance()) : 0, shape);
    }
}

void FieldManager::loadEnvParticleSystem(int deviceClass, const Zt::Protobuf::ProFieldShapeDataCfg& shape) {
    if (Empty(shape.EnvParticleName)) return;
    static const char* const kClasses[] = {"lowend", "middleend", "highend"};
    // Classes outside the table fall to its nearest end: -1 gives "lowend" and 5 gives "highend".
    const char* tier = kClasses[std::clamp(deviceClass, 0, 2)];
    engine::GameObject* parentGo = engine::GameObject::FindWithTag("FxTemporaire");
    engine::Ref<engine::Transform> parent = parentGo ? &parentGo->transform() : nullptr;
    // A load may finish after this manager or the parent is gone, so the callback holds handles
    // and tests them before use.
    engine::Ref<FieldManager> self = this;
    // "snow|leaf" on class 2 loads "Blueprints/Effect/snowhighend" and
    // "Blueprints/Effect/leafhighend".
    for (const auto& name : Split(*shape.EnvParticleName, '|')) {
        Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
            "Blueprints/Effect/" + name + tier, "", kNoCacheResources, nullptr,
            [self, parent](engine::Object* obj, const std::string&, const std::string&) {
                auto* bp = dynamic_cast<engine::Blueprint*>(obj);
                if (!bp || !self) return;
                engine::GameObject* fx = engine::Instantiate(bp);
                if (parent) fx->transform().SetParent(parent.get(), false);
                self->m_EnvParticles.push_back(fx);
            });
    }
}

void FieldManager::PlayAttend(std::function<void(int)> done) {
    // Nothing was picked, so done is called right here, before PlayAttend returns.
    if (attendAnimName.empty()) {
        AttendAnimOk = true;
        if (done) done(AttendAnimBit);
        return;
    }
    finishedTime = HostAnimUtility::SafePlay(m_attend.get(), attendAnimName);
    // The handle is kept so that a jump can cancel the timer; otherwise this done would still run
    // after the jump's own. Here done runs before AttendAnimOk turns true, while the jumps set the
    // flag first.
    attendEnd_ = Invoke(
        [this, done] {
            if (done) done(AttendAnimBit);
            AttendAnimOk = true;
        },
        finishedTime);
}

void FieldManager::OnJumpAttend(std::function<void(int)> done) {
    // Finds the object by its tag instead of through m_attend, so it also works when no Animation
    // was found. Unlike JumpAttend it does not stop the animation.
    if (AttendAnimOk) return;
    if (engine::GameObject* am = engine::GameObject::FindWithTag("amsound")) {
        am->transform().setLocalPosition({0, 5, 0});
        am->transform().setLocalRotation(engine::Quaternion::identity());
    }
    if (attendEnd_) StopCoroutine(attendEnd_);
    AttendAnimOk = true;
    if (done) done(AttendAnimBit);
}

void FieldManager::JumpAttend(std::function<void(int)> done) {
    if (AttendAnimOk || !m_attend) return;
    // Stopped before the pose is set, so that the clip can't move the object away from it again.
    HostAnimUtility::SafeStop(m_attend.get());
    m_attend->transform().setLocalPosition({0, 5, 0});
    m_attend->transform().setLocalRotation(engine::Quaternion::identity());
    if (attendEnd_) StopCoroutine(attendEnd_);
    AttendAnimOk = true;
    if (done) done(AttendAnimBit);
}

void FieldManager::windTakeEffect(engine::Vector3 wind) {
    shownWind = wind;
    engine::GameObject* field = StaticObjectManager::goField.get();
    if (field)
        if (engine::Transform* sky = HostUtils::FindChild(&field->transform(), "sky"))
            if (auto* animator = sky->gameObject().GetComponent<engine::Animator>()) {
                // The squared strength sets the speed within narrow limits: wind of length 1 gives
                // 0.001, length 2 gives 0.004 and is cut to 0.002, and still air gives 0.0001, so
                // the clouds never quite stop.
                animator->setSpeed(std::clamp(wind.sqrMagnitude() * 0.001f, 0.0001f, 0.002f));
                // A wind with x exactly 0 takes the counterwise clip.
                animator->Play(wind.x > 0 ? "windcloud" : "windcloudcounterwise");
            }
    if (mField) mField->windTakeEffect(wind);
}
