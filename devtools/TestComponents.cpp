/*
 * Holds small components that each try out one engine feature, such as drawn lines, delayed
 * destruction, easing, rotation, animation, physics and toggles. They keep their state in their
 * own fields, set up in Start or Awake where needed, and act from per-frame methods or from calls
 * by other code. Delayed work goes through Invoke. The block at the end registers four of them by
 * name with engine::ComponentTypes.
 */
#include "devtools/TestComponents.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/compress/UnZipClass.h"
#include "frame/render/ShadowProjector.h"
#include "services/DeviceInfo.h"

using engine::Vector3;

void GLDrawLines::Awake() {
    lineMat_ = std::make_shared<engine::Material>(engine::Shader::Register(ShaderName));
    ready_ = true;
}

// newPos is a screen position; its z is replaced by the near clip distance, so the world point
// lies on the camera's near plane. Points within 0.01 of the origin are ignored, as are calls
// before Awake or without a main camera. Both lists grow together, one in world and one in screen
// coordinates.
void GLDrawLines::addPoint(Vector3 newPos) {
    if (!ready_ || newPos.magnitude() <= 0.01f) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    points_.push_back(camera->ScreenToWorldPoint({newPos.x, newPos.y, camera->nearClipPlane()}));
    gizmosPoints.push_back(newPos);
}

// The lists are emptied whole after three seconds, including points added during the wait.
void GLDrawLines::clearPoint() {
    Invoke([this] { delayClean(); }, 3.0f);
}

void GLDrawLines::delayClean() {
    points_.clear();
    gizmosPoints.clear();
}

std::vector<std::pair<Vector3, Vector3>> GLDrawLines::DrawConnectingLines(
    const std::vector<Vector3>* points) {
    std::vector<std::pair<Vector3, Vector3>> segments;
    if (!points || points->size() < 2) return segments;
    for (std::size_t i = 0; i + 1 < points->size(); ++i)
        segments.emplace_back((*points)[i], (*points)[i + 1]);
    return segments;
}

namespace Zt::Test {

void PluginDestoryObject::restoreTrans() {
    transform().setPosition({0, 0, 0});
}

void DestoryTestManager::Start() {
    if (!pObj) return;
    // Both delays start here. With callDelay below destroyDelay, Call still finds the object; with
    // a longer one it runs after the object is gone.
    engine::Destroy(&pObj->gameObject(), destroyDelay);
    // The call goes through the reference: once the object is gone, dereferencing it is refused.
    Invoke([this] { Call(); }, callDelay);
}

void DestoryTestManager::Call() {
    pObj->restoreTrans();
}

}  // namespace Zt::Test

float Test::SnapTarget(float v) {
    if (v <= 0.125f) return 0;
    if (v <= 0.375f) return 0.25f;
    if (v <= 0.625f) return 0.5f;
    if (v <= 0.875f) return 0.75f;
    return 1;
}

void Test::OnPointerUp() {
    mTargetValue = SnapTarget(value);
    // SmoothDamp keeps its speed in mMoveSpeed between frames. A release starts from rest, while
    // OnButtonClick carries on at the current speed.
    mMoveSpeed = 0;
    mNeedMove = true;
}

// index counts from 1: 3 reads targets[2], which is 0.5. Another index logs an error and keeps the
// old target, so the move started below goes there.
void Test::OnButtonClick(int index) {
    static const float targets[] = {0, 0.25f, 0.5f, 0.75f, 1};
    if (index >= 1 && index <= 5)
        mTargetValue = targets[index - 1];
    else
        engine::Debug::LogError("!!!!!");
    mNeedMove = true;
}

void Test::Update() {
    if (!mNeedMove) return;
    // SmoothDamp closes in ever more slowly, so within 0.01 the value jumps to the target and the
    // movement ends.
    if (std::fabs(value - mTargetValue) < 0.01f) {
        value = mTargetValue;
        mNeedMove = false;
        return;
    }
    value =
        engine::Mathf::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::deltaTime());
}

void TestDrawGizmos::Awake() {
    engine::Destroy(this);
}

void EaseAimTest::Start() {
    for (float d : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        // Maps the eased fraction onto the range 0.5 to 2. The cubic curve gives 0.5 at d = 0.5,
        // hence 0.5 + 1.5 * 0.5 = 1.25.
        float v = 0.5f + (2.0f - 0.5f) * engine::EaseValue(engine::Ease::InOutCubic, d);
        engine::Debug::Log(fmt::format("distance ={}={}", d, v));
    }
}

