/*
 * Runs the reward screens of the merge mode: missions and achievements, coin props bought with
 * diamonds, air drops, the level-up offer, the player-level award and the flight of icons toward
 * the balance. Lasting state sits in SaveDataCom, costs and gains go through Pays, and
 * ComposeGameController supplies the tables and the pending ids. Mission, achievement and prop
 * payouts end with an addRewardParPanel broadcast that carries 1 for coins and 2 for diamonds. The
 * two panels that offer rewarded ads number their openings, so that a late ad callback can tell
 * its offer is over.
 */
#include "merge/MergeRewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Tweens.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "merge/Board.h"
#include "merge/MergePanels.h"
#include "merge/MergeUi.h"
#include "screens/Panels.h"
#include "screens/Tips.h"
#include "screens/UIEventListener.h"
#include "screens/UIManager.h"

using namespace merge::ui;

namespace {
void Pop() {
    screens::PanelManager::Instance()->PopPanel();
}
void NoAdTip() {
    // uiTips may be null, in which case the failed ad simply shows no tip.
    if (screens::UIManager::uiTips) screens::UIManager::uiTips->PlayAnimation(screens::TipType::NoAds);
}
// Gives null both for a null object and for one of another type, so the callers must test the
// table before they read it.
template <class T>
T* Table(engine::Object* o) {
    return dynamic_cast<T*>(o);
}
}  // namespace

// MissionPanel

void MissionPanel::Start() {
    // The table has to be fetched before GetAchieveItem runs below. Without a controller it stays
    // null, no rows are built, and Full answers false for every index.
    if (ComposeGameController* c = Controller())
        achievement = Table<CompoundInterface::AchievementPool>(c->AchievementPool);
    Bind<MissionPanel>(listeners_, btn_Close.get(), this, [](MissionPanel& p) { p.Close(); });
    Bind<MissionPanel>(listeners_, btn_Daily.get(), this, [](MissionPanel& p) { p.CLickDailyAndAchieve(1); });
    Bind<MissionPanel>(listeners_, btn_Achievement.get(), this,
                       [](MissionPanel& p) { p.CLickDailyAndAchieve(2); });
    Bind<MissionPanel>(listeners_, btn_VideoGet.get(), this, [](MissionPanel& p) { p.GetVideoReward(); });
    Bind<MissionPanel>(listeners_, btn_MergeGet.get(), this, [](MissionPanel& p) { p.GetMergeReward(); });
    if (AchievementItem) {
        // The parent of the template row is the list that the copies are added to. It is read here
        // as well as in OnEnter, whichever comes first.
        if (!AchievementContent) AchievementContent = AchievementItem->transform().parent();
        AchievementItem->SetActive(false);
    }
    GetAchieveItem();
}

// Expired daily claims are cleared before ShowDaily draws, otherwise yesterday's received marks
// would be shown. The achievement rows are refreshed only once Start has built them; on the first
// entry built_ is still false and Start draws them itself.
void MissionPanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the list is known from its template.
    if (AchievementItem && !AchievementContent) AchievementContent = AchievementItem->transform().parent();
    ResetMission();
    ShowDaily();
    StartCoroutine(waitToSetPos());
    if (built_) FreshAchievemnt();
}

// Redraws both daily missions from the save. It changes nothing there, so it can be called after
// any claim.
void MissionPanel::ShowDaily() {
    SaveDataCom& s = SaveDataCom::Instance();
    SetMissonValue(Slider_Video.get(), text_VideoPercent.get(), s.WatchAdTimes(), maxVideoPlayTime);
    SetMissonValue(Slider_Merge.get(), text_MergePercent.get(), s.MergeTimes(), maxMergeTime);
    // These labels are fixed text, separate from the videoDiamonds and mergeCoins that are really
    // paid. A change to either payout needs a change here too.
    SetText(videoPlayReward, "5");
    SetText(mergeReward, "20k");
    // The button is hidden only by a claim, not by an unmet goal. A press that comes too early is
    // turned away in GetVideoReward or GetMergeReward.
    if (btn_VideoGet) btn_VideoGet->gameObject().SetActive(!s.HaveGetWatchAdReward());
    if (btn_MergeGet) btn_MergeGet->gameObject().SetActive(!s.HaveGetMergeReward());
    Show(VideoHaveGet.get(), s.HaveGetWatchAdReward());
    Show(MergeHaveGet.get(), s.HaveGetMergeReward());
}

// 1 selects the daily page and every other value the achievement page. The "choice" child of each
// tab button marks the one selected.
void MissionPanel::CLickDailyAndAchieve(int whitch) {
    Show(DailyPanel.get(), whitch == 1);
    Show(AchievementPanel.get(), whitch != 1);
    if (btn_Daily) Show(&btn_Daily->gameObject(), "choice", whitch == 1);
    if (btn_Achievement) Show(&btn_Achievement->gameObject(), "choice", whitch != 1);
}

