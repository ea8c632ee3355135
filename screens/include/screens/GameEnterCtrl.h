#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screens {

class GameEnterCtrl : public engine::Component {
  public:
    static constexpr int btnShowLv = 15;
    static constexpr int btnUnlockLv = 20;
    static inline const std::string LOCKED_ANI = "BtnEnterLocked";
    static inline const std::string ON_UNLOCK = "BtnEnterOnUnlock";
    static inline const std::string UNLOCKED = "BtnEnterUnlocked";
    // Set once the unlock clip has played.
    static inline const std::string UNLOCK_ENTER_BTN = "UNLOCK_ENTER_BTN";
    engine::Ref<engine::Button> btn_Enter;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> curLevel;
    engine::Ref<engine::Animation> mAnim;
    // Handed over by the main view: starts a battle stage.
    std::function<void(int)> levelEntry;

    void Start() override;
    // Lays the button out from the match proxy's battle and target levels.
    void OnEnter();
    void OnEnter(int practice, int level);
    void OnLevelEnter();
    // Plays the clip; looped, it plays again after its length and `interval` for as long as the player lives.
    static void PlayAni(engine::Animation* player, const std::string& clip, float interval, bool loop);

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