void QuaternionTest::Reset() {
    transform().setRotation(engine::Quaternion::identity());
}
void QuaternionTest::RotateToQ1() {
    transform().setRotation(q1);
}
// Starts from the current rotation, so repeated calls add up, while RotateToQ1 sets the same
// rotation each time.
void QuaternionTest::RotateByQ1() {
    transform().setRotation(transform().rotation() * q1);
}
float QuaternionTest::QuaternionDot() {
    float dot = engine::Quaternion::Dot(transform().rotation(), q1);
    engine::Debug::Log(fmt::format("dot = {}", dot));
    return dot;
}

void FollowingTest::Start() {
    if (m_target) m_localTargetPosition = transform().InverseTransformPoint(m_target->position());
}

// Start stored where the target sat in this object's local space. Mapping that point back to world
// space shows where the target would be if nothing had moved between them, and the difference is
// the step to take: with this object at rest, a target going from (0, 0, 5) to (1, 0, 5) moves it
// by (1, 0, 0).
void FollowingTest::LateUpdate() {
    if (!m_target) return;
    Vector3 offset = m_target->position() - transform().TransformPoint(m_localTargetPosition);
    transform().setPosition(transform().position() + offset);
}

void JumpTest::Next() {
    cur = "Empty";
    engine::SceneManager::LoadSceneAsync("Empty");
}

void JumpTest::Pre() {
    cur = "Basic";
    engine::SceneManager::LoadSceneAsync("Basic");
}

void UnzipTest::Start() {
    std::string zip =
        zipPath.empty()
            ? (std::filesystem::path(DeviceInfo::PersistRootPath()) / "ReadWritePath.zip").string()
            : zipPath;
    try {
        // If UnZip throws, the assignment does not happen and unpacked keeps its earlier value.
        unpacked = Zt::Util::UnZipClass::UnZip(zip, targetFolder, "StreamingAssets");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UnzipTest: ") + e.what());
    }
}

namespace {
// Besides collecting the names, it sets each state to loop. A missing Animation gives an empty
// list, which the play methods test for before they take an index modulo its size.
std::vector<std::string> LoopingClipNames(engine::Animation* a) {
    std::vector<std::string> names;
    if (!a) return names;
    for (auto* s : a->states()) {
        s->setWrapMode(engine::WrapMode::Loop);
        names.push_back(s->name());
    }
    return names;
}
}  // namespace

void AnimationTest::Start() {
    anim = GetComponent<engine::Animation>();
    anim_names = LoopingClipNames(anim.get());
    bowanim_names = LoopingClipNames(bow_anim.get());
}

void AnimationTest::PlayAnimation() {
    if (!anim || anim_names.empty()) return;
    anim->Play(anim_names[mIndex]);
    mIndex = (mIndex + 1) % anim_names.size();
}

void AnimationTest::BowAnimation() {
    if (!bow_anim || bowanim_names.empty()) return;
    bow_anim->Play(bowanim_names[mBowIndex]);
    mBowIndex = (mBowIndex + 1) % bowanim_names.size();
}

// Steps with an index of its own, apart from PlayAnimation and BowAnimation. With 3 own clips and
// 2 for the bow, index 2 plays own clip 2 and bow clip 0.
void AnimationTest::PlayAll() {
    if (!anim || anim_names.empty()) return;
    anim->Play(anim_names[mAllIndex]);
    // The bow's list may be shorter than the own one: its index wraps on its own length.
    if (bow_anim && !bowanim_names.empty()) bow_anim->Play(bowanim_names[mAllIndex % bowanim_names.size()]);
    mAllIndex = (mAllIndex + 1) % anim_names.size();
}

void testGirl::Update() {
    animDeltatime += engine::Time::deltaTime();
    // The two shots below come one and two steps after this point, so both have started before the
    // next round is due: with step 1, they come after 1 and 2 seconds, and the next round after
    // more than 3.
    if (animDeltatime <= 3 * step) return;
    animDeltatime = 0;
    engine::Ref<testGirl> self(this);
    Invoke(
        [self] {
            if (self && self->mainAnim) self->mainAnim->Play("leftFire", 1);
        },
        step);
    Invoke(
        [self] {
            if (self && self->mainAnim) self->mainAnim->Play("rightFire", 2);
        },
        2 * step);
}