// Draws progress as a fraction and as text: 5 of 20 gives 0.25 and "5/20". A max of zero or less
// gives 0 instead of dividing. cur is not capped, so 25 of 20 reads "25/20".
void MissionPanel::SetMissonValue(engine::Slider* slider, engine::Text* text, int cur, int max) {
    if (slider) slider->setValue(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
    SetText(text, fmt::format("{0}/{1}", cur, max));
}

// Starts a mission over only when its reward was claimed on an earlier day. Progress that was
// never claimed is kept: a counter at 7 with no claim is still 7 the next day, while a claim from
// yesterday puts it back to 0.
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

// Pays the video mission once per reset. The claimed flag blocks a second press, and the stored
// day is what ResetMission later compares with the current one, so both must be written along with
// the payment.
void MissionPanel::GetVideoReward() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (s.WatchAdTimes() < maxVideoPlayTime || s.HaveGetWatchAdReward()) return;
    {
        SaveDataCom::Batch batch;
        // The stamp is cut to whole seconds before it is stored; the comparison in ResetMission is
        // by day, so nothing it needs is lost.
        s.SetLastGetVideoRewardDay(std::chrono::floor<std::chrono::seconds>(merge::LocalNow()));
        s.SetHaveGetWatchAdReward(true);
        Pays({}, {.diamonds = videoDiamonds}, "merge mission video");
    }
    // Drawn after the flag is set, so that the button gives way to the received mark.
    ShowDaily();
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    Sound(AudioType::Medal);
}

// Works as GetVideoReward does, but counts merges and pays coins, hence the 1 in the broadcast.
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

// Tells whether an achievement's goal is reached, whether or not it has been claimed. unlockLevel
// counts from 1 while the saved list counts from 0, so level 3 reads made[2]. A level outside the
// list counts as 0 made, which still meets a goal of 0.
bool MissionPanel::Full(int index) const {
    if (!achievement || index < 0 || index >= static_cast<int>(achievement->achievementDatas.size()))
        return false;
    const auto& a = achievement->achievementDatas[static_cast<std::size_t>(index)];
    std::vector<int32_t> made = SaveDataCom::Instance().AchievementNumList().value_or(std::vector<int32_t>{});
    const int k = a.unlockLevel - 1;
    const int p = k >= 0 && k < static_cast<int>(made.size()) ? made[static_cast<std::size_t>(k)] : 0;
    return p >= a.getNum;
}

// Fills the bar and its text for one row. With a goal of 10, 4 made gives 0.4 and "4/10", and 14
// made gives a full bar and "10/10". A goal of zero or less also shows a full bar, which avoids
// the division.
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

// Puts the rows first while keeping their own order. Each call moves a row to the very front, so
// the walk runs backward: for A, B, C it moves C, then B, then A, and the list starts A, B, C.
void MissionPanel::MoveToTop(const std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it) (*it)->transform().SetAsFirstSibling();
}

// Builds one row per achievement from the template, once. built_ stops a second run from adding
// every row again, and it is set only at the end, so a call that leaves early for want of the
// table or template can be repeated later.
void MissionPanel::GetAchieveItem() {
    if (!achievement || !AchievementItem || !AchievementContent || built_) return;
    const auto& rows = achievement->achievementDatas;
    std::vector<int32_t> got = SaveDataCom::Instance().AchievementGetList().value_or(std::vector<int32_t>{});
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& a = rows[static_cast<std::size_t>(i)];
        engine::GameObject* g = engine::Instantiate(AchievementItem.get(), AchievementContent.get());
        // The row is named by its table index. The same index is captured by the button and used
        // for AchieveList, so moving rows about on screen does not change which achievement they
        // claim.
        g->setName(std::to_string(i));
        g->transform().setLocalScale({1, 1, 1});
        g->SetActive(true);
        SetText(ChildText(g, "Description"), a.efforDesc);
        SetText(ChildText(g, "GetButton/BuyDiamondText"), std::to_string(a.diamond));
        if (engine::GameObject* b = Child(g, "GetButton"))
            if (auto* button = b->GetComponent<engine::Button>()) {
                // The listener can outlive the panel, so it holds a Ref and tests it rather than
                // using a bare this.
                engine::Ref<MissionPanel> self(this);
                listeners_ += button->onClick.AddListener([self, i] {
                    if (self) self->GetDiamond(i);
                });
            }
        SetProgress(g, a);
        if (engine::GameObject* stars = Child(g, "StarPool"))
            for (int k = 0; k < a.starNum && k < stars->transform().childCount(); ++k)
                if (auto* img = stars->transform().GetChild(k)->gameObject().GetComponent<engine::Image>())
                    if (star_Yellow) img->setSprite(star_Yellow.get());
        // An index past the end of the saved list counts as not received.
        const bool received = i < static_cast<int>(got.size()) && got[static_cast<std::size_t>(i)] == 1;
        Show(g, "Received", received);
        Show(g, "GetButton", !received);
        // Added on every pass without exception, which keeps AchieveList[i] in step with
        // achievementDatas[i]. FreshAchievemnt and GetDiamond depend on that.
        AchieveList.emplace_back(g);
        if (Full(i)) needFresh.emplace_back(g);
    }
    // Order matters here. Finished rows go to the top first, including those already received; the
    // loop below then sends the received ones to the bottom. The result is claimable rows, then
    // unfinished ones, then received ones.
    MoveToTop(needFresh);
    for (auto& r : AchieveList)
        if (r && Child(r.get(), "Received") && Child(r.get(), "Received")->activeSelf())
            r->transform().SetAsLastSibling();
    LayOutRows(AchievementContent.get(), 230);
    built_ = true;
}

