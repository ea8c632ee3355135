/*
 * Shows a wind reading: a number and an arrow turned to the wind fade in, hold, then shrink
 * towards one anchor and jump to a second. showWindUI starts a timed chain in which FadeIn
 * schedules fadeOut and fadeOut schedules move2Up, and bIndicatorFinished turns true once the
 * chain has run. OnInit has to come first, because it gathers the images and texts that are faded
 * and the resting positions the animation returns to.
 */
#include "shooting/UIWind_Indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/NumberCulture.h"
#include "engine/Tweens.h"

using engine::Color;
using engine::Vector3;

void UIWind_Indicator::OnInit() {
    ImgObjects.clear();
    TxtObjects.clear();
    for (auto* img : GetComponentsInChildren<engine::Image>(true)) ImgObjects.emplace_back(img);
    for (auto* txt : GetComponentsInChildren<engine::Text>(true)) TxtObjects.emplace_back(txt);
    // Both resting positions are taken once, before anything moves: reset puts the panel back at
    // mPosOri and ArrowSlide ends at pos_Indi, so a new show does not start from where the last
    // one stopped.
    if (img_Indicator) pos_Indi = img_Indicator->transform().position();
    mPosOri = transform().position();
    goRT = dynamic_cast<engine::RectTransform*>(&transform());
    gameObject().SetActive(false);
}

void UIWind_Indicator::showWindUI(Vector3 windVec) {
    bIndicatorFinished = false;
    // A wind of 0.01 or less shows nothing and counts as finished at once, as no chain will run to
    // set the flag.
    if (windVec.magnitude() <= 0.01f) {
        bIndicatorFinished = true;
        return;
    }
    gameObject().SetActive(true);
    reset();
    if (txt_WindNum) txt_WindNum->setText(getWindNum(windVec));
    setIndicator(windVec);
    FadeIn();
}

void UIWind_Indicator::reset() {
    transform().setPosition(mPosOri);
    if (img_Indicator) img_Indicator->setColor(Color(1, 1, 1, 0));
    transform().setLocalScale(Vector3::one());
}

std::string UIWind_Indicator::getWindNum(Vector3 w) {
    // Rounds to hundredths first, then lifts the value to at least 0.1, so that a faint wind of
    // 0.04 is shown as 0.1 and not as zero.
    double rounded = std::nearbyint(static_cast<double>(w.magnitude()) * 100.0) / 100.0;
    return engine::NumberCulture::current().FormatFixed(std::max(rounded, 0.1), 1);
}

float UIWind_Indicator::IndicatorAngle(Vector3 w) {
    Vector3 u = w.normalized();
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    float dot = std::clamp(Vector3::Dot(u, Vector3::up()), -1.0f, 1.0f);
    float alpha = std::acos(dot) * rad;
    float c = Vector3::Cross(u, Vector3::up()).z;
    // The result turns the picture's down side to face the wind. Wind to the right gives alpha 90
    // and c = 1, so -270, the same as a quarter turn to the left; wind to the left gives c = -1,
    // so -90.
    return c < 0 ? alpha - 180.0f : -alpha - 180.0f;
}

void UIWind_Indicator::setIndicator(Vector3 w) {
    // Kept in a member because ArrowSlide needs it later to work out from which side the arrow
    // comes in.
    qua_indi = engine::Quaternion::Euler(0, 0, IndicatorAngle(w));
    if (img_Indicator) img_Indicator->transform().setRotation(qua_indi);
}

