// The offer that trades a watched rewarded ad for a stamina refill when stamina is empty. It goes
// through the economy's one rewarded-ad sequence, so an ad that never answers ends at its watchdog with the
// no-ad tip, and an answer after that is ignored.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PhysicalContrl;

class StrengthGainPanel : public engine::Component {
  public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Text* countDownText = nullptr;
    engine::Text* physicalVaule = nullptr;
    PhysicalContrl* mPhyValueCtrl = nullptr;
    engine::GameObject* btnFlagPlay = nullptr;
    engine::GameObject* btnFlagLoading = nullptr;
    int noAdTips = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCountDown(int value, const std::string& countdown, bool show);
    void OnClickPLay();
    void OnClickClose();

  private:
    void Loading(bool on);
    engine::Connections listeners_;
    std::function<void(int, const std::string&, bool)> previous;
};
