/*
 * Small visual components that share no state: two sprite players, a blinking touch tip, a flash
 * material, a safe-area adapter, a polygon hit test and a tint. The sprite players differ in what
 * drives them: FrameAnim runs a coroutine and hides its object at the end, while
 * SequentialFrameAnimation steps in Update. The two that change material parameters,
 * ImageFlashEffect and ChangeUIColor, first make a copy and put it on their own graphic. The
 * registrations at the end expose the fields that can be set as data.
 */
#include "screens/AnimWidgets.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tweens.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "frame/TextItem.h"
#include "frame/boot/Global.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/UIManager.h"

namespace screens {

// Without an assigned image the one on the same object is used; without sprites nothing starts and
// the object's visibility is left alone.
void FrameAnim::PlayAnimation() {
    if (!image) {
        engine::Debug::LogError("pls cfg image");
        image = GetComponent<engine::Image>();
    }
    if (animationSprites.empty()) {
        engine::Debug::LogError("pls cfg animationSprites");
        return;
    }
    // StopAnimation leaves the object hidden, so it has to be shown again before the new run
    // starts. The old run is stopped first, otherwise two runs would take turns setting sprites.
    gameObject().SetActive(true);
    StopCoroutine(run_);
    run_ = StartCoroutine(Run());
}

engine::Routine FrameAnim::Run() {
    for (std::size_t i = 0; i < animationSprites.size(); ++i) {
        if (image) image->setSprite(animationSprites[i].get());
        // No wait follows the last sprite, so n sprites take n - 1 delays: 4 sprites at a
        // delayTime of 0.1 hide the object after about 0.3 seconds.
        if (i + 1 == animationSprites.size()) break;
        co_yield engine::WaitForSeconds(delayTime);
    }
    StopAnimation();
}

void FrameAnim::StopAnimation() {
    // Hiding the object ends the run.
    StopCoroutine(run_);
    if (IsAlive()) gameObject().SetActive(false);
}

void SequentialFrameAnimation::Start() {
    if (m_auto) Load();
}

void SequentialFrameAnimation::Load() {
    m_image = GetComponent<engine::Image>();
    spriteListCount = Pictures;
    m_endIdex = Pictures;
    m_play = true;
}

// Ignored while a run is going; once it has ended, the index goes back to 1 before Load starts
// playback again.
void SequentialFrameAnimation::Play() {
    if (m_play) return;
    m_curIdex = 1;
    Load();
}

void SequentialFrameAnimation::Update() {
    // The m_fps test also keeps the division below from dividing by zero.
    if (!m_play || m_fps <= 0) return;
    m_delta += engine::Time::deltaTime();
    float step = 1.0f / static_cast<float>(m_fps);
    if (m_delta > step) {
        ++m_curIdex;
        // Subtracting the step keeps the remainder for the next frame. With m_fps 10 the step is
        // 0.1, so an m_delta of 0.13 advances one picture and keeps 0.03. At most one picture is
        // advanced per Update, however long the frame was.
        m_delta -= step;
        if (m_curIdex >= Pictures) {
            // Without m_loop playback stops here, with the index back at 1.
            m_play = m_loop;
            m_curIdex = 1;
        }
    }
    // Pictures and the sprite list are separate sizes, so the index is checked against the list
    // itself.
    if (m_image && m_curIdex >= 0 && m_curIdex < static_cast<int>(m_spriteList.size()))
        m_image->setSprite(m_spriteList[m_curIdex].get());
}

// The object to show or hide is the rect's parent, so whatever sits beside the rect goes with it;
// a rect with no parent stands for itself.
engine::GameObject* TouchTipsManager::Tips() {
    if (!touchTipsRect) return nullptr;
    engine::Transform* parent = touchTipsRect->parent();
    return parent ? &parent->gameObject() : &touchTipsRect->gameObject();
}

void TouchTipsManager::SetAlpha(float a) {
    if (!touchTipsRect) return;
    if (auto* img = touchTipsRect->gameObject().GetComponent<engine::Image>()) {
        engine::Color c = img->color();
        c.a = a;
        img->setColor(c);
    }
}

void TouchTipsManager::tryShowTips(engine::Vector2 screenPosition) {
    if (screenHeight < 0) screenHeight = static_cast<float>(engine::Screen::height());
    // Only touches in the upper half bring up the tip: on a screen 1920 high, y must be at least
    // 960. The height is read once, while screenHeight is still negative.
    if (screenPosition.y < screenHeight / 2) return;
    if (engine::GameObject* tips = Tips()) tips->SetActive(true);
    if (txtTips) morlen::FixText(*txtTips, Global::GetLanguage(TipTextId));
    // A new touch restarts the blinking from the beginning instead of running a second blink
    // beside it.
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink(Phase));
}

