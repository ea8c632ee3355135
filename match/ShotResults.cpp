/*
 * Shows the outcome of a shot and pays out a gift of currency. The shot part picks one of several
 * layouts, fills in its texts and returns the length of the clip it started, so a caller can tell
 * how long the display runs. The gift part stores the two amounts first, since both the choice of
 * entry clip and the count-up read them, then plays the clip and rolls the numbers up from zero.
 * Clicking to receive grants those same stored amounts and closes the panel.
 */
#include "match/ShotResults.h"

#include <cmath>

#include "economy/GivingWeaponsPanel.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/sound/SoundManager.h"
#include "screens/MainScreen.h"
#include "screens/UIManager.h"

namespace {
// Null is accepted here and in ShownText, so callers can toggle optional objects without testing
// each one.
void Shown(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
void ShownText(engine::Text* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
}  // namespace

// Returns the clip's length, or 0 when there is no animation, the clip won't play or it has no
// state. A caller can't tell these cases apart from the 0 alone.
float UIShootResult::Play(const std::string& clip) {
    if (!animCtrl || !animCtrl->Play(clip)) return 0;
    auto* state = animCtrl->GetState(clip);
    return state ? state->length() : 0;
}

// A negative num returns 0 before anything is touched, so whatever was on screen stays as it was.
// Otherwise both layouts are hidden first and exactly one is shown again, which keeps an earlier
// result from lying under the new one.
float UIShootResult::ShowRingNum(int num, int countOfHit, bool isMakeAchievement, int weaponType) {
    if (num < 0) return 0;
    Shown(common, false);
    Shown(combo, false);
    // Default target for the number; only the combo layout redirects it to comboScore, so the
    // single setText further down serves both layouts.
    engine::Text* score = txt_Result_Common;
    std::string clip = "ShootResult_Show";
    if (isMakeAchievement) {
        // Only 2 and 3 have sprites of their own; any other count, such as 4, falls through to
        // perfect.
        engine::Sprite* s = countOfHit == 2 ? great : countOfHit == 3 ? Wonderful : perfect;
        for (engine::Image* img : {achievement, achievementNew})
            if (img) {
                img->setSprite(s);
                // Sprites may differ in size, and without this the new one would be stretched into
                // the previous one's rectangle.
                img->SetNativeSize();
            }
        // Weapon type 2 keeps the common layout even for an achievement and differs by its clip,
        // while other types switch to the combo layout, where a count of 3 reads "x 3".
        if (weaponType == 2) {
            Shown(common, true);
            ShownText(txt_Result_Common, true);
            ShownText(txt_Miss_Result, false);
            clip = "ShootResult_Show_New";
        } else {
            Shown(combo, true);
            if (comboCount) comboCount->setText("x " + std::to_string(countOfHit));
            clip = "ShootResult_achievement";
            score = comboScore;
        }
    } else {
        Shown(common, true);
        ShownText(txt_Result_Common, true);
        ShownText(txt_Miss_Result, false);
    }
    if (score) score->setText(std::to_string(num));
    return Play(clip);
}

// Shares the common layout and its clip with an ordinary score, so the score text must be hidden
// here, just as ShowRingNum hides the miss text.
float UIShootResult::showMiss() {
    Shown(common, true);
    Shown(combo, false);
    ShownText(txt_Result_Common, false);
    if (txt_Miss_Result) {
        txt_Miss_Result->setText("MISS");
        ShownText(txt_Miss_Result, true);
    }
    return Play("ShootResult_Show");
}

// The backpack build's count clip starts the count from its own event.
UISettle::UISettle() {
    // The clip can set the counting time through the event's float parameter; zero or less means
    // none was given, and 1.27 is used.
    AddEventHandler("PlayfigureAni", [this](const engine::AnimationEvent& e) {
        PlayfigureAni(e.floatParameter > 0 ? e.floatParameter : 1.27f);
    });
}

void UISettle::Start() {
    if (clickToReceive) listeners_ += clickToReceive->onClick.AddListener([this] { ReceiveCurrency(); });
}

void UISettle::OnEnable() {
    // Shown by the gift panel it belongs to: the gift is counted up.
    if (!givingWeapon) givingWeapon = GetComponentInParent<economy::GivingWeaponsPanel>();
    // Without a parent panel, or while its settleShown is false, enabling this object starts
    // nothing.
    if (!givingWeapon || !givingWeapon->settleShown) return;
    const auto gift = economy::GivingWeaponsPanel::GiftAmounts();
    // The amounts must be stored before PalyEnterAni, which chooses its clip by them. The length
    // it returns becomes the counting time, so numbers and clip end together.
    OnSettleRewardCurrency(gift.dollars, gift.diamonds);
    PlayfigureAni(PalyEnterAni());
}

void UISettle::OnSettleRewardCurrency(int dollarAmount, int diamondAmount) {
    dollars = dollarAmount;
    diamonds = diamondAmount;
}

float UISettle::PalyEnterAni() {
    if (Box) Box->setEnabled(true);
    if (dollarText) dollarText->setText("");
    if (diamondText) diamondText->setText("");
    // The backpack flag wins over the amounts. Otherwise 50 dollars with 5 diamonds takes the
    // first clip below, 50 with 0 the money-only one, and 0 with 5 the last. Two zeros also land
    // on money-only, because only diamonds are tested there.
    std::string clip = screens::UIManager::isOpenBackPack ? "CountMoneyNewAni"
                       : dollars != 0 && diamonds != 0    ? "CountDownMoneyAni"
                       : diamonds == 0                    ? "CountDownOnlyMoneyAni"
                                                          : "CountDownMasonryAni";
    if (!ani || !ani->Play(clip)) return 0;
    auto* state = ani->GetState(clip);
    return state ? state->length() : 0;
}

void UISettle::PlayfigureAni(float length) {
    auto count = [this, length](engine::Text* label, int to) {
        if (!label) return;
        // The tween outlives this call, so it holds a Ref and tests it on each step in case the
        // label is destroyed during the count.
        engine::Ref<engine::Text> text(label);
        engine::Tweens::Float(0, static_cast<float>(to), length, [text](float v) {
            // Rounds to the nearest whole number: 49.6 shows as 50, where a plain cast would show
            // 49.
            if (text) text->setText(std::to_string(static_cast<int>(std::lround(v))));
        }).SetTarget(&gameObject());
    };
    count(dollarText, dollars);
    count(diamondText, diamonds);
}

void UISettle::ReceiveCurrency() {
    economy::Grant g;
    g.dollars = dollars;
    g.diamonds = diamonds;
    economy::Purchase::Give(g, "Gift");
    if (auto* bg = engine::FindObjectOfType<screens::GameBGView>()) bg->Refresh();
    engine::PlayerPrefs::SetInt("AlreadyReceived", 1);
    // The panel is hidden before the rating prompt opens, and destroyed only after the prompt has
    // been handed the item and level read from givingWeapon.
    Shown(parents, false);
    if (givingWeapon && givingWeapon->openRatingPrompt)
        givingWeapon->openRatingPrompt(givingWeapon->item, givingWeapon->level);
    if (parents) engine::Destroy(parents);
}

ENGINE_COMPONENT_TYPES(ShotResults) {
    engine::ComponentTypes::Define<UIShootResult>("UIShootResult")
        .Base<engine::Component>()
        .Field("animCtrl", &UIShootResult::animCtrl)
        .Field("txt_Result_Common", &UIShootResult::txt_Result_Common)
        .Field("great", &UIShootResult::great)
        .Field("Wonderful", &UIShootResult::Wonderful)
        .Field("perfect", &UIShootResult::perfect)
        .Field("achievement", &UIShootResult::achievement)
        .Field("achievementNew", &UIShootResult::achievementNew)
        .Field("common", &UIShootResult::common)
        .Field("combo", &UIShootResult::combo)
        .Field("comboCount", &UIShootResult::comboCount)
        .Field("comboScore", &UIShootResult::comboScore)
        .Field("txt_Miss_Result", &UIShootResult::txt_Miss_Result);
    engine::ComponentTypes::Define<FigureAniEventNew>("FigureAniEventNew")
        .Base<engine::Component>()
        .Field("panel", &FigureAniEventNew::panel);
    // givingWeapon and the two amounts are not registered; OnEnable fills them at run time.
    engine::ComponentTypes::Define<UISettle>("UISettle")
        .Base<engine::Component>()
        .Field("dollarText", &UISettle::dollarText)
        .Field("diamondText", &UISettle::diamondText)
        .Field("clickToReceive", &UISettle::clickToReceive)
        .Field("ani", &UISettle::ani)
        .Field("parents", &UISettle::parents)
        .Field("Box", &UISettle::Box);
}
