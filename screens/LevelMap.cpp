/*
 * Builds the level map and the small displays around it. ChallengeManager reads the level table
 * into records, ChallengeView splits them into pages, and a ChallengePage fills its fixed grid of
 * cards with the page on show. Each card picks its look from the highest level won and the medal
 * earned, and a press leads through a possible gift or rating prompt to the level's entry panel.
 * Global::currLevel ties the steps together: it is set when a card is entered and read when the
 * cards are next filled, to choose the clip or the currency flight.
 */
#include "screens/LevelMap.h"

#include <fmt/format.h>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "economy/CurrencyAniCtrl.h"
#include "economy/GivingWeaponsPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/boot/Global.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundManager.h"
#include "match/LevelStrip.h"
#include "match/RatingPrompts.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"

namespace screens {

namespace {
// The highest target level won.
int MaxLevel() {
    return morlen::SaveManager::Instance()->playerConfig.maxLevel;
}

// Wraps a method call so that it can outlive its object: the Ref is tested on each call, and a
// press that arrives after the object is gone does nothing.
template <class C, class F>
std::function<void()> Call(C* c, F f) {
    engine::Ref<C> self(c);
    return [self, f] {
        if (self) (self.get()->*f)();
    };
}

const char* StatusName(CardStatus s) {
    switch (s) {
        case CardStatus::Passed:
            return "passed";
        case CardStatus::Current:
            return "current";
        default:
            return "locked";
    }
}

// Scenes are cached as blueprints.
constexpr int kBlueprintCache = 4;

// The design-data level of a challenge record; null when the data has none.
const tarnix::data::Level* LevelOf(const tarnix::data::GamePredata* design, int id) {
    // The pointer leads into the design data's own map, so a caller has to hold on to the design
    // for as long as it uses the level.
    if (!design) return nullptr;
    auto it = design->levels().find(id);
    return it == design->levels().end() ? nullptr : &it->second;
}

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// The level's weapon kind as the card reads it: 0 rifle kind, 2 sprayer kind.
int FittedWeapon(const tarnix::data::Level* level) {
    // A missing level reads as 0, the same as the rifle kind.
    return level ? static_cast<int>(level->fittedweapon()) : 0;
}
}  // namespace

void ChallengeItem::Start() {
    // The flag keeps a second Start() from adding the listener again, which would make one press
    // act twice.
    if (button && !listening_) {
        listening_ = true;
        listeners_ += button->onClick.AddListener(Call(this, &ChallengeItem::OnClick));
    }
}

// Turns the sprite names that ChallengeCardLook() chooses into the sprites of this card. An
// unknown name gives null, as does a known one whose sprite isn't set, and the callers pass that
// null straight on to the image.
engine::Sprite* ChallengeItem::SpriteNamed(const std::string& name) const {
    const std::pair<const char*, const engine::Ref<engine::Sprite>*> all[] = {
        {"btn_Pass", &btn_Pass},
        {"btn_curr", &btn_curr},
        {"btn_later", &btn_later},
        {"btn_Pass_time", &btn_Pass_time},
        {"btn_curr_time", &btn_curr_time},
        {"btn_later_time", &btn_later_time},
        {"copper", &copper},
        {"silver", &silver},
        {"gold", &gold},
        {"weapon_common", &weapon_common},
        {"weapon_common_black", &weapon_common_black},
        {"weapon_sprayer", &weapon_sprayer},
        {"weapon_sprayer_black", &weapon_sprayer_black},
        {"weapon_time", &weapon_time},
        {"weapon_time_black", &weapon_time_black},
        {"riflt_crown", &riflt_crown},
        {"shotGun_crown", &shotGun_crown}};
    for (const auto& [n, s] : all)
        if (name == n) return s->get();
    return nullptr;
}

void ChallengeItem::Play(const std::string& clip) {
    if (ani) ani->Play(clip);
    Trace(fmt::format("level map: card {} plays {}", id, clip));
}

// Fills the card for one level. Cards are reused from page to page, so each call has to undo what
// the last one left: the three layout groups are hidden first and the one that fits is shown
// again. With a null record the stored record is replaced and the card otherwise stays as it is.
void ChallengeItem::ConfigureCellData(const EnterViewPanel::Record& challengeData,
                                      economy::CurrencyAniCtrl* currencyAni) {
    challengeCfg = challengeData;
    if (!challengeData) return;
    Show(commonGroup, false);
    Show(timeGroup, false);
    Show(crownGroup, false);
    id = challengeData->ID;
    const int m = MaxLevel();
    auto design = tarnix::DataService::instance()->gamePredata();
    const int fitted = FittedWeapon(LevelOf(design.get(), id));
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    const int medalCode = proxy ? proxy->getMedal(id) : 0;
    status_ = ChallengeCardStatus(id, m);
    look_ = ChallengeCardLook(id, challengeData->ConstraintType, m, medalCode, fitted);
    // Two cards can play the unlock clip: the current one when no level has been entered, and the
    // highest one won when the level entered was the next above it. With m = 6 the second case is
    // card 6 while currLevel is 7.
    const bool unlockClip = (status_ == CardStatus::Current && Global::currLevel == 0) ||
                            (status_ == CardStatus::Passed && Global::currLevel == m + 1 && id == m);
    const std::string number = std::to_string(id);
    switch (look_.layout) {
        case CardLook::Layout::Crown:
            Show(crownGroup, true);
            if (crownText) crownText->setText(number);
            if (crownBadge) crownBadge->setSprite(SpriteNamed(look_.crownBadge));
            // The crown layout has its own clip and plays it in the second of those two cases
            // only.
            if (id == m && Global::currLevel == m + 1) Play("CrownAni");
            break;
        case CardLook::Layout::Common:
            Show(commonGroup, true);
            SetLevelType(challengeData, m);
            if (commonText) commonText->setText(number);
            if (commonBg) commonBg->setSprite(SpriteNamed(look_.background));
            if (medal) {
                // No medal: hidden by transparency, the image keeps its last sprite.
                if (look_.medal) medal->setSprite(SpriteNamed(*look_.medal));
                medal->setColor(look_.medal ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
            }
            if (unlockClip) Play("ButtonUnlockAni");
            break;
        case CardLook::Layout::Time:
            Show(timeGroup, true);
            // The number appears in one of two texts: openText for a passed level, timeText
            // otherwise. Both are set on each call because the card may have shown the other one
            // before.
            if (openText) openText->gameObject().SetActive(false);
            if (timeText) {
                timeText->setText(number);
                timeText->gameObject().SetActive(status_ != CardStatus::Passed);
            }
            if (openText && status_ == CardStatus::Passed) {
                openText->gameObject().SetActive(true);
                openText->setText(number);
            }
            if (timeBg) {
                timeBg->gameObject().SetActive(true);
                timeBg->setSprite(SpriteNamed(look_.background));
                // Has to follow setSprite(), since the size is taken from the sprite now in place.
                timeBg->SetNativeSize();
            }
            if (unlockClip) Play("ButtonUnlockAni");
            break;
    }
    if (button) button->setInteractable(look_.interactable);
    Trace(fmt::format("level map: card {} {} ({}{})", id, StatusName(status_), look_.background,
                      look_.medal ? ", " + *look_.medal : std::string()));
    // The card just below the level entered last shows the currency the win brought home.
    if (currencyAni && Global::currLevel != 0 && Global::currLevel == id + 1 &&
        UIManager::HasTempCurrency()) {
        engine::Ref<ChallengeItem> self(this);
        engine::Ref<economy::CurrencyAniCtrl> flight(currencyAni);
        // Put off for a moment because the other cards of the page are still to be filled in the
        // same loop and compare themselves with currLevel. With currLevel at 7 it is card 6 that
        // gets here. The reset also keeps the flight from running again on the next page turn.
        engine::Tweens::DelayedCall(0.1f, [] { Global::currLevel = 0; });
        // Holds Refs to both the card and the flight, as either may be destroyed before the delay
        // is over.
        engine::Tweens::DelayedCall(0.3f, [self, flight] {
            // The popup rises from the card itself.
            if (self && flight) flight->PlayCurrencyAni(self->id, true, &self->transform());
        });
    }
}

void ChallengeItem::SetLevelType(const EnterViewPanel::Record& challengeData, int maxLevel) {
    if (!challengeData || !levelType) return;
    auto design = tarnix::DataService::instance()->gamePredata();
    // Only the level type of this look is used, so the medal code is given as 0. A look without a
    // type leaves the image with its present sprite.
    CardLook l = ChallengeCardLook(challengeData->ID, challengeData->ConstraintType, maxLevel, 0,
                                   FittedWeapon(LevelOf(design.get(), challengeData->ID)));
    if (l.levelType) levelType->setSprite(SpriteNamed(*l.levelType));
}

// Opens the gift panel for a weapon or for currency and goes on to the level when the panel calls
// back. For a currency gift the weapon id and pureFree are not used.
void ChallengeItem::OpenGift(bool weapon, int weaponId, bool pureFree) {
    Trace(fmt::format("level map: card {} offers a gift ({})", id,
                      weapon ? "weapon " + std::to_string(weaponId) : std::string("currency")));
    engine::GameObject* g = engine::Resources::Exists(GiftPanelPath) ? OpenPanel(GiftPanelPath) : nullptr;
    auto* gift = g ? g->GetComponent<economy::GivingWeaponsPanel>() : nullptr;
    if (!gift) {
        // Without the gift panel the card still leads to its level.
        engine::Debug::LogWarning("ChallengeItem: no gift panel in " + GiftPanelPath);
        // A panel that opened without the expected component is removed, or it would stay on
        // screen beside the level's entry panel.
        if (g) engine::Destroy(g);
        OnLevelEnter();
        return;
    }
    engine::Ref<ChallengeItem> self(this);
    // Set before the gift is given, so the way on to the level is in place whenever the panel
    // calls it.
    gift->item = [self] {
        if (self) self->OnLevelEnter();
    };
    if (weapon)
        gift->OnGiveWeapon(weaponId, pureFree);
    else
        gift->OnGiveCurrency();
}

// Chooses what stands between the press and the level. Gifts come before the rating prompt, and a
// press that meets no condition goes straight to OnLevelEnter().
void ChallengeItem::OnClick() {
    UIManager::CancelCurrRoutine();
    const int m = MaxLevel();
    Trace(fmt::format("level map: card {} pressed", id));
    const auto& player = tarnix::Player::instance();
    if (id == Global::assessmentLevel()) {
        // With six levels won and the currency gift not yet taken, pressing card 7 at the rating
        // milestone offers the gift instead of the prompt. Once GiftTakenKey exists, the same
        // press goes on to the prompt.
        if (id == 7 && m == 6 && !engine::PlayerPrefs::HasKey(GiftTakenKey)) return OpenGift(false, 0, false);
        if (id == 25 && !player.IsWeaponOwn(16)) return OpenGift(true, 16, false);
        // The prompt gets the way into the level as a callback and this method returns. If the
        // prompt can't be opened, control falls through to OnLevelEnter() below, so the level can
        // still be reached.
        engine::Ref<ChallengeItem> self(this);
        auto enter = [self] {
            if (self) self->OnLevelEnter();
        };
        // The new-evaluation group rates with stars; the others get the two-button prompt.
        if (UIManager::isNewEvaluate ? EvaluationPanel::Open(enter, 0) != nullptr
                                     : ToEvaluate::Open(enter, 0) != nullptr)
            return;
    } else if (id == 25 && !player.IsWeaponOwn(16)) {
        // Away from the milestone the same weapon is offered with pureFree set to true; a player
        // who already owns it goes on to the level.
        return OpenGift(true, 16, true);
    } else if (id == 38 && !player.IsWeaponOwn(2)) {
        return OpenGift(true, 2, true);
    }
    OnLevelEnter();
}

void ChallengeItem::OnLevelEnter() {
    // Before the first win currLevel isn't recorded, so the cards go on treating the player as one
    // who has entered no level.
    if (MaxLevel() > 0) Global::currLevel = id;
    // The action handed down by the page is used if there is one; otherwise the card falls back on
    // the usual target level.
    EnterViewPanel* panel =
        EnterViewPanel::Open(challengeCfg, itemworker ? itemworker : EnterViewPanel::TargetLevelAction());
    if (!panel) return;
    engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
    auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform());
    // Moves the panel next to the tagged controller, under the same parent. If there is no such
    // object, or it has no parent, the panel stays where it was opened.
    if (controller && controller->transform().parent()) {
        // Passing false keeps the panel's local values instead of its place in the world. The
        // anchors from 0 to 1 then tie it to the full area of the new parent, and the zero
        // position removes any offset left from the old one.
        panel->transform().SetParent(controller->transform().parent(), false);
        if (rect) {
            rect->setAnchorMin({0, 0});
            rect->setAnchorMax({1, 1});
        }
        panel->transform().setLocalPosition({0, 0, 0});
    }
}

void ChallengeItem::OnPointerDown(engine::PointerEventData&) {
    // A press on a locked card is traced but not stopped here: the card still grows and lights up,
    // and OnPointerUp() puts both back.
    if (button && !button->interactable()) Trace(fmt::format("level map: card {} can't be pressed", id));
    if (button) button->transform().setLocalScale({1.05f, 1.05f, 1.05f});
    if (highlight) highlight->gameObject().SetActive(true);
}

void ChallengeItem::OnPointerUp(engine::PointerEventData&) {
    if (button) button->transform().setLocalScale({1, 1, 1});
    if (highlight) highlight->gameObject().SetActive(false);
}

// Builds the cards once. The test on items lets showChallenge() call this directly without harm,
// whether or not the engine has run it already. When the blueprint is missing, items stays empty
// and a later call tries again.
void ChallengePage::Awake() {
    if (!container || !items.empty()) return;
    auto* bp = Zt::Loader::ResLoaderMgr::Instance()->Load<engine::Blueprint>(CardPath, "", 5);
    if (!bp) {
        engine::Debug::LogError("ChallengePage: no blueprint for " + CardPath);
        return;
    }
    // At least one column, as the count is used as a divisor below.
    const int cols = std::max(1, NUMBER_OF_COLUMNS);
    for (int i = 0; i < PageSize(); ++i) {
        engine::GameObject* g = engine::Instantiate(bp, container.get());
        g->setName(fmt::format("Card{}", i));
        // Cards run left to right and then down, which is why y is negative. With 3 columns, card
        // 4 has column 4 % 3 = 1 and row 4 / 3 = 1, so it sits at (cellWidth, -cellHeight).
        g->transform().setLocalPosition({cellWidth * (i % cols), -cellHeight * (i / cols), 0});
        items.emplace_back(g->GetComponent<ChallengeItem>());
    }
}

// Spreads one page of records over the cards. Cards beyond the end of the list are hidden, not
// destroyed, so a full page can use them again: 5 records on a page of 12 leave 7 cards hidden. A
// null list changes nothing.
void ChallengePage::setCell(const std::vector<EnterViewPanel::Record>* list,
                            const EnterViewPanel::Action& worker, economy::CurrencyAniCtrl* currencyAni) {
    if (!list) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ChallengeItem* card = items[i].get();
        // An entry is null when the card blueprint carries no ChallengeItem.
        if (!card) continue;
        if (i < list->size()) {
            card->ConfigureCellData((*list)[i], currencyAni);
            card->gameObject().SetActive(true);
        } else {
            card->gameObject().SetActive(false);
        }
        card->itemworker = worker;
    }
}

