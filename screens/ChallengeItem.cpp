/*
 * Drives one card of the level map, from its look to the way into its level. ConfigureCellData
 * takes a challenge record, works out status and look from the highest level and the medal, and
 * fills one of three layouts. A press goes through OnClick, which may put a gift or a rating
 * prompt first, and ends in OnLevelEnter. Global::currLevel ties the two halves together:
 * OnLevelEnter stores the level entered, and a later ConfigureCellData reads it to choose unlock
 * clips and the currency flight.
 */
#include "screens/ChallengeItem.h"

#include <fmt/format.h>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "economy/CurrencyAniCtrl.h"
#include "economy/GivingWeaponsPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "screens/LevelMapShared.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"

namespace screens {

using levelmap::LevelOf;
using levelmap::MaxLevel;
using LiveCall::Call;

namespace {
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

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// The level's weapon kind as the card reads it: 0 rifle kind, 2 sprayer kind.
int FittedWeapon(const tarnix::data::Level* level) {
    return level ? static_cast<int>(level->fittedweapon()) : 0;
}
}  // namespace

void ChallengeItem::Start() {
    // The flag keeps a repeated Start from adding a second listener, which would open the level
    // twice per press.
    if (button && !listening_) {
        listening_ = true;
        listeners_ += button->onClick.AddListener(Call(this, &ChallengeItem::OnClick));
    }
}

// Looks are given as sprite names, and this table maps them to the card's own references. An
// unknown name gives null, as does a known one whose reference is empty.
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
    // Traced even when the card has no animator, so the log shows the clip that was chosen, not
    // that it was seen.
    Trace(fmt::format("level map: card {} plays {}", id, clip));
}

void ChallengeItem::ConfigureCellData(const EnterViewPanel::Record& challengeData,
                                      economy::CurrencyAniCtrl* currencyAni) {
    // Stored before the null test, so a card given no record also forgets its previous one, though
    // its visible look stays as it was.
    challengeCfg = challengeData;
    if (!challengeData) return;
    // All three groups are hidden first, because a card configured again may change layout and
    // would otherwise show two at once.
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
    // The unlock clip plays in two cases: on the current card when no level is remembered, or on
    // the highest passed card when the remembered level is the one after it. With m = 12 and
    // currLevel 13, that is card 12 if it counts as passed.
    const bool unlockClip = (status_ == CardStatus::Current && Global::currLevel == 0) ||
                            (status_ == CardStatus::Passed && Global::currLevel == m + 1 && id == m);
    const std::string number = std::to_string(id);
    switch (look_.layout) {
        case CardLook::Layout::Crown:
            Show(crownGroup, true);
            if (crownText) crownText->setText(number);
            if (crownBadge) crownBadge->setSprite(SpriteNamed(look_.crownBadge));
            // The crown has its own clip, under the same id and level condition as the passed case
            // above but without looking at the status.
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
            // The number appears in one of two texts: openText on a passed card, timeText on any
            // other. Both are set on every pass, so a card that has since been passed switches
            // over.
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
                // Has to follow setSprite, since the native size is taken from the sprite in
                // place.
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
        // With currLevel 9 the flight starts from card 8, and only while currency is waiting to be
        // shown. The references let the delayed call find out that the card or the flight has
        // gone.
        engine::Ref<ChallengeItem> self(this);
        engine::Ref<economy::CurrencyAniCtrl> flight(currencyAni);
        // Clearing the level keeps a later refresh from starting the flight again. The 0.1 second
        // delay leaves the value readable for cards configured right after this one.
        engine::Tweens::DelayedCall(0.1f, [] { Global::currLevel = 0; });
        engine::Tweens::DelayedCall(0.3f, [self, flight] {
            // The popup rises from the card itself.
            if (self && flight) flight->PlayCurrencyAni(self->id, true, &self->transform());
        });
    }
}

void ChallengeItem::SetLevelType(const EnterViewPanel::Record& challengeData, int maxLevel) {
    if (!challengeData || !levelType) return;
    auto design = tarnix::DataService::instance()->gamePredata();
    // Medal 0 is passed because only the levelType part of the look is used here. When the look
    // names none, the image keeps its sprite.
    CardLook l = ChallengeCardLook(challengeData->ID, challengeData->ConstraintType, maxLevel, 0,
                                   FittedWeapon(LevelOf(design.get(), challengeData->ID)));
    if (l.levelType) levelType->setSprite(SpriteNamed(*l.levelType));
}