// Updates the existing rows from the save without creating any. It needs the rows that
// GetAchieveItem made and pairs them with the table by index, stopping at the shorter of the two.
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
        // A row with nothing made keeps what it already shows.
        if (p == 0 || !AchieveList[static_cast<std::size_t>(i)]) continue;
        SetProgress(AchieveList[static_cast<std::size_t>(i)].get(), a);
        if (Full(i)) needFresh.push_back(AchieveList[static_cast<std::size_t>(i)]);
    }
    MoveToTop(needFresh);
    LayOutRows(AchievementContent.get(), 230);
}

// Claims one achievement. It goes on only if the goal is reached and the saved list has an entry
// for this index that is not yet 1, so a repeated press pays nothing. An index beyond the saved
// list is refused too.
void MissionPanel::GetDiamond(int index) {
    if (!Full(index)) return;
    SaveDataCom& s = SaveDataCom::Instance();
    std::vector<int32_t> got = s.AchievementGetList().value_or(std::vector<int32_t>{});
    if (index >= static_cast<int>(got.size()) || got[static_cast<std::size_t>(index)] == 1) return;
    // Full has returned true by now, which proves that the table is present and the index lies
    // within it.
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
    // Only this row changes: it gets the received mark and drops to the end, and the list is laid
    // out again to close the gap.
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

// Lists the rows in their order on screen, which differs from AchieveList once rows have been
// moved. The template is a child of the same parent and is left out.
std::vector<engine::GameObject*> MissionPanel::PageOrder() const {
    std::vector<engine::GameObject*> out;
    if (!AchievementContent) return out;
    for (int i = 0; i < AchievementContent->childCount(); ++i) {
        engine::GameObject* g = &AchievementContent->GetChild(i)->gameObject();
        if (g != AchievementItem.get()) out.push_back(g);
    }
    return out;
}

// Hides the list for 0.22 seconds after entry, then shows it with its local y back at 0, so that
// each opening starts from the same scroll position. x and z are kept.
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
    // The list is hidden at once on closing; waitToSetPos turns it on again after the next entry.
    if (AchievementContent) AchievementContent->gameObject().SetActive(false);
    Sound(AudioType::Click);
    Pop();
}

// TimePropPanel

void TimePropPanel::Amounts() {
    total[0] = GoldOutputController::TotalMoney * 14400;
    total[1] = total[0] * 6;
    total[2] = total[0] * 12;
}

// Each child of PorpPool becomes a row whose position is its id in timeItemPool and in total.
// Amounts runs before the loop because SetInfo prints the totals.
void TimePropPanel::Start() {
    if (ComposeGameController* c = Controller())
        timeItemPool = Table<CompoundInterface::TimeItemPool>(c->TimeItemPool);
    Bind<TimePropPanel>(listeners_, btn_Close.get(), this, [](TimePropPanel& p) { p.Close(); });
    if (!PorpPool) return;
    Amounts();
    for (int i = 0; i < PorpPool->childCount(); ++i) {
        engine::GameObject* row = &PorpPool->GetChild(i)->gameObject();
        PoropList.emplace_back(row);
        if (engine::GameObject* b = Child(row, "BuyButton"))
            if (auto* button = b->GetComponent<engine::Button>()) {
                engine::Ref<TimePropPanel> self(this);
                listeners_ += button->onClick.AddListener([self, i] {
                    if (self) self->BuyItem(i);
                });
            }
        SetInfo(i, false);
    }
}

// Refreshes the payouts on every entry. The rows are redrawn only from the second entry on, when
// first is set; the first time, Start draws them.
void TimePropPanel::OnEnter() {
    PanelBase::OnEnter();
    Amounts();
    if (first)
        for (int i = 0; i < 3 && i < static_cast<int>(PoropList.size()); ++i) SetInfo(i, false);
    first = 1;
}