void ChallengePage::ConfigureCellData() {
    const std::any* item = DataObject();
    if (!item) return;
    // The pointer form of any_cast gives null for a different type instead of throwing, so a page
    // holding anything but Records leaves the cards as they are.
    if (const auto* list = std::any_cast<Records>(item)) setCell(list, itemworker, pageCurrencyAni);
}

void ChallengeView::Start() {
    if (BtnRight) listeners_ += BtnRight->onClick.AddListener(Call(this, &ChallengeView::goToNext));
    if (BtnLeft) listeners_ += BtnLeft->onClick.AddListener(Call(this, &ChallengeView::goToPrev));
    if (btnCharts)
        listeners_ += btnCharts->onClick.AddListener([] {
            // These two listeners capture nothing from the view, so they need no guard against its
            // destruction.
            UIManager::CancelCurrRoutine();
            OpenPanel(ChartsPanel::Path);
        });
    if (btnRecords)
        listeners_ += btnRecords->onClick.AddListener([] {
            UIManager::CancelCurrRoutine();
            auto* loader = Zt::Loader::ResLoaderMgr::Instance();
            if (!loader) return;
            Trace("level map: the records");
            loader->LoadSceneAsync("Rec", kBlueprintCache, {}, {});
        });
    // Without this flag the map stays empty until other code hands it a list through
    // showChallenge().
    if (!fillFromTable) return;
    ChallengeManager& mgr = ChallengeManager::instance();
    mgr.InitChallengeData();
    std::vector<EnterViewPanel::Record> list;
    // The list takes over the order of commonChallengeData, which is keyed by real id, and the
    // pages are cut from it in that order.
    for (const auto& [realId, record] : mgr.commonChallengeData) list.push_back(record);
    showChallenge(std::move(list), EnterViewPanel::TargetLevelAction());
}