engine::Routine TouchTipsManager::Blink(float phase) {
    isAnimated_ = true;
    SetAlpha(0.5f);
    engine::Image* img = touchTipsRect ? touchTipsRect->gameObject().GetComponent<engine::Image>() : nullptr;
    // The image can disappear during the waits, so each fade checks this reference before using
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
        // An interrupt is noticed only between waits, so the tip can stay for the rest of the
        // current phase plus the 0.1 seconds below.
        if (bInterrupt) break;
        fade(0.5f);
        co_yield engine::WaitForSeconds(phase);
    }
    if (bInterrupt) co_yield engine::WaitForSeconds(0.1f);
    if (engine::GameObject* tips = Tips()) tips->SetActive(false);
    isAnimated_ = false;
    // doQuitWork runs only after an interrupt, and after the tip is hidden; a blink that ends by
    // itself does not call it.
    if (bInterrupt && doQuitWork) doQuitWork();
}

// Can be called again after a parameter changes: the material copy is made once and then only
// refreshed.
void ImageFlashEffect::UpdateParam() {
    if (!Material) {
        engine::Debug::LogWarning("Metarial is miss");
        return;
    }
    auto* graphic = GetComponent<engine::Graphic>();
    // A cast from null gives null, so an object with no graphic at all is turned away here too.
    if (!dynamic_cast<engine::Image*>(graphic) && !dynamic_cast<engine::RawImage*>(graphic)) {
        engine::Debug::LogError("FlashEffec need component type of Image、RawImage");
        return;
    }
    mGraphic = graphic;
    if (!mDynaMaterial) {
        // The copy keeps the values written below out of the shared Material, which other graphics
        // may be using.
        mDynaMaterial = std::make_shared<engine::Material>(*Material);
        mDynaMaterial->setName(Material->name() + "(Copy)");
        mDynaMaterial->setHideFlags(engine::HideFlags::DontSave);
    }
    if (OverrideTexture) {
        mDynaMaterial->SetTexture("_MainTex", OverrideTexture.get());
        if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->setSprite(nullptr);
        if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) raw->setTexture(nullptr);
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
        mDynaMaterial->SetTexture("_MainTex", dynamic_cast<engine::Texture*>(raw->texture()));
    }
    if (Duration > Interval) {
        engine::Debug::LogWarning("ImageFlashEffect.UpdateParam:Duration need less Interval");
        // Must come before Interval is written to the material. A Duration of 2 with an Interval
        // of 1 raises Interval to 2.5; equal values are left as they are.
        Interval = Duration + 0.5f;
    }
    mDynaMaterial->SetColor("_LightColor", Color);
    mDynaMaterial->SetFloat("_LightPower", Power);
    mDynaMaterial->SetFloat("_LightScale", Scale);
    mDynaMaterial->SetFloat("_LightAngle", Angle);
    mDynaMaterial->SetFloat("_LightDuration", Duration);
    mDynaMaterial->SetFloat("_LightInterval", Interval);
    mDynaMaterial->SetFloat("_LightOffSetX", OffSet);
    graphic->setMaterial(mDynaMaterial.get());
}

void FullScreenAdapter::Start() {
    if (!trans) trans = GetComponent<engine::RectTransform>();
    if (!trans) return;
    // A safe area as high as the screen means there is nothing to avoid, so the rect keeps its
    // authored offsets.
    if (engine::Screen::safeArea().height >= static_cast<float>(engine::Screen::height())) return;
    engine::Vector2 max = trans->offsetMax(), min = trans->offsetMin();
    // In the horizontal version the same two offsets apply to the x axis. They replace the rect's
    // values instead of being added, so the other axis stays as authored.
    if (UIManager::isHorizontalVersion) {
        max.x = topOffset;
        min.x = bottomOffset;
    } else {
        max.y = topOffset;
        min.y = bottomOffset;
    }
    trans->setOffsetMax(max);
    trans->setOffsetMin(min);
}

