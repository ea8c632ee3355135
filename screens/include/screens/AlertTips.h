#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"

namespace screens {

class AlertTips : public engine::Component {
  public:
    static inline const std::string blueprintName = "Unpack/AlertTips";
    engine::Ref<engine::Text> tipsContent;
    engine::Ref<engine::Animation> mAnimation;

    // A text of the language tables (`languageText`) is set through the right-to-left fixer; the game's own
    // fixed English texts are set as they are.
    static void ShowTips(const std::string& text, float x, float y, float z, bool languageText = false);
    void Show(const std::string& text, bool languageText = false);

  private:
    bool destroying_ = false;
};

}  // namespace screens
