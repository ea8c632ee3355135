/*
 * Runs a panel with two tabs, daily missions and achievements, whose progress and claims are kept
 * in SaveDataCom. Start wires the buttons and builds the achievement rows once, which built_
 * records; OnEnter restarts claimed missions from an earlier day and redraws. A claim checks its
 * target and its claimed mark, stores the mark together with the payment, then updates the view
 * and broadcasts. A table row, its entry in AchieveList and its mark in the saved list share one
 * index, so reordering the table would move claims to other achievements.
 */
#include "merge/MissionPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RewardsPanelHelpers.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "merge/AchievementData.h"
#include "merge/AchievementPool.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

using namespace merge::ui;

// The table and AchievementContent have to be set before GetAchieveItem, which otherwise returns
// without building. With no controller the table is not loaded here.
void MissionPanel::Start() {
    if (ComposeGameController* c = Controller())
        achievement = Table<CompoundInterface::AchievementPool>(c->AchievementPool);
    Bind<MissionPanel>(listeners_, btn_Close.get(), this, [](MissionPanel& p) { p.Close(); });
    Bind<MissionPanel>(listeners_, btn_Daily.get(), this, [](MissionPanel& p) { p.CLickDailyAndAchieve(1); });
    Bind<MissionPanel>(listeners_, btn_Achievement.get(), this,
                       [](MissionPanel& p) { p.CLickDailyAndAchieve(2); });
    Bind<MissionPanel>(listeners_, btn_VideoGet.get(), this, [](MissionPanel& p) { p.GetVideoReward(); });
    Bind<MissionPanel>(listeners_, btn_MergeGet.get(), this, [](MissionPanel& p) { p.GetMergeReward(); });
    if (AchievementItem) {
        if (!AchievementContent) AchievementContent = AchievementItem->transform().parent();
        // The template stays under the content as a hidden child, so copies have to be switched on
        // and PageOrder leaves it out.
        AchievementItem->SetActive(false);
    }
    GetAchieveItem();
}

// ResetMission runs before ShowDaily so that an old claim is cleared before it is drawn. Rows are
// refreshed once built_ is set; before that, Start builds them from the current save.
void MissionPanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the list is known from its template.
    if (AchievementItem && !AchievementContent) AchievementContent = AchievementItem->transform().parent();
    ResetMission();
    ShowDaily();
    StartCoroutine(waitToSetPos());
    if (built_) FreshAchievemnt();
}

// The claim button shows until the reward is taken, even below the target; GetVideoReward and
// GetMergeReward check the target. The texts "5" and "20k" are literals, separate from the
// videoDiamonds and mergeCoins that are paid, so change them together.
void MissionPanel::ShowDaily() {
    SaveDataCom& s = SaveDataCom::Instance();
    SetMissonValue(Slider_Video.get(), text_VideoPercent.get(), s.WatchAdTimes(), maxVideoPlayTime);
    SetMissonValue(Slider_Merge.get(), text_MergePercent.get(), s.MergeTimes(), maxMergeTime);
    SetText(videoPlayReward, "5");
    SetText(mergeReward, "20k");
    if (btn_VideoGet) btn_VideoGet->gameObject().SetActive(!s.HaveGetWatchAdReward());
    if (btn_MergeGet) btn_MergeGet->gameObject().SetActive(!s.HaveGetMergeReward());
    Show(VideoHaveGet.get(), s.HaveGetWatchAdReward());
    Show(MergeHaveGet.get(), s.HaveGetMergeReward());
}

void MissionPanel::CLickDailyAndAchieve(int whitch) {
    Show(DailyPanel.get(), whitch == 1);
    Show(AchievementPanel.get(), whitch != 1);
    if (btn_Daily) Show(&btn_Daily->gameObject(), "choice", whitch == 1);
    if (btn_Achievement) Show(&btn_Achievement->gameObject(), "choice", whitch != 1);
}