// Only points inside the polygon count as hits, and without a polygon nothing does. With no camera
// the screen point is used directly as the world point.
bool CustomerImage::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Component* eventCamera) {
    if (!polyCollider) return false;
    engine::Vector2 world = screenPoint;
    if (auto* cam = dynamic_cast<engine::Camera*>(eventCamera)) {
        engine::Vector3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        world = {w.x, w.y};
    }
    return polyCollider->OverlapPoint(world);
}

}  // namespace screens

namespace morlen {

void ChangeUIColor::Start() {
    if (!mImage) mImage = GetComponent<engine::Image>();
    if (!mImage) return;
    auto* own = dynamic_cast<engine::Material*>(mImage->material());
    // The tint goes to a material of this image's own, so others sharing the original keep their
    // colour.
    copy_ = own ? std::make_shared<engine::Material>(*own) : std::make_shared<engine::Material>(nullptr);
    mImage->setMaterial(copy_.get());
}

void ChangeUIColor::LateUpdate() {
    // Written each frame, so a colour changed at run time, by an animation for instance, shows
    // without any further call.
    if (copy_) copy_->SetColor("_Color", color);
}

}  // namespace morlen

ENGINE_COMPONENT_TYPES(AnimWidgets) {
    using namespace screens;
    engine::ComponentTypes::Define<FrameAnim>("FrameAnim")
        .Base<engine::Component>()
        .Field("animationSprites", &FrameAnim::animationSprites)
        .Field("image", &FrameAnim::image)
        .Field("delayTime", &FrameAnim::delayTime);
    engine::ComponentTypes::Define<SequentialFrameAnimation>("SequentialFrameAnimation")
        .Base<engine::Component>()
        .Field("m_fps", &SequentialFrameAnimation::m_fps)
        .Field("m_auto", &SequentialFrameAnimation::m_auto)
        .Field("m_loop", &SequentialFrameAnimation::m_loop)
        .Field("m_spriteList", &SequentialFrameAnimation::m_spriteList);
    engine::ComponentTypes::Define<TouchTipsManager>("TouchTipsManager")
        .Base<engine::Component>()
        .Field("touchTipsRect", &TouchTipsManager::touchTipsRect)
        .Field("txtTips", &TouchTipsManager::txtTips);
    engine::ComponentTypes::Define<ImageFlashEffect>("ImageFlashEffect")
        .Base<engine::Component>()
        .Field("Material", &ImageFlashEffect::Material)
        .Field("OverrideTexture", &ImageFlashEffect::OverrideTexture)
        .Field("Scale", &ImageFlashEffect::Scale)
        .Field("Angle", &ImageFlashEffect::Angle)
        .Field("Duration", &ImageFlashEffect::Duration)
        .Field("Interval", &ImageFlashEffect::Interval)
        .Field("OffSet", &ImageFlashEffect::OffSet)
        .Field("Color", &ImageFlashEffect::Color)
        .Field("Power", &ImageFlashEffect::Power);
    engine::ComponentTypes::Define<FullScreenAdapter>("FullScreenAdapter")
        .Base<engine::Component>()
        .Field("topOffset", &FullScreenAdapter::topOffset)
        .Field("bottomOffset", &FullScreenAdapter::bottomOffset)
        .Field("trans", &FullScreenAdapter::trans);
    engine::ComponentTypes::Define<CustomerImage>("CustomerImage")
        .Base<engine::Image>()
        .Field("polyCollider", &CustomerImage::polyCollider);
    engine::ComponentTypes::Define<morlen::ChangeUIColor>("ChangeUIColor")
        .Base<engine::Component>()
        .Field("color", &morlen::ChangeUIColor::color)
        .Field("mImage", &morlen::ChangeUIColor::mImage);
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
