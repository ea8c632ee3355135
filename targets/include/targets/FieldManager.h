// The loaded field of a match, as the shooter and the match views drive it: the field's plugin, the attend
// (entrance) animation at the start of a match, the field's ambient sound and particles, and the wind of a
// round shown on the sky and handed to the plugin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "frame/render/IBaseField.h"

namespace engine {
class Animation;
}
namespace Zt::Protobuf {
class ProFieldDataCfg;
class ProFieldShapeDataCfg;
}  // namespace Zt::Protobuf

class FieldManager : public engine::Component {
  public:
    // The bit the attend animation hands its completion (the shooter's AttendAnim load bit).
    static constexpr int AttendAnimBit = 16;

    bool AttendAnimOk = false;
    engine::Vector3 shownWind;
    std::vector<engine::Ref<engine::GameObject>> m_EnvParticles;
    engine::Ref<engine::Animation> m_attend;
    std::string attendAnimName;
    // The plugin of the kept field; null when the field has none.
    IBaseField* mField = nullptr;
    float finishedTime = 0;

    // Takes the plugin of the kept field.
    void Awake() override;
    // The field's plugin, when the kept field changed after this manager woke.
    void BindField(engine::GameObject* field);

    // Called by the match views once the manager is made; the field's set-up needs nothing of the records.
    void Load(const Zt::Protobuf::ProFieldDataCfg* /*field*/,
              const Zt::Protobuf::ProFieldShapeDataCfg* /*shape*/, int /*gameType*/) {}

    // The ambient sound, the attend clip (one of the '#' names at random) and, for target levels, the
    // environment particles under the "FxTemporaire" parent.
    void LoadBG(const Zt::Protobuf::ProFieldShapeDataCfg& shape, int gameType);
    void loadEnvParticleSystem(int deviceClass, const Zt::Protobuf::ProFieldShapeDataCfg& shape);

    // Plays the attend clip; `done` gets the AttendAnim bit when it ends, at once when there is none.
    virtual void PlayAttend(std::function<void(int)> done);
    // Skips the attend animation to its end pose; nothing once it has ended.
    virtual void OnJumpAttend(std::function<void(int)> done);
    void JumpAttend(std::function<void(int)> done);
    // The sky's cloud animator speed and direction, then the plugin's own reaction.
    void windTakeEffect(engine::Vector3 wind);

  private:
    engine::RoutineHandle attendEnd_;
};
