// The five-star rating prompt, whose later moves on to the next prompt level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The five-star prompt's levels (7 only in the new-evaluation group) and what "later" stores: the next prompt
// level after the stored one, or -1 (never again) after the last.
std::vector<int> FiveStarPromptLevels(bool newEvaluate);
int FiveStarLater(int assessmentLevel, const std::vector<int>& levels);

// The five-star prompt: the player picks stars, the rate button shows the thanks (and, for five stars, the
// way to the store), and any answer hands the player on to the level that was about to start.
class EvaluationPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/EvaluationPanel";
    static inline const std::string EnterClip = "EvaluationAniNew";
    static inline const std::string HintClip = "ClickHintAni";
    static inline const std::string FeedbackClip = "EvaluationFeedbackAni";
    // How long after the answer the level card of `level` opens.
    static constexpr float CardDelay = 0.8f;

    engine::Ref<engine::Button> btn_rate, btn_bg, btn_RateOnStore;
    // Its children are the star buttons, named by their index from 0.
    engine::Ref<engine::GameObject> node_star_btn;
    std::vector<engine::Ref<engine::GameObject>> imgStarList;
    engine::Ref<engine::Text> feedback_text, btn_text, inviteTxt, rateTxt;
    engine::Ref<engine::GameObject> text, arrow, feedBack;
    engine::Ref<engine::Sprite> btn_red, btn_gray;
    engine::Ref<engine::Animation> ani, hintAni;
    int selectIndex = 0;
    std::vector<int> popUplevels;
    // The pressed level card's own level entry, run after the answer; empty when none.
    std::function<void()> item;
    // A level whose card opens after the answer; 0 for none.
    int level = 0;

    // Makes the panel from its blueprint; null (and logged) when it is missing.
    static EvaluationPanel* Open(std::function<void()> item, int level);

    void Start() override;
    // A star's button: its object name is its index.
    void OnStar(const std::string& starName);
    void OnRateInfo();
    void OnRateOnStore();
    void OnBackground();
    void OnLater();
    // The rate button's look: "btn_gray" until a star is chosen, then "btn_red".
    const std::string& rateLook() const { return rateLook_; }

  private:
    void SetRateLook(bool chosen);
    // Stores nothing more: leads on to the card or the level and closes.
    void Continue(bool rated);
    bool answered_ = false;
    std::string rateLook_;
    engine::Connections listeners_;  // the buttons' listeners, gone with the panel
};