void MissionPanel::SetMissonValue(engine::Slider* slider, engine::Text* text, int cur, int max) {
    // Without the casts, 3 of 10 would divide as integers and show 0 instead of 0.3. A max of zero
    // shows an empty bar rather than dividing by it.
    if (slider) slider->setValue(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
    SetText(text, fmt::format("{0}/{1}", cur, max));
}

// Only a claimed mission starts over, once its claim day is earlier than today; unclaimed progress
// carries into the next day. One reading of the clock serves both checks, so they agree about the
// day.
void MissionPanel::ResetMission() {
    SaveDataCom& s = SaveDataCom::Instance();
    const ComDateTime now = merge::LocalNow();
    SaveDataCom::Batch batch;
    if (s.HaveGetMergeReward() && merge::EarlierDay(s.LastGetMergeRewardDay(), now)) {
        s.SetHaveGetMergeReward(false);
        s.SetMergeTimes(0);
    }
    if (s.HaveGetWatchAdReward() && merge::EarlierDay(s.LastGetVideoRewardDay(), now)) {
        s.SetHaveGetWatchAdReward(false);
        s.SetWatchAdTimes(0);
    }
}

void MissionPanel::GetVideoReward() {
    SaveDataCom& s = SaveDataCom::Instance();
    // The flag set below makes a second click return here, so the reward is paid once.
    if (s.WatchAdTimes() < maxVideoPlayTime || s.HaveGetWatchAdReward()) return;
    {
        SaveDataCom::Batch batch;
        s.SetLastGetVideoRewardDay(std::chrono::floor<std::chrono::seconds>(merge::LocalNow()));
        s.SetHaveGetWatchAdReward(true);
        Pays({}, {.diamonds = videoDiamonds}, "merge mission video");
    }
    ShowDaily();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    Sound(AudioType::Medal);
}

// Works like GetVideoReward, but pays coins and broadcasts 1; both diamond payouts in this panel
// broadcast 2.
void MissionPanel::GetMergeReward() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (s.MergeTimes() < maxMergeTime || s.HaveGetMergeReward()) return;
    {
        SaveDataCom::Batch batch;
        s.SetLastGetMergeRewardDay(std::chrono::floor<std::chrono::seconds>(merge::LocalNow()));
        s.SetHaveGetMergeReward(true);
        Pays({}, {.coins = mergeCoins}, "merge mission merges");
    }
    screens::Trace(fmt::format("merge: mission reward {} coins, balance {}", mergeCoins, s.CoinsNum()));
    ShowDaily();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
    Sound(AudioType::Medal);
}

// Counts are saved by level, with level 1 at position 0: an achievement with unlockLevel 5 and
// getNum 3 reads made[4] and is full from a count of 3. A missing or short list counts as 0. A bad
// index or an unloaded table gives false, which GetDiamond relies on.
bool MissionPanel::Full(int index) const {
    if (!achievement || index < 0 || index >= static_cast<int>(achievement->achievementDatas.size()))
        return false;
    const auto& a = achievement->achievementDatas[static_cast<std::size_t>(index)];
    std::vector<int32_t> made = SaveDataCom::Instance().AchievementNumList().value_or(std::vector<int32_t>{});
    const int k = a.unlockLevel - 1;
    const int p = k >= 0 && k < static_cast<int>(made.size()) ? made[static_cast<std::size_t>(k)] : 0;
    return p >= a.getNum;
}

// With a getNum of 10, a count of 4 gives 0.4 and "4/10", while 12 gives a full bar and "10/10"
// because min caps the text. A getNum of 0 or less also fills the bar, which avoids dividing by
// zero.
void MissionPanel::SetProgress(engine::GameObject* row, const CompoundInterface::AchievementData& a) {
    std::vector<int32_t> made = SaveDataCom::Instance().AchievementNumList().value_or(std::vector<int32_t>{});
    const int k = a.unlockLevel - 1;
    const int p = k >= 0 && k < static_cast<int>(made.size()) ? made[static_cast<std::size_t>(k)] : 0;
    engine::GameObject* bar = Child(row, "Slider");
    if (bar)
        if (auto* sl = bar->GetComponent<engine::Slider>())
            sl->setValue(
                a.getNum <= 0 || p > a.getNum ? 1.0f : static_cast<float>(p) / static_cast<float>(a.getNum));
    SetText(ChildText(bar, "PercentText"), fmt::format("{0}/{1}", std::min(p, a.getNum), a.getNum));
}