// Fills one row, provided the id has a table entry, a row and one of the three totals; other ids
// are ignored. Passing true for notFirst skips the name and description and renews just the price
// and the payout.
void TimePropPanel::SetInfo(int id, bool notFirst) {
    if (!timeItemPool || id < 0 || id >= static_cast<int>(PoropList.size()) || id >= 3 ||
        id >= static_cast<int>(timeItemPool->timeItemDatas.size()))
        return;
    const auto& item = timeItemPool->timeItemDatas[static_cast<std::size_t>(id)];
    engine::GameObject* row = PoropList[static_cast<std::size_t>(id)].get();
    if (!notFirst) {
        std::string name = item.item;
        // The character is taken as unsigned because toupper is undefined for negative values,
        // which a plain char may hold for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        SetText(ChildText(row, "ItemName"), name);
        SetText(ChildText(row, "ItemDesc"), name + " IMMEDIATELY");
    }
    SetText(ChildText(row, "BuyButton/Text"), std::to_string(item.diamond));
    SetText(ChildText(row, "MoneyIcon/Text"), ComposeGameController::GetString(total[id]));
}

// Sells one prop for diamonds. The coins paid are the total worked out when the panel was entered,
// so the player gets the amount the row displays even if TotalMoney has moved since. When Pays
// refuses, nothing else happens and the panel stays open.
void TimePropPanel::BuyItem(int row) {
    if (!timeItemPool || row < 0 || row >= 3 || row >= static_cast<int>(timeItemPool->timeItemDatas.size()))
        return;
    SaveDataCom& s = SaveDataCom::Instance();
    const int price = timeItemPool->timeItemDatas[static_cast<std::size_t>(row)].diamond;
    if (!Pays({.diamonds = price}, {.coins = total[row]}, "merge timed prop")) return;
    screens::Trace(fmt::format("merge: timed prop {} for {} diamonds paid {} coins, balance {}", row, price,
                               total[row], s.CoinsNum()));
    Sound(AudioType::StoreBuy);
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}

void TimePropPanel::Close() {
    Sound(AudioType::Click);
    Pop();
}

// AirDrop

void AirDrop::Awake() {
    Reset();
}

// Hides the parachute and the box and puts both back at their local origin, so that the next drop
// starts from a known state. Either part may be absent.
void AirDrop::Reset() {
    for (auto* g : {parachute.get(), box.get()})
        if (g) {
            g->SetActive(false);
            g->transform().setLocalPosition({0, 0, 0});
        }
}

void AirDrop::TrunOnParachute() {
    Show(parachute.get(), true);
}

// AirDropPanel

void AirDropPanel::Start() {
    Bind<AirDropPanel>(listeners_, btn_Close.get(), this, [](AirDropPanel& p) { p.Close(); });
    Bind<AirDropPanel>(listeners_, btn_Get.get(), this, [](AirDropPanel& p) { p.ClickGet(); });
    Bind<AirDropPanel>(listeners_, btn_Ad.get(), this, [](AirDropPanel& p) { p.OnClickAd(); });
    if (goRewardItem) {
        if (!parentContent) parentContent = goRewardItem->transform().parent();
        goRewardItem->SetActive(false);
    }
}

void AirDropPanel::OnEnter() {
    PanelBase::OnEnter();
    // The first entry comes before the panel's first frame: the gun list is known from its template.
    if (goRewardItem) {
        if (!parentContent) parentContent = goRewardItem->transform().parent();
        goRewardItem->SetActive(false);
    }
    // A new number for each opening. Ad callbacks carry the number they started with, so one left
    // over from an earlier opening no longer matches.
    ++session_;
    // An ad request that never reported back must not leave the button blocked for this opening.
    adLoading = false;
    if (btn_Ad) btn_Ad->setInteractable(true);
    RandomGift();
}

// Draws the gift for this opening and shows its half of the panel. Grant reads ran again later, so
// it must stay as drawn until the panel closes. Both halves are hidden first because the previous
// opening may have shown the other one.
void AirDropPanel::RandomGift() {
    Show(goIncomParent.get(), false);
    Show(goRewardWeapons.get(), false);
    ran = GameRandom::Get().Range(0, 2);
    if (ran == 1) {
        SetText(text_Content, "5 Times The Income");
        Show(goIncomParent.get(), true);
    } else {
        SetText(text_Content, "4 Guns");
        GetRandomWeapons();
        Show(goRewardWeapons.get(), true);
    }
}

