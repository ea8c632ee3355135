#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class MeshRenderer;
class Texture;
class Toggle;
}  // namespace engine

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