// Walks backwards because each row goes in front of the one moved before it: for A, B it moves B,
// then A, and the page starts A, B.
void MissionPanel::MoveToTop(const std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it) (*it)->transform().SetAsFirstSibling();
}

void MissionPanel::GetAchieveItem() {
    // Returning here for a missing table, template or content leaves built_ false, so OnEnter does
    // not try to refresh rows that were not made.
    if (!achievement || !AchievementItem || !AchievementContent || built_) return;
    const auto& rows = achievement->achievementDatas;
    std::vector<int32_t> got = SaveDataCom::Instance().AchievementGetList().value_or(std::vector<int32_t>{});
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& a = rows[static_cast<std::size_t>(i)];
        engine::GameObject* g = engine::Instantiate(AchievementItem.get(), AchievementContent.get());
        g->setName(std::to_string(i));
        g->transform().setLocalScale({1, 1, 1});
        g->SetActive(true);
        SetText(ChildText(g, "Description"), a.efforDesc);
        SetText(ChildText(g, "GetButton/BuyDiamondText"), std::to_string(a.diamond));
        if (engine::GameObject* b = Child(g, "GetButton"))
            if (auto* button = b->GetComponent<engine::Button>()) {
                // The listener holds a weak reference, so a click after the panel is gone does
                // nothing. i is copied and stays tied to this table row even when the rows are
                // moved on the page.
                engine::Ref<MissionPanel> self(this);
                listeners_ += button->onClick.AddListener([self, i] {
                    if (self) self->GetDiamond(i);
                });
            }
        SetProgress(g, a);
        // The first starNum stars turn yellow, but no more than the row has: 3 in a pool of 5
        // changes children 0, 1 and 2.
        if (engine::GameObject* stars = Child(g, "StarPool"))
            for (int k = 0; k < a.starNum && k < stars->transform().childCount(); ++k)
                if (auto* img = stars->transform().GetChild(k)->gameObject().GetComponent<engine::Image>())
                    if (star_Yellow) img->setSprite(star_Yellow.get());
        const bool received = i < static_cast<int>(got.size()) && got[static_cast<std::size_t>(i)] == 1;
        Show(g, "Received", received);
        Show(g, "GetButton", !received);
        AchieveList.emplace_back(g);
        if (Full(i)) needFresh.emplace_back(g);
    }
    // Full rows go first, then received rows go last. A claimed achievement is normally still
    // full, so the other order would leave it on top.
    MoveToTop(needFresh);
    for (auto& r : AchieveList)
        if (r && Child(r.get(), "Received") && Child(r.get(), "Received")->activeSelf())
            r->transform().SetAsLastSibling();
    LayOutRows(AchievementContent.get(), 230);
    built_ = true;
}

void MissionPanel::FreshAchievemnt() {
    if (!achievement) return;
    needFresh.clear();
    std::vector<int32_t> made = SaveDataCom::Instance().AchievementNumList().value_or(std::vector<int32_t>{});
    for (int i = 0; i < static_cast<int>(AchieveList.size()) &&
                    i < static_cast<int>(achievement->achievementDatas.size());
         ++i) {
        const auto& a = achievement->achievementDatas[static_cast<std::size_t>(i)];
        const int k = a.unlockLevel - 1;
        const int p = k >= 0 && k < static_cast<int>(made.size()) ? made[static_cast<std::size_t>(k)] : 0;
        if (p == 0 || !AchieveList[static_cast<std::size_t>(i)]) continue;
        SetProgress(AchieveList[static_cast<std::size_t>(i)].get(), a);
        if (Full(i)) needFresh.push_back(AchieveList[static_cast<std::size_t>(i)]);
    }
    MoveToTop(needFresh);
    LayOutRows(AchievementContent.get(), 230);
}