// Draws the guns from the air-drop row that matches the player's highest gun level. With no
// controller or an empty table the list stays empty, and CreatRewardItem then just removes the old
// rows.
void AirDropPanel::GetRandomWeapons() {
    mRewardsList.clear();
    ComposeGameController* c = Controller();
    if (c && c->AirDropPool && !c->AirDropPool->airDropDatas.empty()) {
        const auto& rows = c->AirDropPool->airDropDatas;
        // Levels count from 1 and rows from 0, and the clamp keeps both ends inside the table.
        // With 10 rows, level 4 uses row 3, level 0 uses row 0 and level 15 uses row 9.
        const int k =
            std::clamp(SaveDataCom::Instance().MaxGunLevel() - 1, 0, static_cast<int>(rows.size()) - 1);
        const auto& row = rows[static_cast<std::size_t>(k)];
        for (int i = 0; i < rewardWeaponCount; ++i) {
            const float r = GameRandom::Get().Range(0.0f, 1.0f);
            // randomWeight is the share of draws that give randomLevel1. At a weight of 0.7, a
            // draw of 0.3 gives randomLevel1 and a draw of 0.7 or more gives randomLevel2.
            const int level = row.randomWeight <= r ? row.randomLevel2 : row.randomLevel1;
            mRewardsList.push_back(level - 1);
        }
    }
    CreatRewardItem();
}

// Replaces the displayed guns. The copies from the last draw are destroyed first, before any early
// return, so that old guns never remain beside a new gift.
void AirDropPanel::CreatRewardItem() {
    for (auto& g : shown_)
        if (g) engine::Destroy(g.get());
    shown_.clear();
    ComposeGameController* c = Controller();
    if (mRewardsList.empty() || !goRewardItem || !parentContent || !c || !c->bowsPool) return;
    for (int e : mRewardsList) {
        if (e - 1 < 0 || e - 1 >= static_cast<int>(c->bowsPool->allBows.size())) continue;
        const auto& bow = c->bowsPool->allBows[static_cast<std::size_t>(e - 1)];
        engine::GameObject* g = engine::Instantiate(goRewardItem.get(), parentContent.get());
        g->transform().setLocalPosition({0, 0, 0});
        SetText(ChildText(g, "Lv"), std::to_string(bow.level));
        g->SetActive(true);
        shown_.emplace_back(g);
    }
}

// Buys the gift for diamonds. Grant must come before Close, since Close empties mRewardsList. If
// the payment is refused, the panel stays open with the same gift.
void AirDropPanel::ClickGet() {
    {
        SaveDataCom::Batch batch;
        if (!Pays({.diamonds = Price}, {}, "merge air drop")) return;
        Grant(1);
    }
    Sound(AudioType::Click);
    Close();
}

void AirDropPanel::OnReceiveReward() {
    Grant(1);
    Close();
}

// The ad path: the same gift granted twice over, with no diamonds taken.
void AirDropPanel::OnReceiveDouble() {
    Grant(2);
    Close();
}

// Hands out the drawn gift the given number of times. The ad path reaches it with no batch open,
// so it opens its own.
void AirDropPanel::Grant(int times) {
    SaveDataCom& s = SaveDataCom::Instance();
    SaveDataCom::Batch batch;
    if (ran == 1) {
        // Time adds up while the multiplier does not. With 30 seconds left, a double grant adds
        // 120 and makes 150. An income of 1 rises to 5, and a further gift leaves it at 5 and only
        // extends the time.
        s.SetLastIncomeTime(s.LastIncomeTime() + 60.0f * static_cast<float>(times));
        if (s.income() < 5) s.Setincome(s.income() + 4);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
        if (ComposeGameController* c = Controller()) c->StartIncomeTime();
        screens::Trace(fmt::format("merge: air drop income x{} for {} s", s.income(), s.LastIncomeTime()));
        return;
    }
    // The whole list is repeated, so 4 guns granted twice make 8 rewards.
    for (int t = 0; t < times; ++t)
        for (int e : mRewardsList) s.AddRewardByMode(RewardMode::ParachuterReward, e);
    screens::Trace(
        fmt::format("merge: air drop of {} guns", mRewardsList.size() * static_cast<std::size_t>(times)));
}

// Asks for an ad and blocks further presses until it ends. On success the gift is doubled and the
// panel closes; on failure the button comes back and the tip appears.
void AirDropPanel::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btn_Ad) btn_Ad->setInteractable(false);
    engine::Ref<AirDropPanel> self(this);
    const int session = session_;
    merge::ShowRewardedAd(
        this,
        [self, session] {
            // The gift drawn for this opening; an ad that ends after the panel closed finds none.
            if (!self || self->session_ != session) return;
            self->adLoading = false;
            self->OnReceiveDouble();
        },
        [self, session] {
            if (!self || self->session_ != session) return;
            self->adLoading = false;
            if (self->btn_Ad) self->btn_Ad->setInteractable(true);
            NoAdTip();
        });
}