void ChallengeView::showChallenge(std::vector<EnterViewPanel::Record> list, EnterViewPanel::Action worker) {
    if (!scrollMgr) scrollMgr = engine::Ref<ChallengePage>(GetComponentInChildren<ChallengePage>());
    if (!scrollMgr) return;
    // The page may not have been woken yet, for instance while its object is inactive, and without
    // cards there would be nothing to fill.
    scrollMgr->Awake();
    const int k = scrollMgr->PageSize();
    pages_.clear();
    // Each page goes into pages_ as one object, and ChallengePage::ConfigureCellData() unpacks it
    // as Records. The element type of SplitPages() has to stay the same as that one.
    for (auto& page : SplitPages(list, k)) pages_.emplace_back(std::move(page));
    worker_ = std::move(worker);
    // Forgets the old page; otherwise ShowPage() would take the same index in a new list for the
    // page already shown and return.
    currentPage_ = -1;
    // Opens on the page that suits the player's progress, but no further than the last one. An
    // empty list gives an index below 0, which ShowPage() turns down.
    ShowPage(std::min(FirstPageShown(MaxLevel(), k), pageCount() - 1));
}

void ChallengeView::ShowPage(int index) {
    // Covers steps past either end as well as a repeat of the current page, so the arrows can ask
    // for a neighbour without checking first.
    if (index < 0 || index >= pageCount() || index == currentPage_ || !scrollMgr) return;
    currentPage_ = index;
    Trace(fmt::format("level map: page {} of {}", index + 1, pageCount()));
    if (pageText) pageText->setText(fmt::format("{}/{}", index + 1, pageCount()));
    // Pages count from 0 inside and from 1 on screen: index 0 of 4 reads "1/4", with the left
    // arrow off and the right one on.
    if (BtnLeft) BtnLeft->setInteractable(index > 0);
    if (BtnRight) BtnRight->setInteractable(index + 1 < pageCount());
    // The action and the currency flight must be in place before the cell is configured, because
    // the page passes them on to its cards while filling them.
    scrollMgr->itemworker = worker_;
    scrollMgr->pageCurrencyAni = currencyAni.get();
    // The cell receives a pointer into pages_, so the vector mustn't be changed while this page
    // may still be filled from it.
    scrollMgr->Init(nullptr, &pages_[static_cast<std::size_t>(index)], index, 0, 0, nullptr);
    scrollMgr->ConfigureCell();
}