void PluginTest::Start() {
    auto* bp = engine::Resources::Load<engine::Blueprint>(ProjectorPath);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    if (!go) return;
    projector = engine::Ref<engine::GameObject>(go);
    if (auto* shadow = go->GetComponentInChildren<ShadowProjector>(true)) shadow->m_target = cue;
}

void ForceTest::Start() {
    ori_pos = transform().position();
    ori_rotate = transform().rotation();
    mRigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    // Gravity stays off until OnCollisionEnter turns it on, so the body does not fall before it
    // has hit something; Reset returns to this state.
    if (mRigid) mRigid->setUseGravity(false);
}

void ForceTest::OnCollisionEnter(const engine::Collision&) {
    if (mRigid) mRigid->setUseGravity(true);
}

void ForceTest::Force() {
    if (mRigid) mRigid->AddForce({0, 0, force}, fm);
}

void ForceTest::Reset() {
    transform().setPosition(ori_pos);
    transform().setRotation(ori_rotate);
    if (mRigid) mRigid->setUseGravity(false);
}

std::string StatuimProfilerTest::Label(const engine::Toggle& toggle) {
    auto* text = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : std::string();
}

engine::Toggle* StatuimProfilerTest::Clone(const std::string& label) {
    engine::GameObject* copy = engine::Instantiate(&goToggle->gameObject(), goToggle->transform().parent());
    copy->SetActive(true);
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) text->setText(label);
    auto* toggle = copy->GetComponent<engine::Toggle>();
    toggles.emplace_back(toggle);
    return toggle;
}

void StatuimProfilerTest::Start() {
    // Static batching has no effect without a renderer to draw; the toggles are what the scene is for.
    if (!goToggle) return;
    goToggle->gameObject().SetActive(false);
    engine::Ref<StatuimProfilerTest> me(this);
    engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr;
    for (const std::string& slot : texs) {
        engine::Toggle* t = Clone(slot);
        // The callback holds a Ref and tests it, since a toggle can fire after this component is
        // gone.
        if (t)
            listeners_ += t->onValueChanged.AddListener([me, slot](bool on) {
                if (me) me->onTextureTest(slot, on);
            });
        texsMap[slot] = engine::Ref<engine::Texture>(ground ? ground->GetTexture(slot) : nullptr);
    }
    Clone(Separator);
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        const std::string name = root->GetChild(i)->gameObject().name();
        engine::Toggle* t = Clone(name);
        if (t)
            listeners_ += t->onValueChanged.AddListener([me, name](bool on) {
                if (me) me->onToggleValueChanged(name, on);
            });
    }
}

void StatuimProfilerTest::onToggleValueChanged(const std::string& label, bool on) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->gameObject().name() == label) root->GetChild(i)->gameObject().SetActive(on);
}

// Works on the shared material, so other renderers that use it change too. Switching on restores
// the texture saved by Start; switching off, or a label with no saved entry, sets null.
void StatuimProfilerTest::onTextureTest(const std::string& label, bool on) {
    engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr;
    if (!ground) return;
    auto it = texsMap.find(label);
    ground->SetTexture(label, on && it != texsMap.end() ? it->second.get() : nullptr);
}

void StatuimProfilerTest::onDeleteBtnClick() {
    if (engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr)
        ground->SetTexture("_MainTex", nullptr);
}

// Field takes the name as a string apart from the member pointer, so renaming a C++ member does
// not alter the registered name.
ENGINE_COMPONENT_TYPES(DevTestBehaviours) {
    engine::ComponentTypes::Define<TestDrawGizmos>("TestDrawGizmos").Base<engine::Component>();
    engine::ComponentTypes::Define<EaseAimTest>("EaseAimTest").Base<engine::Component>();
    engine::ComponentTypes::Define<QuaternionTest>("QuaternionTest")
        .Base<engine::Component>()
        .Field("q1", &QuaternionTest::q1)
        .Field("q2", &QuaternionTest::q2);
    engine::ComponentTypes::Define<testGirl>("testGirl")
        .Base<engine::Component>()
        .Field("mainAnim", &testGirl::mainAnim)
        .Field("leftAnim", &testGirl::leftAnim)
        .Field("rightAnim", &testGirl::rightAnim)
        .Field("step", &testGirl::step);
}
