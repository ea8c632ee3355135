// Small components of the developer scenes: the touch trail, the destruction test and the test behaviours.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"

// The replay's touch trail: screen positions kept as world points on the main camera's near plane.
class GLDrawLines : public engine::Component {
  public:
    static constexpr const char* ShaderName = "Lines/Colored_Blended";
    static constexpr engine::Color LineColor = engine::Color::red();
    void Awake() override;
    // The material the segments are drawn with (pass 0), made at creation.
    engine::Material* lineMat() const { return lineMat_.get(); }
    void addPoint(engine::Vector3 newPos);
    // Empties the lists 3 seconds later.
    void clearPoint();
    void delayClean();
    // The segments drawn in red for a list of points; none for fewer than two.
    static std::vector<std::pair<engine::Vector3, engine::Vector3>> DrawConnectingLines(
        const std::vector<engine::Vector3>* points);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> OnDrawGizmos() const {
        return DrawConnectingLines(&gizmosPoints);
    }

    const std::vector<engine::Vector3>& points() const { return points_; }
    const std::vector<engine::Vector3>& gizmos() const { return gizmosPoints; }

  private:
    bool ready_ = false;
    std::shared_ptr<engine::Material> lineMat_;
    std::vector<engine::Vector3> points_;
    std::vector<engine::Vector3> gizmosPoints;
};

namespace Zt::Test {

class PluginDestoryObject : public engine::Component {
  public:
    void Start() override { started_ = true; }
    // Moves its object to the origin.
    void restoreTrans();

  private:
    bool started_ = false;
};

// Destroys the tested object after `destroyDelay` seconds and calls it after `callDelay`: a call that reaches
// a destroyed object is refused and reported, never carried out.
class DestoryTestManager : public engine::Component {
  public:
    engine::Ref<PluginDestoryObject> pObj;
    float destroyDelay = 3.0f;
    float callDelay = 5.0f;
    void Start() override;
    void Call();
};

}  // namespace Zt::Test

// A snapping scrollbar value: on release it moves to the nearest of 0, 0.25, 0.5, 0.75, 1.
class Test : public engine::Component {
  public:
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float MOVE_SPEED = 1.0f;
    float value = 0;  // the scrollbar's value
    void OnPointerDown() { mNeedMove = false; }
    void OnPointerUp();
    void OnButtonClick(int index);
    void Update() override;
    static float SnapTarget(float v);
    bool moving() const { return mNeedMove; }
    float target() const { return mTargetValue; }

  private:
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
};

// Removes itself from its object when created.
class TestDrawGizmos : public engine::Component {
  public:
    void Awake() override;
};

// Logs the cubic ease-in-out from 0.5 to 2 at five distances.
class EaseAimTest : public engine::Component {
  public:
    void Start() override;
};

class QuaternionTest : public engine::Component {
  public:
    engine::Quaternion q1 = engine::Quaternion::Euler(90, 0, 0);
    engine::Quaternion q2 = engine::Quaternion::Euler(0, 90, 0);
    // The four GUI buttons.
    void Reset();
    void RotateToQ1();
    void RotateByQ1();
    float QuaternionDot();
};

// Keeps its target at the local offset the target had when this component was created.
class FollowingTest : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_target;
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Vector3 m_localTargetPosition{};
};

// Two GUI buttons that switch between the scenes "Empty" and "Basic".
class JumpTest : public engine::Component {
  public:
    std::string cur;
    void Next();  // "next"
    void Pre();   // "pre"
};

// Unpacks the persistent root's "ReadWritePath.zip" into `targetFolder` without its leading
// "StreamingAssets".
class UnzipTest : public engine::Component {
  public:
    std::string targetFolder;
    std::string zipPath;  // the persistent root's "ReadWritePath.zip" when empty
    bool unpacked = false;
    void Start() override;
};

// Lists shader names and renderers in the editor; no behaviour.
class Find_Missing_Shader : public engine::Component {
  public:
    std::vector<std::string> Shader_Names;
    std::vector<engine::Ref<engine::Component>> Miss_Mats;
};

namespace engine {
class Animation;
class Animator;
}  // namespace engine

// Plays the clips of its own and of a bow's legacy animation in turn, every clip set to loop.
class AnimationTest : public engine::Component {
  public:
    engine::Ref<engine::Animation> bow_anim;
    void Start() override;
    // The three GUI buttons: "Play Animation", "Bow Animation", "Play All".
    void PlayAnimation();
    void BowAnimation();
    void PlayAll();
    const std::vector<std::string>& animNames() const { return anim_names; }

  private:
    engine::Ref<engine::Animation> anim;
    std::vector<std::string> anim_names, bowanim_names;
    std::size_t mIndex = 0, mBowIndex = 0, mAllIndex = 0;
};

// Every 0.3 s: "leftFire" on layer 1 after 0.1 s, "rightFire" on layer 2 after 0.2 s.
class testGirl : public engine::Component {
  public:
    engine::Ref<engine::Animator> mainAnim, leftAnim, rightAnim;
    float step = 0.1f;
    void Update() override;

  private:
    float animDeltatime = 0;
};

namespace engine {
class MeshRenderer;
class Texture;
class Toggle;
}  // namespace engine

// Puts the hard shadow projector into the scene and has it follow `cue`.
class PluginTest : public engine::Component {
  public:
    static inline const std::string ProjectorPath = "Unpack/HardShadowProjector";
    engine::Ref<engine::Transform> cue;
    engine::Ref<engine::GameObject> projector;
    void Start() override;
};

// Pushes its rigid body along z on the "Force" button; gravity comes on at the first collision; "Reset" puts
// it back where it started, gravity off.
class ForceTest : public engine::Component, public engine::CollisionReceiver {
  public:
    float force = 0;
    engine::ForceMode fm = engine::ForceMode::Force;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The two GUI buttons.
    void Force();
    void Reset();
    engine::Rigidbody* body() const { return mRigid.get(); }

  private:
    engine::Ref<engine::Rigidbody> mRigid;
    engine::Vector3 ori_pos{};
    engine::Quaternion ori_rotate = engine::Quaternion::identity();
};

// The rendering profiler scene: one toggle per texture slot of the ground's material (off clears the slot,
// on puts the first texture back) and one per child of `root` (shows or hides it).
class StatuimProfilerTest : public engine::Component {
  public:
    static inline const std::vector<std::string> texs{"_MainTex", "_RTex", "_GTex",
                                                      "_BTex",    "_ATex", "_MaskTex"};
    static inline const std::string Separator = "=================";
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Toggle> goToggle;
    engine::Ref<engine::MeshRenderer> groundRender;
    // The toggles made, in order.
    std::vector<engine::Ref<engine::Toggle>> toggles;

    void Start() override;
    void onToggleValueChanged(const std::string& label, bool on);
    void onTextureTest(const std::string& label, bool on);
    void onAddBtnClick() {}
    void onDeleteBtnClick();
    // The label a toggle shows (its first text in its children).
    static std::string Label(const engine::Toggle& toggle);

  private:
    engine::Toggle* Clone(const std::string& label);
    std::map<std::string, engine::Ref<engine::Texture>> texsMap;
    engine::Connections listeners_;
};
