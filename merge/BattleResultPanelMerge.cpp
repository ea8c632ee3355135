/*
 * Shows the outcome of a merge-mode battle and pays its reward. Start, or an earlier direct call,
 * hands the result to showWinOrLose, which shows the loss section or draws the winnings, and the
 * opening box later flies the matching section in. Drawing and paying are separate steps: golds,
 * diamonds and battleRewards are filled while the panel is shown, and Pay moves them to the record
 * when a button is pressed. stageType picks the coin path or the gun and diamond path in both
 * steps, so it has to be set before either. The paid flag limits a panel to one payment.
 */
#include "merge/BattleResultPanelMerge.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelHelpers.h"
#include "data/DataService.h"
#include "data/PlayerAnalytics.h"
#include "data/PlayerProxy.h"
#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ComEventCenter.h"
#include "frame/Game.h"
#include "frame/core/HostFacade.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "merge/BattleRewardData.h"
#include "merge/BattleRewardPool.h"
#include "merge/Bow.h"
#include "merge/BowsPool.h"
#include "merge/ComposeGameController.h"
#include "merge/DesignTables.h"
#include "merge/Free12WeaponCtrl.h"
#include "merge/MergeWallet.h"
#include "merge/ShowRewardedAd.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameMediator.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

// The merge-mode battle result.

int BattleResultPanelMerge::RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights,
                                                 int roll) {
    // Walks a running sum and returns the first id whose sum reaches the roll. With weights 50,
    // 30, 20, a roll of 50 picks the first id, 51 the second and 81 the third. Lists of unequal
    // length, or weights that total less than the roll, give -1, which GetRewardData takes as no
    // pick.
    if (ids.size() != weights.size()) return -1;
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= roll) return ids[i];
    }
    return -1;
}

int BattleResultPanelMerge::RandomWeaponByWeight(const std::vector<int>& ids,
                                                 const std::vector<int>& weights) {
    // The roll's bounds suit weights that are percentages adding up to 100.
    return RandomWeaponByWeight(ids, weights, GameRandom::Get().Range(0, 101));
}

void BattleResultPanelMerge::Awake() {
    // The handler tests its reference first, because the event is global and can arrive when this
    // panel no longer exists.
    engine::Ref<BattleResultPanelMerge> self(this);
    listeners_ += ComEventCenter::Listen<>(ComEventTypeEnum::OpenRewardBox, EventCallBack<>([self] {
                                               if (self) self->AnimationEvent();
                                           }));
}

void BattleResultPanelMerge::OnDestroy() {
    // The two copies made by PlaySettleFx sit under goFx's parent rather than in a place this
    // panel controls, so they are removed by hand.
    for (auto* fx : {&go_fx_left, &go_fx_right}) {
        if (*fx) engine::Destroy(fx->get());
        *fx = {};
    }
}

void BattleResultPanelMerge::Start() {
    // Buttons are optional, so a layout without one of them still works.
    if (btnReceive)
        listeners_ += btnReceive->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickReceive));
    if (btnAdDouble)
        listeners_ += btnAdDouble->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickAd));
    if (btnFailNext)
        listeners_ += btnFailNext->onClick.AddListener(Call(this, &BattleResultPanelMerge::OnClickNext));
    // The main view makes the panel; it shows the result the view kept.
    if (!shown)
        if (auto* view = engine::FindObjectOfType<screens::KpGameView>()) showWinOrLose(view->mParam);
}

