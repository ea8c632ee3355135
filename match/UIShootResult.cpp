/*
 * Shows the result of a shot as a plain score, an achievement or a miss. The common and combo
 * groups take turns: one is shown, the other hidden, and inside the common group the score and the
 * miss text share the place in the same way. Both ShowRingNum and showMiss end by playing a clip
 * and return its length in seconds, so a caller can wait for it.
 */
#include "match/UIShootResult.h"

#include <cmath>

#include "detail/ShotResultHelpers.h"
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
#include "screens/UIManager.h"

using shot_results::detail::Shown;
using shot_results::detail::ShownText;

float UIShootResult::Play(const std::string& clip) {
    // A length of 0 tells the caller that there is nothing to wait for.
    if (!animCtrl || !animCtrl->Play(clip)) return 0;
    auto* state = animCtrl->GetState(clip);
    return state ? state->length() : 0;
}

float UIShootResult::ShowRingNum(int num, int countOfHit, bool isMakeAchievement, int weaponType) {
    // A negative score changes nothing on screen; misses go through showMiss.
    if (num < 0) return 0;
    // Both groups are hidden first, so a layout left by the shot before can't stay beside the new
    // one.
    Shown(common, false);
    Shown(combo, false);
    engine::Text* score = txt_Result_Common;
    std::string clip = "ShootResult_Show";
    if (isMakeAchievement) {
        // Two hits give great and three give Wonderful; any other count, 1 or 4 for example, gives
        // perfect.
        engine::Sprite* s = countOfHit == 2 ? great : countOfHit == 3 ? Wonderful : perfect;
        // Both images get the sprite, whichever group is shown afterwards.
        for (engine::Image* img : {achievement, achievementNew})
            if (img) {
                img->setSprite(s);
                // Must follow setSprite, as the size is taken from the sprite now set.
                img->SetNativeSize();
            }
        // Weapon type 2 shows its achievement in the common group, without the number of hits. For
        // other types a score of 27 with 3 hits shows the combo group with "x 3", and 27 goes to
        // comboScore.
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

float UIShootResult::showMiss() {
    Shown(common, true);
    Shown(combo, false);
    // The score text is switched off here, and ShowRingNum switches the miss text off in turn.
    ShownText(txt_Result_Common, false);
    if (txt_Miss_Result) {
        txt_Miss_Result->setText("MISS");
        ShownText(txt_Miss_Result, true);
    }
    // A miss plays the same clip as a plain score.
    return Play("ShootResult_Show");
}

ENGINE_COMPONENT_TYPES(UIShootResult) {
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
}
