#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/EnterViewPanel.h"

namespace screens {

// The rate-the-app prompt, made from its blueprint at the level milestones kept in the stored "Evaluation"
// (-1: never again). An answer moves the milestone on, then hands the player on to what was about to start.
class ToEvaluate : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/EvaluationOfPromptNew";
    static inline const std::string EnterClip = "EvaluationOfpromptAniNew";
    // How long after the answer the level card of `level` opens.
    static constexpr float CardDelay = 0.8f;

    engine::Ref<engine::Text> inviteLanguage, later, rateIt;
    engine::Ref<engine::Button> btn_go, btn_later;
    // The pressed level card's own level entry, run after the answer; empty when none.
    std::function<void()> item;
    // A level whose card opens after the answer; 0 for none.
    int level = 0;
    engine::Ref<engine::Animation> mAni;
    std::vector<int> popUplevels;

    // The milestones of a group: 7 first only with the new-evaluation rules.
    static std::vector<int> Milestones(bool newEvaluate);
    // Makes the prompt from its blueprint; null (and traced) when it is missing.
    static ToEvaluate* Open(std::function<void()> item, int level);

    void Awake() override;
    void Start() override;
    void OnClickGo();
    void OnClickLater();
    void OnChoise(int level);
    void OnClose();
    void SetTheLanguage();
    // The start action of the level card it opens: the target level, unless a start is under way.
    static void worker(const EnterViewPanel::Record& record);

  private:
    void Ending(bool rated);
    bool answered_ = false;
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
