/*
 * Presents a gift of a weapon or of currency and carries out what follows the tap. OnGiveWeapon or
 * OnGiveCurrency fills the panel, and the button listener from Start then picks the handler by
 * isWeapon and platform. The weapon handlers grant and equip the gun, then go on to the level or
 * to the rating prompt and destroy the panel. The currency handler only swaps the panel for the
 * settlement. Levels and ratings open through the hooks openLevelEntry and openRatingPrompt.
 */
#include "economy/GivingWeaponsPanel.h"

#include "config/DataServiceCfgs.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "economy/Purchase.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/Game.h"
#include "frame/language/MultipleLanguagesInfo.h"
#include "frame/sound/SoundManager.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/EnterViewPanel.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"

namespace economy {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

// The second amount is 20, or 0 while isOpenBackPack is set.
GivingWeaponsPanel::Gift GivingWeaponsPanel::GiftAmounts() {
    return {1000, screens::UIManager::isOpenBackPack ? 0 : 20};
}

void GivingWeaponsPanel::Awake() {
    if (ani) ani->Play(EnterClip);
    Zt::Sound::SoundManager::Instance()->Play("UI_TURN_OUT", 2, false, 1);
}

void GivingWeaponsPanel::Start() {
    engine::Ref<GivingWeaponsPanel> self(this);
    if (btn)
        listeners_ += btn->onClick.AddListener([self] {
            if (!self) return;
            if (!self->isWeapon)
                self->OnClickGift();
            else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
                self->OnClickOnIOS();
            else
                self->OnClickWeapon();
        });
    // Without a row for the current language, mText keeps the text it already has.
    if (const auto* row = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion()))
        if (mText) morlen::FixText(*mText, row->giveHints);
}

// Only fills the panel; the weapon is granted on the tap. An id missing from the table leaves the
// name empty, and any id other than 2 gets the weapon_16 picture. isFree is kept for
// OnClickWeapon, where it decides between the level and the rating prompt.
void GivingWeaponsPanel::OnGiveWeapon(int32_t id, bool isFree) {
    weaponID = id;
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = design->weapons();
    auto it = weapons.find(id);
    rewardName = it == weapons.end() ? "" : it->second.name();
    if (rewardText) rewardText->setText(rewardName);
    Show(currlevel, true);
    isPureFree = isFree;
    gunPicture = id == 2 ? "weapon_2" : "weapon_16";
    engine::Sprite* picture = id == 2 ? weapon_2.get() : weapon_16.get();
    if (gun && picture) {
        gun->setSprite(picture);
        // Follows setSprite because the size is taken from the sprite now set.
        gun->SetNativeSize();
    }
    Show(img_weapon, true);
    screens::Trace(Path + ": weapon " + std::to_string(id) +
                   (isFree ? ", then the level" : ", then the rating"));
}

void GivingWeaponsPanel::OnGiveCurrency() {
    // This is what sends the button to OnClickGift instead of a weapon handler.
    isWeapon = false;
    rewardName = "GIFT";
    if (rewardText) rewardText->setText(rewardName);
    Show(currlevel, false);
    Show(img_box, true);
    screens::Trace(Path + ": the currency gift");
}

// Grants the weapon and equips it in the same Grant; true only if Give reports Outcome::Done.
bool GivingWeaponsPanel::UseWeapon(int32_t id) {
    Grant g;
    g.weapons = {id};
    g.equip = id;
    return Purchase::Give(g, "Pass Level") == Outcome::Done;
}

void GivingWeaponsPanel::OnClickWeapon() {
    // The panel goes at the end of the frame: a second tap in between must not give twice.
    if (answered_) return;
    answered_ = true;
    UseWeapon(weaponID);
    if (isPureFree) {
        // The item callback runs before the level is scheduled. In the rating branch it is handed
        // to the prompt instead of being called here.
        if (item) item();
        if (level > 0) OnChoise(level);
    } else {
        if (openRatingPrompt) openRatingPrompt(item, level);
        // The entry clip runs back out from its end.
        if (engine::AnimationState* state = ani ? ani->GetState(EnterClip) : nullptr) {
            state->setSpeed(-1);
            state->setTime(state->length());
            ani->Play(EnterClip);
            screens::Trace(Path + ": " + EnterClip + " backwards");
        }
    }
    engine::Destroy(&gameObject());
}

// Goes on to the level whatever isPureFree says and never opens the rating prompt. It shares
// answered_ with OnClickWeapon, so one panel answers one tap. item and level can still be read
// after Destroy because the object lives until the end of the frame.
void GivingWeaponsPanel::OnClickOnIOS() {
    if (answered_) return;
    answered_ = true;
    UseWeapon(weaponID);
    engine::Destroy(&gameObject());
    if (item) item();
    if (level > 0) OnChoise(level);
}

// settleShown lets the swap happen once; the panel object is not destroyed here.
void GivingWeaponsPanel::OnClickGift() {
    if (settleShown) return;
    settleShown = true;
    Show(go_panel, false);
    // The settlement counts the gift up as it is shown, and pays it when tapped.
    Show(settle, true);
}

void GivingWeaponsPanel::OnChoise(int levelId) {
    // The view opens after the panel has gone, so the hook must not need the panel.
    auto open = openLevelEntry;
    tarnix::Game::DelayedCall(
        [open, levelId] {
            if (open) open(levelId);
        },
        0.8f);
}

// Matches the call made through openLevelEntry. A missing level and a table that throws both leave
// record empty, so the function logs a warning and returns without opening a view; the exception
// is logged as an error first.
void GivingWeaponsPanel::DefaultLevelEntry(int level) {
    screens::EnterViewPanel::Record record;
    try {
        if (auto* found = tarnix::DataServiceCfgs::challengeDataCfgs().Find(level)) record = *found;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GivingWeaponsPanel: no challenge table: ") + e.what());
    }
    if (!record) {
        engine::Debug::LogWarning("GivingWeaponsPanel: no challenge " + std::to_string(level));
        return;
    }
    screens::EnterViewPanel::Open(record, &screens::ToEvaluate::worker);
}

void GivingWeaponsPanel::DefaultRatingPrompt(std::function<void()> item, int level) {
    screens::ToEvaluate::Open(std::move(item), level);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(GivingWeaponsPanel) {
    using economy::GivingWeaponsPanel;
    engine::ComponentTypes::Define<GivingWeaponsPanel>("GivingWeaponsPanel")
        .Base<engine::Component>()
        .Field("mText", &GivingWeaponsPanel::mText)
        .Field("rewardText", &GivingWeaponsPanel::rewardText)
        .Field("btn", &GivingWeaponsPanel::btn)
        .Field("currlevel", &GivingWeaponsPanel::currlevel)
        .Field("img_box", &GivingWeaponsPanel::img_box)
        .Field("img_weapon", &GivingWeaponsPanel::img_weapon)
        .Field("go_panel", &GivingWeaponsPanel::go_panel)
        .Field("settle", &GivingWeaponsPanel::settle)
        .Field("gun", &GivingWeaponsPanel::gun)
        .Field("weapon_16", &GivingWeaponsPanel::weapon_16)
        .Field("weapon_2", &GivingWeaponsPanel::weapon_2)
        .Field("ani", &GivingWeaponsPanel::ani);
}