// Opens the gift panel in front of the level. The level is entered through the callback given to
// the panel, so the gift delays the entry and does not replace it.
void ChallengeItem::OpenGift(bool weapon, int weaponId, bool pureFree) {
    Trace(fmt::format("level map: card {} offers a gift ({})", id,
                      weapon ? "weapon " + std::to_string(weaponId) : std::string("currency")));
    engine::GameObject* g = engine::Resources::Exists(GiftPanelPath) ? OpenPanel(GiftPanelPath) : nullptr;
    auto* gift = g ? g->GetComponent<economy::GivingWeaponsPanel>() : nullptr;
    if (!gift) {
        // Without the gift panel the card still leads to its level.
        engine::Debug::LogWarning("ChallengeItem: no gift panel in " + GiftPanelPath);
        // The blueprint may exist yet lack the component; the opened object is then removed so
        // that it does not lie over the level panel.
        if (g) engine::Destroy(g);
        OnLevelEnter();
        return;
    }
    engine::Ref<ChallengeItem> self(this);
    // Set before the gift is given, so the way onward is in place whatever the panel does in that
    // call.
    gift->item = [self] {
        if (self) self->OnLevelEnter();
    };
    if (weapon)
        gift->OnGiveWeapon(weaponId, pureFree);
    else
        gift->OnGiveCurrency();
}

// Decides what comes before the level. On the assessment level a due gift wins over the rating
// prompt; on other levels only the weapon gifts for 25 and 38 apply. Whatever is left falls
// through to OnLevelEnter.
void ChallengeItem::OnClick() {
    UIManager::CancelCurrRoutine();
    const int m = MaxLevel();
    Trace(fmt::format("level map: card {} pressed", id));
    const auto& player = tarnix::Player::instance();
    if (id == Global::assessmentLevel()) {
        // The currency gift needs all three: card 7, a highest level of exactly 6, and no
        // GiftTakenKey saved. At a highest level of 7 the card goes on to the prompt instead.
        if (id == 7 && m == 6 && !engine::PlayerPrefs::HasKey(GiftTakenKey)) return OpenGift(false, 0, false);
        if (id == 25 && !player.IsWeaponOwn(16)) return OpenGift(true, 16, false);
        engine::Ref<ChallengeItem> self(this);
        // The prompt gets the level entry as its callback. If neither kind of prompt can be
        // opened, control leaves this branch and the level is entered directly.
        auto enter = [self] {
            if (self) self->OnLevelEnter();
        };
        // The new-evaluation group rates with stars; the others get the two-button prompt.
        if (UIManager::isNewEvaluate ? EvaluationPanel::Open(enter, 0) != nullptr
                                     : ToEvaluate::Open(enter, 0) != nullptr)
            return;
    } else if (id == 25 && !player.IsWeaponOwn(16)) {
        // The same weapon as in the assessment case, but here with pureFree set to true.
        return OpenGift(true, 16, true);
    } else if (id == 38 && !player.IsWeaponOwn(2)) {
        return OpenGift(true, 2, true);
    }
    OnLevelEnter();
}

void ChallengeItem::OnLevelEnter() {
    // Remembered for the map's next refresh, where the cards compare their ids with it.
    if (MaxLevel() > 0) Global::currLevel = id;
    // An itemworker set on the card takes precedence over the panel's default action.
    EnterViewPanel* panel =
        EnterViewPanel::Open(challengeCfg, itemworker ? itemworker : EnterViewPanel::TargetLevelAction());
    if (!panel) return;
    engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
    auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform());
    // Puts the panel beside the object tagged GameController. If there is no such object, or it
    // has no parent, the panel stays where Open placed it.
    if (controller && controller->transform().parent()) {
        panel->transform().SetParent(controller->transform().parent(), false);
        if (rect) {
            // Anchors from 0,0 to 1,1 tie the panel to all four edges of its new parent.
            rect->setAnchorMin({0, 0});
            rect->setAnchorMax({1, 1});
        }
        panel->transform().setLocalPosition({0, 0, 0});
    }
}

void ChallengeItem::OnPointerDown(engine::PointerEventData&) {
    if (button && !button->interactable()) Trace(fmt::format("level map: card {} can't be pressed", id));
    // The card grows and lights up even when the button is not interactable; only the press itself
    // is withheld. OnPointerUp undoes both.
    if (button) button->transform().setLocalScale({1.05f, 1.05f, 1.05f});
    if (highlight) highlight->gameObject().SetActive(true);
}

void ChallengeItem::OnPointerUp(engine::PointerEventData&) {
    if (button) button->transform().setLocalScale({1, 1, 1});
    if (highlight) highlight->gameObject().SetActive(false);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ChallengeItem) {
    using namespace screens;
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
}