// Raising the session here cuts off any ad still running, so it cannot grant a gift after the
// panel has gone. The closing time is saved, and the controller's wait for the next air drop
// starts over from 60.
void AirDropPanel::Close() {
    ++session_;
    mRewardsList.clear();
    SaveDataCom::Instance().SetParachuteShowTime(static_cast<int32_t>(merge::UnixNow()));
    if (ComposeGameController* c = Controller()) {
        c->FreshAirDropTime = 60;
        c->OutWaitToAirDrop();
    }
    Sound(AudioType::Click);
    Pop();
}

// Records the time for a panel destroyed without Close. The check keeps it from touching the save
// data before that has been initialised.
void AirDropPanel::OnDestroy() {
    mRewardsList.clear();
    if (SaveDataCom::isInitComplete())
        SaveDataCom::Instance().SetParachuteShowTime(static_cast<int32_t>(merge::UnixNow()));
}

// RewardPanel

void RewardPanel::OnEnter() {
    ToBig();
    Fly();
}

void RewardPanel::OnExit() {
    ToSmall();
}

// Scatters six copies of the coin or diamond icon around the original, fades them in and starts
// Flight. Without a controller coins are assumed. With no icon set it returns early, and Flight,
// which pops the panel, is not started.
void RewardPanel::Fly() {
    ComposeGameController* c = Controller();
    const bool coins = c ? c->isCoins : true;
    image = coins ? Coins : Diamond;
    FlyPool.clear();
    if (!image) return;
    engine::Transform* parent = image->transform().parent();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* g = engine::Instantiate(&image->gameObject(), parent);
        auto p = image->transform().localPosition();
        g->transform().setLocalPosition({p.x + static_cast<float>(GameRandom::Get().Range(-60, 60)),
                                         p.y + static_cast<float>(GameRandom::Get().Range(-45, 45)), p.z});
        g->SetActive(true);
        if (auto* img = g->GetComponent<engine::Image>()) {
            // Starts fully transparent; the tween then brings the alpha to 1 within 0.05 seconds.
            engine::Color col{1, 1, 1, 0};
            img->setColor(col);
            // The copy is destroyed at the end of its flight, so the tween reaches it through a
            // Ref and tests it on each access.
            engine::Ref<engine::Image> ref(img);
            engine::Tweens::Fade(
                img,
                [ref] {
                    return ref ? ref->color() : engine::Color{1, 1, 1, 1};
                },
                [ref](engine::Color v) {
                    if (ref) ref->setColor(v);
                },
                1.0f, 0.05f)
                .SetEase(engine::Ease::Linear);
        }
        FlyPool.emplace_back(g);
    }
    StartCoroutine(Flight());
}

// Sends the copies to the balance icon one after another, then plays the particles there and
// closes the panel. The first leaves after 0.15 seconds, when the fade is done, and each next one
// 0.06 seconds later.
engine::Routine RewardPanel::Flight() {
    co_yield engine::WaitForSeconds(0.15f);
    ComposeGameController* c = Controller();
    const bool coins = c ? c->isCoins : true;
    engine::Transform* target = c ? (coins ? c->coinsImage.get() : c->diamondImage.get()) : nullptr;
    // The target is read once, so the copies and the particles share one end point even if the
    // icon moves meanwhile.
    const engine::Vector3 to = target ? target->position() : engine::Vector3{0, 0, 0};
    for (auto& copy : FlyPool) {
        if (!copy) continue;
        engine::Tweens::Scale(copy->transform(), 0.0f, 0.8f).SetEase(engine::Ease::InQuad);
        engine::Ref<engine::GameObject> g = copy;
        // Each copy removes itself on arrival. The Ref covers the case where it has already been
        // destroyed.
        engine::Tweens::Move(copy->transform(), to, 0.6f).SetEase(engine::Ease::InCubic).OnComplete([g] {
            if (!g) return;
            g->SetActive(false);
            engine::Destroy(g.get());
        });
        co_yield engine::WaitForSeconds(0.06f);
    }
    // deltaTime is read once, so the wait follows the frame rate of that moment: about 0.42
    // seconds at 60 frames per second and 0.83 at 30.
    co_yield engine::WaitForSeconds(engine::Time::deltaTime() * 25);
    FlyPool.clear();
    // Looked up again because the controller may have gone during the waits. The choice between
    // coins and diamonds stays as it was at the start of the flight.
    c = Controller();
    if (c) {
        if (coins)
            c->CloneParToPlay("金币", c->CoinsParticle.get(), 2, to);
        else
            c->CloneParToPlay("钻石", c->DiamondParticle.get(), 2, to);
    }
    screens::Trace(std::string("merge: reward flight of ") + (coins ? "coins" : "diamonds"));
    Pop();
}

// LevelUpPanel