void MissionPanel::GetDiamond(int index) {
    // Full also proves that the table is loaded and index is inside it, so the table lookup below
    // needs no check of its own.
    if (!Full(index)) return;
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> got = s.AchievementGetList().value_or(std::vector<int32_t>{});
    // An index past the saved list is refused, since there is no place to record the claim; a mark
    // of 1 means already paid.
    if (index >= static_cast<int>(got.size()) || got[static_cast<std::size_t>(index)] == 1) return;
    const int diamonds = achievement->achievementDatas[static_cast<std::size_t>(index)].diamond;
    got[static_cast<std::size_t>(index)] = 1;
    {
        // The claim and its diamonds reach the file in the same write.
        SaveDataCom::Batch batch;
        s.SetAchievementGetList(got);
        Pays({}, {.diamonds = diamonds}, "merge achievement");
        s.Save();
    }
    screens::Trace(
        fmt::format("merge: achievement {} paid {} diamonds, balance {}", index, diamonds, s.DiamondNum()));
    if (index < static_cast<int>(AchieveList.size()))
        if (engine::GameObject* row = AchieveList[static_cast<std::size_t>(index)].get()) {
            Show(row, "Received", true);
            Show(row, "GetButton", false);
            row->transform().SetAsLastSibling();
            LayOutRows(AchievementContent.get(), 230);
        }
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    Sound(AudioType::Medal);
}

// Returns the rows in their order on the page, hidden ones included, without the template.
std::vector<engine::GameObject*> MissionPanel::PageOrder() const {
    std::vector<engine::GameObject*> out;
    if (!AchievementContent) return out;
    for (int i = 0; i < AchievementContent->childCount(); ++i) {
        engine::GameObject* g = &AchievementContent->GetChild(i)->gameObject();
        if (g != AchievementItem.get()) out.push_back(g);
    }
    return out;
}

// Hides the list for 0.22 seconds, then shows it and puts its y at 0, keeping x and z. The content
// is checked again because it can be gone after the wait.
engine::Routine MissionPanel::waitToSetPos() {
    if (AchievementContent) AchievementContent->gameObject().SetActive(false);
    co_yield engine::WaitForSeconds(0.22f);
    if (AchievementContent) {
        AchievementContent->gameObject().SetActive(true);
        auto p = AchievementContent->localPosition();
        AchievementContent->setLocalPosition({p.x, 0, p.z});
    }
}

void MissionPanel::Close() {
    if (AchievementContent) AchievementContent->gameObject().SetActive(false);
    Sound(AudioType::Click);
    Pop();
}

// AchievementContent is not registered here; Start or OnEnter takes it from the template's parent.
ENGINE_COMPONENT_TYPES(MissionPanel) {
    engine::ComponentTypes::Define<MissionPanel>("MissionPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &MissionPanel::btn_Close)
        .Field("btn_Daily", &MissionPanel::btn_Daily)
        .Field("btn_Achievement", &MissionPanel::btn_Achievement)
        .Field("DailyPanel", &MissionPanel::DailyPanel)
        .Field("AchievementPanel", &MissionPanel::AchievementPanel)
        .Field("AchievementItem", &MissionPanel::AchievementItem)
        .Field("btn_VideoGet", &MissionPanel::btn_VideoGet)
        .Field("btn_MergeGet", &MissionPanel::btn_MergeGet)
        .Field("VideoHaveGet", &MissionPanel::VideoHaveGet)
        .Field("MergeHaveGet", &MissionPanel::MergeHaveGet)
        .Field("Slider_Video", &MissionPanel::Slider_Video)
        .Field("Slider_Merge", &MissionPanel::Slider_Merge)
        .Field("text_VideoPercent", &MissionPanel::text_VideoPercent)
        .Field("text_MergePercent", &MissionPanel::text_MergePercent)
        .Field("videoPlayReward", &MissionPanel::videoPlayReward)
        .Field("mergeReward", &MissionPanel::mergeReward);
}