void UIWind_Indicator::FadeIn() {
    for (auto& img : ImgObjects) {
        if (!img) continue;
        engine::Image* image = img.get();
        // The colour must be read before the image is made transparent, since it is the value the
        // tween fades back to.
        Color c = image->color();
        image->setColor(Color(1, 1, 1, 0));
        // This image is picked by its object's name. It stays transparent here and is faded in by
        // ArrowSlide after its delay.
        if (image->gameObject().name() == "indicator") {
            image->StartCoroutine(ArrowSlide());
            continue;
        }
        engine::Tweens::ColorTo(
            image, [image] { return image->color(); }, [image](Color v) { image->setColor(v); }, c, t_FadeIn);
        image->transform().setLocalScale(t_Scale);
        engine::Tweens::Scale(image->transform(), Vector3::one(), t_FadeIn);
    }
    for (auto& txt : TxtObjects) {
        if (!txt) continue;
        engine::Text* text = txt.get();
        Color c = text->color();
        text->setColor(Color(c.r, c.g, c.b, 0));
        engine::Tweens::ColorTo(
            text, [text] { return text->color(); }, [text](Color v) { text->setColor(v); },
            Color(c.r, c.g, c.b, 1), t_FadeIn);
    }
    // The 0.3 matches the wait at the start of ArrowSlide, so the arrow has finished its slide and
    // stands still for t_FadeIn before the panel leaves.
    Invoke([this] { fadeOut(); }, t_FadeIn + t_Move + 0.3f);
}

engine::Routine UIWind_Indicator::ArrowSlide() {
    co_yield engine::WaitForSeconds{0.3f};
    if (!img_Indicator) co_return;
    engine::Image* image = img_Indicator.get();
    // The rotated down vector is the wind direction, and the minus sign puts the start upwind. On
    // a screen 1000 wide with wind to the right, the arrow starts 150 to the left and slides right
    // to pos_Indi.
    Vector3 back = qua_indi * Vector3::down() * -(static_cast<float>(engine::Screen::width()) * 0.15f);
    image->transform().setPosition(image->transform().position() + back);
    engine::Tweens::Move(image->transform(), pos_Indi, t_Move);
    engine::Tweens::ColorTo(
        image, [image] { return image->color(); }, [image](Color v) { image->setColor(v); }, Color::white(),
        t_FadeIn);
}

void UIWind_Indicator::fadeOut() {
    if (!goRT) return;
    engine::Tweens::Scale(transform(), Vector3(0.5f, 0.5f, 0.5f), t_fadeOut).SetEase(engine::Ease::OutCubic);
    if (anchor) engine::Tweens::Move(transform(), anchor->position(), t_fadeOut);
    // Uses the same duration as the shrink and the move, so the jump to anchor2 comes as they end.
    Invoke([this] { move2Up(); }, t_fadeOut);
}

void UIWind_Indicator::move2Up() {
    if (!IsAlive()) return;
    if (anchor2) transform().setPosition(anchor2->position());
    // The panel arrives at scale 0.5, is enlarged to 0.556 and settles back within 0.1 seconds,
    // which gives a small pop. The finished flag follows at 0.13, after that tween.
    transform().setLocalScale(Vector3(0.556f, 0.556f, 0.556f));
    engine::Tweens::Scale(transform(), Vector3(0.5f, 0.5f, 0.5f), 0.1f).SetEase(engine::Ease::InCubic);
    Invoke([this] { bIndicatorFinished = true; }, 0.13f);
}

ENGINE_COMPONENT_TYPES(UIWind_Indicator) {
    engine::ComponentTypes::Define<UIWind_Indicator>("UIWind_Indicator")
        .Base<engine::Component>()
        .Field("txt_WindNum", &UIWind_Indicator::txt_WindNum)
        .Field("img_Indicator", &UIWind_Indicator::img_Indicator)
        .Field("anchor", &UIWind_Indicator::anchor)
        .Field("anchor2", &UIWind_Indicator::anchor2)
        .Field("t_FadeIn", &UIWind_Indicator::t_FadeIn)
        .Field("t_Scale", &UIWind_Indicator::t_Scale)
        .Field("t_Move", &UIWind_Indicator::t_Move)
        .Field("t_fadeOut", &UIWind_Indicator::t_fadeOut);
}