void BattleResultPanelMerge::showWinOrLose(const Zt::Data::PlayerShootParam& result) {
    // Set before anything else so that Start does not show the result again. A second run would
    // append more guns to battleRewards and spawn another pair of effects.
    shown = true;
    if (result.winLose == Zt::Data::WinOrLose::Lose) {
        SetText(curLevel, fmt::format("Lv.{0}", result.stageId));
        if (failPoint) failPoint->SetActive(true);
        RefreshFree12Gun();
        screens::Trace("UIBlueprintMerge/BattleResultPanelMerge: lost");
        return;
    }
    // The won sections fly in when the box opens.
    for (auto* g : {goldParent.get(), parentContent.get()})
        if (g) g->transform().setLocalScale({0, 0, 0});
    // Stays 0 when the stage is not in the table or the table access throws, and the win then
    // takes the gun and diamond path.
    stageType = 0;
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        auto it = pd->stagedatas().find(result.currlevel);
        if (it != pd->stagedatas().end()) stageType = static_cast<int>(it->second.stagetype());
    } catch (const std::exception&) {
    }
    if (goDiamond) goDiamond->SetActive(false);
    // Stage type 3 pays coins by kills; other types pay guns and diamonds. Both calls only prepare
    // and display the amounts.
    if (stageType == 3) {
        GetSettleGolds(result);
    } else {
        if (goDiamond) goDiamond->SetActive(true);
        GetRewardData();
    }
    if (winPoint) winPoint->SetActive(true);
    if (SoundController::IsSoundOn())
        Zt::Sound::SoundManager::Instance()->Play("SE_CLASSIC_RESULT_WIN", 2, false, 1);
    PlaySettleFx();
    RefreshFree12Gun();
    screens::Trace(fmt::format("UIBlueprintMerge/BattleResultPanelMerge: won {} guns, {} diamonds, {} coins",
                               battleRewards.size(), diamonds, golds));
    // A clip that starts makes the timer below unnecessary. Without one, the delayed broadcast
    // reaches AnimationEvent through the listener added in Awake.
    if (boxAnimation && boxAnimation->Play(BoxOpenClip)) return;
    engine::Ref<BattleResultPanelMerge> self(this);
    engine::Tweens::DelayedCall(openBoxDelay, [self] {
        if (self) ComEventCenter::Broadcast(ComEventTypeEnum::OpenRewardBox);
    }).SetTarget(this);
}

void BattleResultPanelMerge::AnimationEvent() {
    // Uses the same stageType test as Pay, so the section that flies in is the one that gets paid.
    // It grows to full size from the zero scale set in showWinOrLose.
    engine::GameObject* section = stageType == 3 ? goldParent.get() : parentContent.get();
    if (!section) return;
    engine::Transform& t = section->transform();
    if (startPos) t.setPosition(startPos->transform().position());
    // Read after the jump to startPos, so without an endPos the section only grows where it
    // stands.
    const engine::Vector3 end = endPos ? endPos->transform().position() : t.position();
    engine::Tweens::Move(t, end, 0.2f).SetEase(engine::Ease::OutExpo).SetTarget(section);
    engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutExpo).SetTarget(section);
}

void BattleResultPanelMerge::CreatRewardItem() {
    if (battleRewards.empty() || !goRewardItem || !parentContent) return;
    CompoundInterface::EnsureTables();
    auto* bows = engine::Resources::Load<CompoundInterface::BowsPool>("Data/BowsPool");
    if (!bows) return;
    auto pd = tarnix::DataService::instance()->gamePredata();
    for (int level : battleRewards) {
        // Reward levels count from 1 while the table counts from 0: level 5 reads allBows[4].
        // Levels outside the table get no cell. A level drawn twice gets two cells.
        if (level < 1 || level > static_cast<int>(bows->allBows.size())) continue;
        const CompoundInterface::Bow& bow = bows->allBows[static_cast<std::size_t>(level - 1)];
        engine::GameObject* cell = engine::Instantiate(goRewardItem.get(), &parentContent->transform());
        cell->transform().setLocalPosition({0, 0, 0});
        // A missing weapon or sprite leaves the template's own picture on the cell.
        auto w = pd->weapons().find(bow.weaponId);
        if (engine::Transform* icon = cell->transform().Find("WeaponIcon"))
            if (auto* img = icon->gameObject().GetComponent<engine::Image>(); img && w != pd->weapons().end())
                if (auto* sprite =
                        engine::Resources::Load<engine::Sprite>("Altas/WeapoIconAltas" + w->second.name()))
                    img->setSprite(sprite);
        if (engine::Transform* lv = cell->transform().Find("Lv"))
            if (auto* text = lv->gameObject().GetComponent<engine::Text>())
                text->setText(std::to_string(bow.level));
        cell->SetActive(true);
    }
}

