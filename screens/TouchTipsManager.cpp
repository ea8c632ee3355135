/*
 * Shows a blinking hint when the player touches the part of the screen at or above half its
 * height. A touch switches the hint on, sets its text in the current language and starts the Blink
 * routine, replacing one that is still running. Blink hides the hint again by itself after its
 * last round. Setting bInterrupt ends it early, and only then is doQuitWork called.
 */
#include "screens/TouchTipsManager.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "frame/TextItem.h"
#include "frame/boot/Global.h"
#include "frame/text/UiTextLayoutTarget.h"

namespace screens {

// The parent is switched rather than the rectangle itself, so whatever shares that parent appears
// and disappears with it. A rectangle without a parent stands for itself.
engine::GameObject* TouchTipsManager::Tips() {
    if (!touchTipsRect) return nullptr;
    engine::Transform* parent = touchTipsRect->parent();
    return parent ? &parent->gameObject() : &touchTipsRect->gameObject();
}

void TouchTipsManager::SetAlpha(float a) {
    if (!touchTipsRect) return;
    if (auto* img = touchTipsRect->gameObject().GetComponent<engine::Image>()) {
        // The colour is read, changed and written back so that only its alpha differs.
        engine::Color c = img->color();
        c.a = a;
        img->setColor(c);
    }
}

void TouchTipsManager::tryShowTips(engine::Vector2 screenPosition) {
    // A negative height means not read yet; the value is then kept for later touches.
    if (screenHeight < 0) screenHeight = static_cast<float>(engine::Screen::height());
    // On a screen 1920 high, a touch at y 959 is ignored and one at 960 shows the hint.
    if (screenPosition.y < screenHeight / 2) return;
    if (engine::GameObject* tips = Tips()) tips->SetActive(true);
    if (txtTips) morlen::FixText(*txtTips, Global::GetLanguage(TipTextId));
    // Without this stop, a second touch would leave two routines fading the same image, and the
    // older one would hide the hint too early.
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink(Phase));
}

engine::Routine TouchTipsManager::Blink(float phase) {
    isAnimated_ = true;
    SetAlpha(0.5f);
    engine::Image* img = touchTipsRect ? touchTipsRect->gameObject().GetComponent<engine::Image>() : nullptr;
    // The image may be destroyed during a wait, so each fade checks this reference before using
    // it.
    engine::Ref<engine::Image> image(img);
    auto fade = [&](float to) {
        if (!image) return;
        engine::Image* i = image.get();
        engine::Tweens::Fade(
            i, [i] { return i->color(); }, [i](engine::Color c) { i->setColor(c); }, to, phase);
    };
    // Each fade runs beside its phase's wait: four blinks of two phases.
    for (int k = 0; k < Blinks && !bInterrupt; ++k) {
        fade(1.0f);
        co_yield engine::WaitForSeconds(phase);
        // The flag is looked at only between waits, so an interrupt takes effect at the latest one
        // phase after it is set.
        if (bInterrupt) break;
        fade(0.5f);
        co_yield engine::WaitForSeconds(phase);
    }
    if (bInterrupt) co_yield engine::WaitForSeconds(0.1f);
    if (engine::GameObject* tips = Tips()) tips->SetActive(false);
    isAnimated_ = false;
    // Comes last, so the callback finds the hint hidden and isAnimated_ already false. A hint that
    // simply runs out does not call it.
    if (bInterrupt && doQuitWork) doQuitWork();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(TouchTipsManager) {
    using namespace screens;
    engine::ComponentTypes::Define<TouchTipsManager>("TouchTipsManager")
        .Base<engine::Component>()
        .Field("touchTipsRect", &TouchTipsManager::touchTipsRect)
        .Field("txtTips", &TouchTipsManager::txtTips);
}

// The text pool's item sits with the shooting screen's hint so that every program with a shooting screen has
// it.
ENGINE_COMPONENT_TYPES(TextItem) {
    // The text pool's item is the frame's; its look and motion are set here.
    engine::ComponentTypes::Define<TextItem>("TextItem")
        .Base<engine::Component>()
        .Field("currencyImg", &TextItem::currencyImg)
        .Field("currencyVaule", &TextItem::currencyVaule)
        .Field("dollar", &TextItem::dollar)
        .Field("diamond", &TextItem::diamond)
        .Field("rect", &TextItem::rect)
        .Field("mCamera", &TextItem::mCamera)
        .Field("ani", &TextItem::ani)
        .Field("width", &TextItem::width)
        .Field("Height", &TextItem::Height);
}