// Created on the first call and shared from then on. It holds no records until InitChallengeData()
// has run.
ChallengeManager& ChallengeManager::instance() {
    static ChallengeManager m;
    return m;
}

void ChallengeManager::InitChallengeData() {
    // Must come before the loop: GetGameType() and the look-ups of real ids read this member.
    levels = tarnix::DataService::instance()->gamePredata();
    commonChallengeData.clear();
    practiceChallengeData.clear();
    // A table that can't be read is logged and not passed on. Records sorted in before the error
    // stay, so the map may come up empty or partly filled.
    try {
        for (auto& [key, record] : tarnix::DataServiceCfgs::challengeDataCfgs()) {
            if (!record) continue;
            const tarnix::data::Level* level = LevelOf(levels.get(), record->ID);
            // A record with no level of its own keeps its id as its place.
            const int realId = level ? level->realid() : record->ID;
            // Game type 0 goes to the common set and any other to the practice set. A record
            // without a design level has type 0 and so counts as common.
            auto& set = GetGameType(record->ID) != 0 ? practiceChallengeData : commonChallengeData;
            // When two records share a real id, the later one replaces the earlier.
            set[realId] = record;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ChallengeManager: no challenge table: ") + e.what());
    }
}

// Gives 0 both before the design data is loaded and for a level it doesn't know. That differs from
// InitChallengeData(), where an unknown level keeps its own id.
int ChallengeManager::GetRealID(const Zt::Protobuf::ProChallengeData& challengeData) const {
    if (!levels || levels->levels().empty()) {
        engine::Debug::Log("===== Initialization failed====");
        return 0;
    }
    const tarnix::data::Level* level = LevelOf(levels.get(), challengeData.ID);
    return level ? level->realid() : 0;
}

int ChallengeManager::GetGameType(int level) const {
    const tarnix::data::Level* l = LevelOf(levels.get(), level);
    // Here 0 is a real type as well as the answer for an unknown level, so a caller can't tell the
    // two apart.
    return l ? static_cast<int>(l->gametype()) : 0;
}

void LevelProgressInfo::Start() {
    if (!mTrans.empty()) Fill();
}

// Paints the strip of levels around the player's progress. ProgressStrip() decides which level
// each node stands for, and this method writes the result into whatever parts a node has.
void LevelProgressInfo::Fill() {
    const int m = MaxLevel();
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto nodes = ProgressStrip(m, static_cast<int>(mTrans.size()), design.get());
    std::string line;
    for (std::size_t i = 0; i < nodes.size() && i < mTrans.size(); ++i) {
        const ProgressNode& n = nodes[i];
        engine::Transform* node = mTrans[i].get();
        if (!node) continue;
        // The expected shape of a node is an image as child 0 with the number as its first child,
        // and an icon as child 1. Any part that is missing is skipped.
        engine::Transform* imageNode = node->childCount() > 0 ? node->GetChild(0) : nullptr;
        auto* image = imageNode ? imageNode->gameObject().GetComponent<engine::Image>() : nullptr;
        auto* number = imageNode && imageNode->childCount() > 0
                           ? imageNode->GetChild(0)->gameObject().GetComponent<engine::Text>()
                           : nullptr;
        if (image) image->setColor({1, 1, 1, 1});
        if (number) {
            number->setText(std::to_string(n.level));
            if (n.grey) number->setColor({0.6941f, 0.6941f, 0.6941f, 1});
        }
        // Comes after the grey colouring, so on the current level the current colour wins.
        if (n.current) {
            node->setLocalScale({1.45f, 1.45f, 1.45f});
            if (image) image->setSprite(bgCurSprite.get());
            if (number) number->setColor({0.2941f, 0.1411f, 0.0392f, 1});
        }
        if (!n.icon.empty() && node->childCount() > 1) {
            engine::Transform* iconNode = node->GetChild(1);
            iconNode->gameObject().SetActive(true);
            if (auto* icon = iconNode->gameObject().GetComponent<engine::Image>()) {
                // Any icon name other than "boss" and "gold" gets the unlimited firepower sprite.
                icon->setSprite(n.icon == "boss"   ? bossImg.get()
                                : n.icon == "gold" ? goldImg.get()
                                                   : unlimitedFirepowerImg.get());
                icon->SetNativeSize();
            }
        }
        // Collects a readable form of the strip for the trace, with the current level in square
        // brackets and the icon in round ones, such as "5 6 [7] 8(boss)".
        line += (i ? " " : "") + (n.current ? "[" + std::to_string(n.level) + "]" : std::to_string(n.level)) +
                (n.icon.empty() ? "" : "(" + n.icon + ")");
    }
    Trace("level map: progress " + line);
}

void LevelKeyInfo::Start() {
    ShowOwned();
}

// Lights as many slots as there are keys, from the left of the list on, and hides the others. With
// two keys, slots 0 and 1 are shown. The row is left alone when the keys outnumber the slots.
void LevelKeyInfo::ShowOwned() {
    const int keys = tarnix::Player::instance().Keys();
    // Only the keys a new one can join are shown: with every slot full there is nothing to fly to.
    if (keys <= 2 && keys <= static_cast<int>(mList.size()))
        for (std::size_t i = 0; i < mList.size(); ++i)
            if (mList[i]) mList[i]->gameObject().SetActive(static_cast<int>(i) < keys);
    Trace(fmt::format("{}: keys {} of {}", place, keys, mList.size()));
}

void LevelKeyInfo::OnFallKey(engine::Vector3 hitPosition) {
    index = tarnix::Player::instance().Keys();
    // An empty result means there is no slot to fly to, and the drop ends here. Otherwise index
    // lies inside the list, which the loop below relies on when it reads the entries before it.
    auto slot = KeySlot(index, static_cast<int>(mList.size()));
    if (!slot) {
        Trace(fmt::format("{}: a key dropped with every slot full ({})", place, index));
        return;
    }
    for (int i = 0; i < index; ++i)
        if (mList[static_cast<std::size_t>(i)])
            mList[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
    if (mAni) mAni->Play("KeyPointAni");
    engine::Ref<LevelKeyInfo> self(this);
    // The key sets off two seconds after the drop, by which time the object may be gone.
    engine::Tweens::DelayedCall(2.0f, [self, hitPosition] {
        if (self) self->Fly(hitPosition);
    });
}

// Opens a key under this object, starts it at the place of the hit and carries it to its slot in
// timed steps. If the panel can't be opened nothing is shown, and the slot isn't lit here.
void LevelKeyInfo::Fly(engine::Vector3 hitPosition) {
    engine::GameObject* key = OpenPanel(KeyPath, &transform());
    if (!key) return;
    key->SetActive(false);
    Zt::Sound::SoundManager::Instance()->Play("SE_OPEN_BOX", 2, false, 1);
    key->SetActive(true);
    auto* keyAni = key->GetComponent<engine::Animation>();
    if (keyAni) keyAni->Play("KeyBeginAni");
    engine::Vector3 vp =
        mCamera ? mCamera->WorldToViewportPoint(hitPosition) : engine::Vector3{0.5f, 0.5f, 0};
    // Turns a position between 0 and 1 into an offset from the centre. With a height of 600, y =
    // 0.25 gives (0.25 - 0.5) * 600 = -150.
    key->transform().setLocalPosition({(vp.x - 0.5f) * width, (vp.y - 0.5f) * height, 0});
    auto* c = keyAni ? keyAni->GetClip("KeyBeginAni") : nullptr;
    const float begin = (c ? c->length() : 0) + 0.5f;
    engine::Ref<LevelKeyInfo> self(this);
    engine::Ref<engine::GameObject> flying(key);
    const std::size_t slot = static_cast<std::size_t>(index);
    engine::Tweens::DelayedCall(begin, [self, flying, slot] {
        // Checked again after the wait: the row, the key or the slot may have been destroyed
        // meanwhile. This is also where an unset slot ends the flight.
        if (!self || !flying || slot >= self->mList.size() || !self->mList[slot]) return;
        Zt::Sound::SoundManager::Instance()->Play("UI_STAGE_INFO", 2, false, 1);
        engine::Transform* kt = &flying->transform();
        engine::Vector3 target = self->mList[slot]->localPosition();
        engine::Tweens::To<engine::Vector3>([kt] { return kt->localPosition(); },
                                            [kt](engine::Vector3 v) { kt->setLocalPosition(v); }, target,
                                            0.5f, kt)
            .OnComplete([self, flying, slot] {
                if (!self || !flying) return;
                Zt::Sound::SoundManager::Instance()->Play("SE_GETCURRENCY", 2, false, 1);
                auto* a = flying->GetComponent<engine::Animation>();
                if (a) a->Play("KeyFinishAni");
                auto* fc = a ? a->GetClip("KeyFinishAni") : nullptr;
                // Without a finish clip the wait is one second. The key is still tested separately
                // inside, so the slot lights up even when the key object has already gone.
                engine::Tweens::DelayedCall((fc ? fc->length() : 0) + 1.0f, [self, flying, slot] {
                    if (!self) return;
                    if (slot < self->mList.size() && self->mList[slot])
                        self->mList[slot]->gameObject().SetActive(true);
                    if (flying) flying->SetActive(false);
                    if (self->mAni) self->mAni->Play("KeyPointDisappearAni");
                    Trace(fmt::format("{}: a key landed on slot {}", self->place, slot));
                });
            });
    });
}

void ChartsPanel::Start() {
    if (btnClose) listeners_ += btnClose->onClick.AddListener(Call(this, &ChartsPanel::Close));
}

void ChartsPanel::Close() {
    // The click sound is played if an audio object exists; the panel closes either way.
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Click);
    Trace(Path + ": exit");
    engine::Destroy(&gameObject());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LevelMap) {
    using namespace screens;
    engine::ComponentTypes::Define<ChallengeData>("ChallengeData")
        .Base<engine::Component>()
        .Field("constraintType", &ChallengeData::constraintType)
        .Field("ConstraintValue", &ChallengeData::ConstraintValue)
        .Field("CopperScore", &ChallengeData::CopperScore)
        .Field("SilverScore", &ChallengeData::SilverScore)
        .Field("GoldScore", &ChallengeData::GoldScore)
        .Field("DefaultPlayerPos", &ChallengeData::DefaultPlayerPos);
    engine::ComponentTypes::Define<ChallengeItem>("ChallengeItem")
        .Base<engine::Component>()
        .Field("button", &ChallengeItem::button)
        .Field("commonGroup", &ChallengeItem::commonGroup)
        .Field("timeGroup", &ChallengeItem::timeGroup)
        .Field("crownGroup", &ChallengeItem::crownGroup)
        .Field("commonText", &ChallengeItem::commonText)
        .Field("timeText", &ChallengeItem::timeText)
        .Field("crownText", &ChallengeItem::crownText)
        .Field("openText", &ChallengeItem::openText)
        .Field("commonBg", &ChallengeItem::commonBg)
        .Field("timeBg", &ChallengeItem::timeBg)
        .Field("medal", &ChallengeItem::medal)
        .Field("levelType", &ChallengeItem::levelType)
        .Field("crownBadge", &ChallengeItem::crownBadge)
        .Field("highlight", &ChallengeItem::highlight)
        .Field("ani", &ChallengeItem::ani);
    // The page is registered with ScrollableCell as its base, unlike the other components here,
    // because ChallengeView fills it through that interface.
    engine::ComponentTypes::Define<ChallengePage>("ChallengePage")
        .Base<ScrollableCell>()
        .Field("NUMBER_OF_COLUMNS", &ChallengePage::NUMBER_OF_COLUMNS)
        .Field("NUMBER_OF_ROWS", &ChallengePage::NUMBER_OF_ROWS)
        .Field("cellWidth", &ChallengePage::cellWidth)
        .Field("cellHeight", &ChallengePage::cellHeight)
        .Field("container", &ChallengePage::container);
    engine::ComponentTypes::Define<ChallengeView>("ChallengeView")
        .Base<engine::Component>()
        .Field("BtnRight", &ChallengeView::BtnRight)
        .Field("BtnLeft", &ChallengeView::BtnLeft)
        .Field("scrollMgr", &ChallengeView::scrollMgr)
        .Field("pageText", &ChallengeView::pageText)
        .Field("currencyAni", &ChallengeView::currencyAni)
        .Field("btnCharts", &ChallengeView::btnCharts)
        .Field("btnRecords", &ChallengeView::btnRecords)
        .Field("fillFromTable", &ChallengeView::fillFromTable);
    engine::ComponentTypes::Define<LevelProgressInfo>("LevelProgressInfo")
        .Base<engine::Component>()
        .Field("mTrans", &LevelProgressInfo::mTrans)
        .Field("bossImg", &LevelProgressInfo::bossImg)
        .Field("goldImg", &LevelProgressInfo::goldImg)
        .Field("unlimitedFirepowerImg", &LevelProgressInfo::unlimitedFirepowerImg)
        .Field("bgCurSprite", &LevelProgressInfo::bgCurSprite);
    engine::ComponentTypes::Define<LevelKeyInfo>("LevelKeyInfo")
        .Base<engine::Component>()
        .Field("mList", &LevelKeyInfo::mList)
        .Field("mAni", &LevelKeyInfo::mAni)
        .Field("mCamera", &LevelKeyInfo::mCamera)
        .Field("width", &LevelKeyInfo::width)
        .Field("height", &LevelKeyInfo::height)
        .Field("place", &LevelKeyInfo::place);
    engine::ComponentTypes::Define<ChartsPanel>("ChartsPanel")
        .Base<engine::Component>()
        .Field("btnClose", &ChartsPanel::btnClose);
}