void LevelUpPanel::Start() {
    // Each button acts as soon as it is pressed down.
    using screens::OnMouseDown;
    OnMouseDown<LevelUpPanel>(listeners_, btn_Close.get(), this, [](LevelUpPanel& p) { p.Close(); });
    OnMouseDown<LevelUpPanel>(listeners_, btn_Get.get(), this, [](LevelUpPanel& p) { p.ClickGet(); });
    OnMouseDown<LevelUpPanel>(listeners_, btn_Free.get(), this, [](LevelUpPanel& p) { p.OnClickAd(); });
}

// Opens a new offer. open_ allows exactly one placement, and the new session number shuts out ad
// callbacks from earlier offers.
void LevelUpPanel::OnEnter() {
    PanelBase::OnEnter();
    ++session_;
    open_ = true;
    SetAdLoading(false);
    if (btn_Free) btn_Free->setInteractable(true);
    if (!bowsPool)
        if (ComposeGameController* c = Controller()) bowsPool = c->bowsPool;
    SetData();
}

// Shows the two guns on offer. LeftId and RightId are zero-based positions in allBows; an id
// outside it leaves that side's texts as they were.
void LevelUpPanel::SetData() {
    ComposeGameController* c = Controller();
    if (!c || !bowsPool) return;
    auto side = [&](int id, const engine::Ref<engine::Text>& lv, const engine::Ref<engine::Text>& name) {
        if (id < 0 || id >= static_cast<int>(bowsPool->allBows.size())) return;
        const auto& b = bowsPool->allBows[static_cast<std::size_t>(id)];
        SetText(lv, "Lv." + std::to_string(b.level));
        SetText(name, b.name);
    };
    side(c->LeftId, text_LeftLv, text_LeftName);
    side(c->RightId, text_RightLv, text_RightName);
}

// Ends the offer by putting the chosen gun on the reserved space. It returns false, changing
// nothing, if the offer has already ended or no space is reserved. The callers that test the
// result keep the panel open in that case.
bool LevelUpPanel::Place(int id, bool asBox) {
    ComposeGameController* c = Controller();
    if (!open_ || !c || !c->occuedSpace) return false;
    open_ = false;
    ++session_;
    // The space is taken off the controller before the gun is added, so code that runs during the
    // placement no longer finds it reserved. The local Ref keeps it within reach for the calls
    // below.
    engine::Ref<engine::Transform> space = c->occuedSpace;
    c->occuedSpace = nullptr;
    if (asBox)
        ComEventCenter::Broadcast(ComEventTypeEnum::AddItemWithBox, id, &space->gameObject(),
                                  static_cast<int>(CompoundInterface::BowsManager::PackageType::BoxMoodAdd));
    else if (c->bowsManager)
        c->bowsManager->AddBow(id, space.get(), true);
    screens::Trace(fmt::format("merge: level-up panel placed level {}{}", id + 1, asBox ? " in a box" : ""));
    return true;
}

// Closing still yields a gun: the left one is placed, in a box when isStoreBuy is set.
void LevelUpPanel::Close() {
    ComposeGameController* c = Controller();
    if (!Place(c ? c->LeftId : 0, c && c->isStoreBuy)) return;
    Sound(AudioType::Click);
    Pop();
}

// Takes the right-hand gun for diamonds. A balance of 2 or less ends the press before any payment
// is tried.
void LevelUpPanel::ClickGet() {
    SaveDataCom& s = SaveDataCom::Instance();
    ComposeGameController* c = Controller();
    if (!open_ || !c || s.DiamondNum() <= 2) return;
    {
        SaveDataCom::Batch batch;
        if (!Pays({.diamonds = Price}, {}, "merge level up")) return;
        Place(c->RightId, false);
    }
    Sound(AudioType::Click);
    Pop();
}

// Keeps the flag and the loading display in step; the flag is set even when there is no display.
void LevelUpPanel::SetAdLoading(bool on) {
    adLoading = on;
    if (!adLoadUICtrl) return;
    if (on)
        adLoadUICtrl->OnLoading();
    else
        adLoadUICtrl->OnCancelLoad();
}

// Offers the right-hand gun for an ad. Close and ClickGet remain usable meanwhile; if either ends
// the offer, Place raises the session and both callbacks then do nothing.
void LevelUpPanel::OnClickAd() {
    if (adLoading || !open_) return;
    SetAdLoading(true);
    if (btn_Free) btn_Free->setInteractable(false);
    engine::Ref<LevelUpPanel> self(this);
    const int session = session_;
    merge::ShowRewardedAd(
        this,
        [self, session] {
            // The offer ended meanwhile (kept or bought): its space holds a gun already.
            if (!self || self->session_ != session) return;
            self->OnAdPlayComplete();
        },
        [self, session] {
            if (!self || self->session_ != session) return;
            self->SetAdLoading(false);
            if (self->btn_Free) self->btn_Free->setInteractable(true);
            NoAdTip();
        });
}