void BattleResultPanelMerge::PlaySettleFx() {
    if (!goFx) return;
    // Both copies share the template's parent, so its local position and angles can be reused for
    // them directly.
    engine::Transform* parent = goFx->transform().parent();
    go_fx_left = engine::Instantiate(goFx.get(), parent);
    go_fx_right = engine::Instantiate(goFx.get(), parent);
    const engine::Vector3 p = goFx->transform().localPosition();
    const engine::Vector3 e = goFx->transform().localEulerAngles();
    go_fx_left->transform().setLocalPosition(p);
    // Mirrors the left copy across the parent's vertical axis. A template at x -200 turned by 30
    // degrees around y gives a right copy at x 200 turned by -30.
    go_fx_right->transform().setLocalPosition({-p.x, p.y, p.z});
    go_fx_right->transform().setLocalEulerAngles({e.x, -e.y, e.z});
    auto play = [](engine::GameObject* g) {
        g->SetActive(true);
        if (auto* ps = g->GetComponent<engine::ParticleSystem>()) ps->Play();
    };
    play(go_fx_left.get());
    // The delayed call holds its own reference to the right copy and tests it, since OnDestroy may
    // have removed the copy within that second.
    engine::Ref<engine::GameObject> right = go_fx_right;
    engine::Tweens::DelayedCall(1.0f, [right, play] {
        if (right) play(right.get());
    }).SetTarget(this);
}

void BattleResultPanelMerge::RefreshFree12Gun() {
    // Runs after a win and after a loss alike. The state and the count of 12 are set inside one
    // batch so that they are written together.
    if (!Free12WeaponCtrl::CanRefreshFree12Weapons()) return;
    SaveDataCom& s = SaveDataCom::Instance();
    SaveDataCom::Batch once;
    s.Setfrew12State(Free12State::GetQualified);
    s.SetFreeAddCount(12);
}

void BattleResultPanelMerge::GetSettleGolds(const Zt::Data::PlayerShootParam& result) {
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        // The row is looked up by the highest gun level owned, not by the stage. An output of 250
        // with 40 kills gives 10000 coins. A missing row or an exception leaves golds and its
        // label as they were.
        auto it = pd->unlimitedfirepoweroutputs().find(SaveDataCom::Instance().MaxGunLevel());
        if (it == pd->unlimitedfirepoweroutputs().end()) return;
        // Shown here, paid by the receive or ad button: what the panel shows is what is paid.
        golds = ComposeGameController::GetDouble(it->second.output()) * result.killEnemeys;
        SetText(goldText, ComposeGameController::GetString(golds));
    } catch (const std::exception&) {
    }
}

void BattleResultPanelMerge::GetRewardData() {
    CompoundInterface::EnsureTables();
    auto* pool =
        dynamic_cast<CompoundInterface::BattleRewardPool*>(engine::Resources::Load("Data/BattleRewardData"));
    if (!pool || pool->battleRewardData.empty()) return;
    // Turns the one-based gun level into a row index and holds it inside the table. Level 1 reads
    // row 0, and with 30 rows level 45 reads row 29.
    int i = std::clamp(SaveDataCom::Instance().MaxGunLevel() - 1, 0,
                       static_cast<int>(pool->battleRewardData.size()) - 1);
    const auto& row = pool->battleRewardData[static_cast<std::size_t>(i)];
    // Two draws are made: first how many guns, then each gun on its own, so repeats are possible.
    // A count of zero or a failed draw returns before the diamonds are set.
    int n = RandomWeaponByWeight(row.rewardCounts, row.countWeights);
    if (n <= 0) return;
    for (int k = 0; k < n; ++k) {
        int g = RandomWeaponByWeight(row.battleRewardWeapons, row.weaponWeights);
        // A failed weapon draw is dropped, so the list can end up shorter than the drawn count.
        if (g != -1) battleRewards.push_back(g);
    }
    diamonds = row.diamonds;
    SetText(diamondText, fmt::format("x{0}", diamonds));
    CreatRewardItem();
}

