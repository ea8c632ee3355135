// The battle-mode rating prompt at its levels: yes or later.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class EvaluateController : public engine::Component {
  public:
    using OnClicked = std::function<void()>;
    static constexpr int mEvaluateLanguageID = 20000;
    static constexpr std::array<int, 3> mPopUplevels{6, 24, 49};
    static inline const std::string mBlueprintName = "UnPack/Dungeon/EvaluationOfPrompt";
    static inline const std::string mBlueprintName_h = "UnPack/DungeonPorTrait/EvaluationOfPrompt";
    static inline const std::string AniHorizontal = "EvaluationOfpromptAniNew";
    static inline const std::string AniVertical = "EvaluationOfpromptAniNewVertical";

    engine::Ref<engine::Text> inviteLanguage, later, rateIt;
    engine::Ref<engine::Button> btn_go, btn_later;
    engine::Ref<engine::Animation> mAni;
    OnClicked clickYes, clickNo;
    // The portrait form plays the vertical clip.
    bool portrait = false;

    static bool IsEvaluateLv(int level);
    // Whether the prompt is due for the battle level reached (never once rated).
    static bool Due();
    // Shows the prompt when it is due: true when it is up (the caller waits for the answer), false when the
    // caller goes on at once.
    static bool DoEvaluate(OnClicked cbYes, OnClicked cbNo);
    // The answers as they are stored; both are saved.
    static void SaveRated();
    static void SaveLater();

    void Start() override;
    void Show(OnClicked cbYes, OnClicked cbNo);
    void OnClickGo();
    void OnClickLater();
    void CloseUI();

  private:
    bool closed_ = false;
    engine::Connections listeners_;  // the buttons' listeners, gone with the prompt
};
