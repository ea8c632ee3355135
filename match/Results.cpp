/*
 * Picks and opens the panel shown after a round, passes it the round's result, and decides what
 * follows it. OpenResultPanel turns a game type into a prefab path, opens it, and lets HandOver
 * fill whichever of two panel components it finds. The follow-up runs separately: LevelSwitch or
 * OnPhysicalVauleNone schedules a delayed callback, which asks ChooseFollowUp for a decision and
 * then opens a level card, a rating prompt or a gift. The pending callback lives in
 * UIManager::cor, shared state that must be cancelled before another is stored.
 */
#include "match/Results.h"

#include <algorithm>
#include <memory>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/records/ProChallengeData.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "detail/ResultPanelHelpers.h"
#include "economy/GivingWeaponsPanel.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "economy/RewardBoxItem.h"
#include "economy/RewardBoxViwe.h"
#include "economy/SuggestToBuyInfo.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "game/UiSteps.h"
#include "match/BattleResultPanel.h"
#include "match/WinOrLosePanel.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

using namespace results::detail;

namespace results {

// ActualCombat is tested first, so the backpack flag has no effect on that mode.
std::string PanelPath(Zt::Data::GameType type, bool backpack) {
    if (type == Zt::Data::GameType::ActualCombat) return "Unpack/SettlementPanelPractice";
    return backpack ? BattleResultPanel::Path : WinOrLosePanel::Path;
}

std::string TargetPanelPath(const Zt::Data::PlayerShootParam& result) {
    if (!screens::UIManager::isOpenBackPack || !BattleResultPanel::TrackPays(result))
        return WinOrLosePanel::Path;
    const int level = PlayedLevel();
    auto design = DesignLevel(level);
    // An unclaimed level reward overrides the backpack panel: a design with reward items and a
    // gain count of 0 gives the WinOrLosePanel path. A level with no design, or with no reward
    // items, counts as nothing pending.
    const bool rewardPending = design && !design->rewardeditems().empty() &&
                               tarnix::Player::instance().GetLevelRewardGainCount(level) == 0;
    return rewardPending ? WinOrLosePanel::Path : BattleResultPanel::Path;
}

// The cheap refusals come first, so draw is called only when chance really decides. A shownToday
// of 5 still passes and 6 does not. An empty draw means no offer.
bool ParachuteOffered(int level, int maxLevel, bool adLoaded, int shownToday,
                      const std::function<float()>& draw) {
    if (level < 15 || !adLoaded || shownToday > 5) return false;
    // Reaching level 15 as the highest level skips the draw, but not the ad and daily limits
    // above. Replaying 15 with a maxLevel of 20 goes on to the draw.
    if (level == 15 && maxLevel == 15) return true;
    // Levels ending in 6 or 0 never get the offer: 26 % 10 is 6, so level 26 is refused, while 27
    // goes on to the draw.
    const int last = level % 10;
    if (last == 6 || last == 0) return false;
    return draw && draw() <= 2.5f;
}

// Checks run from most to least specific, and the first match wins. On a prompt level the rating
// prompt is the fallback, so challenge 38 yields the prompt there even if weapon 2 is missing.
FollowUp ChooseFollowUp(int challengeId, bool promptLevel, int maxLevel, bool alreadyReceived,
                        const std::function<bool(int)>& owned) {
    using K = FollowUp::Kind;
    // An empty owned callback reads as "not owned", so weapon gifts stay possible without one.
    auto has = [&](int w) { return owned && owned(w); };
    if (promptLevel) {
        if (challengeId == 7 && maxLevel == 6 && !alreadyReceived) return {K::CurrencyGift, 0, false};
        if (challengeId == 25 && !has(16)) return {K::WeaponGift, 16, false};
        return {K::RatingPrompt, 0, false};
    }
    // Same weapon as in the prompt branch, but the last field is true here; OpenGift forwards it
    // to OnGiveWeapon as pureFree.
    if (challengeId == 25 && !has(16)) return {K::WeaponGift, 16, true};
    if (challengeId == 38 && !has(2)) return {K::WeaponGift, 2, true};
    return {K::LevelCard, 0, false};
}

void ResultMusic(const std::string& sound, float delay) {
    Sound(sound);
    engine::Tweens::DelayedCall(delay,
                                [] { Zt::Sound::SoundManager::Instance()->Play("BGM_LOBBY", 1, true, 1); });
}

void SendReady() {
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

void LevelSwitch(int level) {
    Global::currLevel = level;
    OnPhysicalVauleNone(level);
}

void CreatEnterPanel(int level) {
    auto record = Challenge(level);
    // A Time level already reached shows the card of the level after it. With level 12 of type
    // Time and a highest level of 12, record 13 is used. Only one step is taken, and the last
    // level keeps its own record because no next one exists.
    if (record && HighestLevel() >= record->ID &&
        record->ConstraintType == Zt::Protobuf::Enum_ConstraintType::Time)
        if (auto next = Challenge(level + 1)) record = next;
    if (!record) {
        // Open still gets a non-null record for an unknown level, with only its ID filled in.
        record = std::make_shared<Zt::Protobuf::ProChallengeData>();
        record->ID = level;
    }
    screens::EnterViewPanel::Open(record, screens::EnterViewPanel::TargetLevelAction());
}

namespace {
void OpenGift(const FollowUp& f, int level) {
    auto* go = screens::OpenPanel("UnPack/GiveGiftsPanel");
    auto* gift = go ? go->GetComponent<economy::GivingWeaponsPanel>() : nullptr;
    if (!gift) return;
    // The level is set before either give call, so it is already in place when they run.
    gift->level = level;
    if (f.kind == FollowUp::Kind::CurrencyGift) {
        gift->isWeapon = false;
        gift->OnGiveCurrency();
    } else {
        gift->OnGiveWeapon(f.weapon, f.pureFree);
    }
}
}  // namespace

void OnPhysicalVauleNone(int level) {
    const int records = static_cast<int>(tarnix::DataServiceCfgs::challengeDataCfgs().size());
    // Keeps the index inside the table: with 50 records, level 50 becomes 49. An empty table
    // leaves the level as it came.
    if (records > 0 && level >= records) level = records - 1;
    // Drops the pending follow-up before cor is overwritten, so two quick calls don't leave both
    // scheduled through this handle.
    screens::UIManager::CancelCurrRoutine();
    screens::UIManager::cor = tarnix::Game::DelayedCall(
        [level] {
            auto record = Challenge(level);
            // The decision uses the record's own ID, while the panels below receive the level; the
            // two may differ. Progress, ownership and preferences are read when the callback
            // fires, not when it is scheduled.
            const int id = record ? record->ID : level;
            const FollowUp f = ChooseFollowUp(id, Global::assessmentLevel() == id, HighestLevel(),
                                              engine::PlayerPrefs::HasKey("AlreadyReceived"), [](int w) {
                                                  return tarnix::Player::instance().IsWeaponOwn(w);
                                              });
            switch (f.kind) {
                case FollowUp::Kind::LevelCard:
                    CreatEnterPanel(level);
                    break;
                case FollowUp::Kind::RatingPrompt:
                    // The prompt opens the level's card once answered.
                    screens::ToEvaluate::Open(nullptr, level);
                    break;
                default:
                    OpenGift(f, level);
            }
            screens::UIManager::CancelCurrRoutine();
        },
        2.3f);
}

std::function<void()> TryAgain(int level) {
    // The level is fixed when the callback is made, but the record count is read when it runs.
    return [level] {
        const int records = static_cast<int>(tarnix::DataServiceCfgs::challengeDataCfgs().size());
        screens::StartTargetLevel(records > 0 ? std::min(level, records) : level);
    };
}

bool HandOver(engine::GameObject* panel, const Zt::Data::PlayerShootParam& shown,
              std::function<void()> tryMore, engine::GameObject* levelMap) {
    if (!panel) return false;
    // The main screen clears the medal when it takes the result; the proxy keeps it beside.
    Zt::Data::PlayerShootParam result = shown;
    // Only a missing phase is filled from the proxy; a phase already in the result is kept.
    if (auto proxy = Proxy(); proxy && result.phase == Zt::Data::ShootPhase::None)
        result.phase = proxy->forBGPhase;
    if (!tryMore) tryMore = TryAgain(PlayedLevel());
    if (auto* p = panel->GetComponent<BattleResultPanel>()) {
        p->levelMap = levelMap;
        // The map is hidden only after a panel component is found, so a false return leaves it as
        // it was.
        if (levelMap) levelMap->SetActive(false);
        p->ShowWinOrLose(result, std::move(tryMore));
        return true;
    }
    if (auto* p = panel->GetComponent<WinOrLosePanel>()) {
        p->levelMap = levelMap;
        if (levelMap) levelMap->SetActive(false);
        p->showWinOrLose(result, std::move(tryMore));
        return true;
    }
    return false;
}

engine::Component* OpenResultPanel(const Zt::Data::PlayerShootParam& result, Zt::Data::GameType type,
                                   std::function<void()> tryMore, engine::GameObject* levelMap) {
    const std::string path = PanelPath(type, screens::UIManager::isOpenBackPack);
    // The panel goes under the map's parent, making it a sibling, so hiding the map doesn't hide
    // the panel too.
    engine::GameObject* go = screens::OpenPanel(path, levelMap ? levelMap->transform().parent() : nullptr);
    if (!go) return nullptr;
    if (!HandOver(go, result, std::move(tryMore), levelMap)) {
        engine::Debug::LogError(path + " has no result panel");
        return nullptr;
    }
    // Looks the components up in the same order as HandOver, so the one returned is the one that
    // was filled.
    if (auto* p = go->GetComponent<BattleResultPanel>()) return p;
    return go->GetComponent<WinOrLosePanel>();
}

}  // namespace results