void BattleResultPanelMerge::AddItem(int multiple) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Adds the whole list once per multiple: three guns at multiple 2 make six additions.
    for (int m = 0; m < multiple; ++m)
        for (int g : battleRewards) s.AddRewardByMode(RewardMode::BattleReward, g);
}

void BattleResultPanelMerge::Pay(int multiple) {
    // The flag is raised before anything is given, so whichever button comes first decides the
    // multiple and later calls do nothing.
    if (paid) return;
    paid = true;
    // The guns and the diamonds reach the record in one write.
    SaveDataCom::Batch batch;
    if (stageType == 3) {
        merge::MergeWallet::Give({.coins = golds * multiple}, "merge battle result");
    } else {
        AddItem(multiple);
        merge::MergeWallet::Give({.diamonds = diamonds * multiple}, "merge battle result");
    }
    screens::Trace(
        fmt::format("UIBlueprintMerge/BattleResultPanelMerge: paid x{} ({} coins, {} guns, {} diamonds)",
                    multiple, stageType == 3 ? golds * multiple : 0.0,
                    stageType == 3 ? 0 : battleRewards.size() * static_cast<std::size_t>(multiple),
                    stageType == 3 ? 0 : diamonds * multiple));
}

void BattleResultPanelMerge::OnClickReceive() {
    // Pay ignores a repeated call, but the panel closes either way.
    Pay(1);
    EnterMainPanel();
}

void BattleResultPanelMerge::OnClickAd() {
    if (paid) return;
    // Blocks a second ad request while one is pending. The failure callback switches the button on
    // again so the player can retry.
    if (btnAdDouble) btnAdDouble->setInteractable(false);
    engine::Ref<BattleResultPanelMerge> self(this);
    // The reward is paid into the save record, so a late answer still pays even after the panel left.

    merge::ShowRewardedAd(
        this,
        [self] {
            if (self) self->OnAdPlayComplete();
        },
        [self] {
            if (!self) return;
            screens::UITips::ShowNoAds();
            if (self->btnAdDouble) self->btnAdDouble->setInteractable(true);
        });
}

void BattleResultPanelMerge::OnAdPlayComplete() {
    // Doubles coins or diamonds and grants the gun list twice, unless the plain receive button has
    // already paid.
    Pay(2);
    EnterMainPanel();
}

void BattleResultPanelMerge::OnClickNext() {
    EnterMainPanel();
}

void BattleResultPanelMerge::EnterMainPanel() {
    // Nothing after Destroy touches this panel's members; the notification goes through the shared
    // facade.
    engine::Destroy(&gameObject());
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

ENGINE_COMPONENT_TYPES(BattleResultPanelMerge) {
    // Binds each serialized name to its member. The strings are separate from the C++ names, so
    // renaming a member does not rename its field.
    engine::ComponentTypes::Define<BattleResultPanelMerge>("BattleResultPanelMerge")
        .Base<engine::Component>()
        .Field("btnReceive", &BattleResultPanelMerge::btnReceive)
        .Field("btnAdDouble", &BattleResultPanelMerge::btnAdDouble)
        .Field("btnFailNext", &BattleResultPanelMerge::btnFailNext)
        .Field("diamondText", &BattleResultPanelMerge::diamondText)
        .Field("goldText", &BattleResultPanelMerge::goldText)
        .Field("curLevel", &BattleResultPanelMerge::curLevel)
        .Field("winPoint", &BattleResultPanelMerge::winPoint)
        .Field("failPoint", &BattleResultPanelMerge::failPoint)
        .Field("goDiamond", &BattleResultPanelMerge::goDiamond)
        .Field("boxAnimation", &BattleResultPanelMerge::boxAnimation)
        .Field("goldParent", &BattleResultPanelMerge::goldParent)
        .Field("parentContent", &BattleResultPanelMerge::parentContent)
        .Field("goRewardItem", &BattleResultPanelMerge::goRewardItem)
        .Field("startPos", &BattleResultPanelMerge::startPos)
        .Field("endPos", &BattleResultPanelMerge::endPos)
        .Field("goFx", &BattleResultPanelMerge::goFx);
}
