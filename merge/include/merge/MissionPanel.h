/*
 * Declares a panel with two pages: a daily one, where each task has a slider, a percent text and a
 * claim button, and an achievement one, whose rows are kept as a list of game objects.
 * SetMissonValue and ResetMission are static, so they use no panel state and can be called without
 * an instance.
 */
#pragma once

#include <vector>

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/AchievementData.h"
#include "merge/AchievementPool.h"
#include "screens/PanelManager.h"

// Two daily tasks (watch 3 ads, merge 5 times) and a page of achievements, each paid once.
class MissionPanel : public screens::PanelBase {
  public:
    static constexpr int maxVideoPlayTime = 3;
    static constexpr int maxMergeTime = 5;
    static constexpr int videoDiamonds = 5;
    // A double because Money counts coins as double, while its diamonds are whole numbers.
    static constexpr double mergeCoins = 20000;
    engine::Ref<engine::Button> btn_Close, btn_Daily, btn_Achievement;
    engine::Ref<engine::GameObject> DailyPanel, AchievementPanel, AchievementItem;
    engine::Ref<engine::Transform> AchievementContent;
    engine::Ref<engine::Button> btn_VideoGet, btn_MergeGet;
    engine::Ref<engine::GameObject> VideoHaveGet, MergeHaveGet;
    engine::Ref<engine::Slider> Slider_Video, Slider_Merge;
    engine::Ref<engine::Text> text_VideoPercent, text_MergePercent, videoPlayReward, mergeReward;
    // These are engine references, so test a row before use: it reads as null once its object is
    // gone.
    std::vector<engine::Ref<engine::GameObject>> AchieveList, needFresh;
    engine::Ref<engine::Sprite> star_Yellow;
    // A raw pointer, which unlike the references above does not turn null when the table is
    // destroyed.
    CompoundInterface::AchievementPool* achievement = nullptr;

    void Start() override;
    void OnEnter() override;
    void CLickDailyAndAchieve(int whitch);
    static void SetMissonValue(engine::Slider* slider, engine::Text* text, int cur, int max);
    // Starts a day's tasks again once their claim lies on an earlier day.
    static void ResetMission();
    void GetVideoReward();
    void GetMergeReward();
    void GetDiamond(int index);
    void Close();
    // The rows in page order.
    std::vector<engine::GameObject*> PageOrder() const;

  private:
    void GetAchieveItem();
    void FreshAchievemnt();
    void SetProgress(engine::GameObject* row, const CompoundInterface::AchievementData& a);
    bool Full(int index) const;
    void MoveToTop(const std::vector<engine::Ref<engine::GameObject>>& rows);
    void ShowDaily();
    engine::Routine waitToSetPos();
    bool built_ = false;
    // Holds the click connections.
    engine::Connections listeners_;
};