// Reached only while the offer is still the one the ad was started for. The panel is popped only
// if the gun was really placed.
void LevelUpPanel::OnAdPlayComplete() {
    SetAdLoading(false);
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
    ComposeGameController* c = Controller();
    if (!c || !Place(c->RightId, false)) return;
    Pop();
}

// PlayerLevelPanel

void PlayerLevelPanel::Start() {
    screens::OnMouseDown<PlayerLevelPanel>(listeners_, btn_Get.get(), this,
                                           [](PlayerLevelPanel& p) { p.ClickGet(); });
    // The ad button answers a press with nothing.
    screens::OnMouseDown<PlayerLevelPanel>(listeners_, btn_Ad.get(), this, [](PlayerLevelPanel&) {});
}

// The lookups are done once: after PlayerLevelData is set, later entries return early. If there
// was no controller, it stays null and the next entry tries again.
void PlayerLevelPanel::OnEnter() {
    PanelBase::OnEnter();
    if (PlayerLevelData) return;
    if (ComposeGameController* c = Controller()) PlayerLevelData = c->PlayerLevelData;
    text_Diamond = ChildText(diamondAward.get(), "DiamondText");
    text_Gold = ChildText(coinsAward.get(), "CoinsText");
    text_Space = ChildText(spaceAward.get(), "SpaceText");
}

// Pays diamondNum, a value registered as a component field below, at no cost to the player.
void PlayerLevelPanel::ClickGet() {
    Pays({}, {.diamonds = diamondNum}, "merge player level");
    Pop();
    Sound(AudioType::Medal);
}

void PlayerLevelPanel::DoubleCallBack() {
    Pays({}, {.diamonds = diamondNum * 2}, "merge player level");
    Pop();
}

// Registers the panels under their type names and ties each field name to its member. The names
// are plain strings that the compiler does not check against the members, so a renamed member
// leaves its string as it was.
ENGINE_COMPONENT_TYPES(MergeRewards) {
    // AchievementContent is not registered, because Start and OnEnter take it from the parent of
    // AchievementItem.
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
    engine::ComponentTypes::Define<TimePropPanel>("TimePropPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &TimePropPanel::btn_Close)
        .Field("PorpPool", &TimePropPanel::PorpPool);
    engine::ComponentTypes::Define<AirDrop>("AirDrop")
        .Base<engine::Component>()
        .Field("parachute", &AirDrop::parachute)
        .Field("box", &AirDrop::box);
    // parentContent is absent from this list for the same reason: it is found as the parent of
    // goRewardItem.
    engine::ComponentTypes::Define<AirDropPanel>("AirDropPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &AirDropPanel::btn_Close)
        .Field("btn_Get", &AirDropPanel::btn_Get)
        .Field("btn_Ad", &AirDropPanel::btn_Ad)
        .Field("text_Content", &AirDropPanel::text_Content)
        .Field("goRewardItem", &AirDropPanel::goRewardItem)
        .Field("goIncomParent", &AirDropPanel::goIncomParent)
        .Field("goRewardWeapons", &AirDropPanel::goRewardWeapons);
    engine::ComponentTypes::Define<RewardPanel>("RewardPanel")
        .Base<screens::PanelBase>()
        .Field("Coins", &RewardPanel::Coins)
        .Field("Diamond", &RewardPanel::Diamond);
    engine::ComponentTypes::Define<LevelUpPanel>("LevelUpPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Close", &LevelUpPanel::btn_Close)
        .Field("btn_Get", &LevelUpPanel::btn_Get)
        .Field("btn_Free", &LevelUpPanel::btn_Free)
        .Field("text_Diamond", &LevelUpPanel::text_Diamond)
        .Field("LeftImage", &LevelUpPanel::LeftImage)
        .Field("RightImage", &LevelUpPanel::RightImage)
        .Field("text_LeftName", &LevelUpPanel::text_LeftName)
        .Field("text_RightName", &LevelUpPanel::text_RightName)
        .Field("text_LeftLv", &LevelUpPanel::text_LeftLv)
        .Field("text_RightLv", &LevelUpPanel::text_RightLv)
        .Field("adLoadUICtrl", &LevelUpPanel::adLoadUICtrl);
    engine::ComponentTypes::Define<PlayerLevelPanel>("PlayerLevelPanel")
        .Base<screens::PanelBase>()
        .Field("btn_Get", &PlayerLevelPanel::btn_Get)
        .Field("btn_Ad", &PlayerLevelPanel::btn_Ad)
        .Field("diamondNum", &PlayerLevelPanel::diamondNum)
        .Field("spaceAward", &PlayerLevelPanel::spaceAward)
        .Field("coinsAward", &PlayerLevelPanel::coinsAward)
        .Field("diamondAward", &PlayerLevelPanel::diamondAward);
}
