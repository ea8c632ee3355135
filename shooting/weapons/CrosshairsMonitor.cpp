/*
 * Runs the crosshair whose four sides spread and close around a centre image. Calls that report a
 * status, a shot or an aim change only record a colour, a start and a target, and Update does the
 * movement. Multi-bullet weapons react to a shot with a short scale kick run as a coroutine. The
 * file also registers the other display components of the shooting screen.
 */
#include "shooting/weapons/CrosshairsMonitor.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/RectTransform.h"
#include "shooting/weapons/ArrowCountInfo.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/InfraredRayContrl.h"
#include "shooting/weapons/MagazineClipController.h"

using engine::Vector2;
using engine::Vector3;

void CrosshairsMonitor::Awake() {
    curWeaponId = Shooter::curWeapon().id();
}

bool CrosshairsMonitor::Multiple() const {
    // Asks the current weapon each time instead of using the id stored in Awake, so a weapon
    // change alters the reaction to the next shot.
    return Shooter::curWeapon().ismultiplebullets();
}

void CrosshairsMonitor::PlayAnimWithMachinegun(Bow_Anim status) {
    switch (status) {
        case Bow_Anim::idle:
        case Bow_Anim::pull:
            // Touching and pulling change only the stored colour; it becomes visible the next time
            // the images are painted.
            CrosshairsColor = m_TouchColor;
            break;
        case Bow_Anim::end:
            CrosshairsColor = m_DefaultColor;
            break;
        case Bow_Anim::shoot:
        case Bow_Anim::fastShoot:
            CrosshairsColor = m_AimTargetColor;
            Fire();
            break;
        case Bow_Anim::stand:
            CrosshairsColor = m_DefaultColor;
            SpriteInit();
            break;
        default:
            break;
    }
}

void CrosshairsMonitor::Fire() {
    if (!Multiple()) {
        // The jump to full spread is immediate, and only the way back to 0 is eased, which gives
        // the shot its recoil look.
        m_CurrentCrosshairsSpread = m_MaxQuadrantSpread;
        m_TargetCrosshairsSpread = 0;
        mCrosshairSpread = true;
        IsExpand = false;
        return;
    }
    // Only one kick may run at a time. A new one begins again at scale 1, whatever scale the
    // interrupted one had reached.
    if (tween_) StopCoroutine(tween_);
    tween_ = StartCoroutine(ScaleKick());
}

engine::Routine CrosshairsMonitor::ScaleKick() {
    auto scaleTo = [this](float from, float to, float seconds) -> engine::Routine {
        float e = 0;
        while (e < seconds) {
            e += engine::Time::deltaTime();
            float s = from + (to - from) * std::min(1.0f, e / seconds);
            transform().setLocalScale(Vector3(s, s, s));
            // Yielding after each write spreads the change over frames; without it the loop would
            // finish within one frame and no growth would be seen.
            co_yield nullptr;
        }
    };
    // Growth takes 0.05 seconds and the return 0.1. The second step starts from the 1.5 where the
    // first ends, so the two values must stay equal.
    co_yield scaleTo(1.0f, 1.5f, 0.05f);
    co_yield scaleTo(1.5f, 1.0f, 0.1f);
}

void CrosshairsMonitor::Expanding() {
    // A repeated call must not restart the spread from 0, or the sides would never open while the
    // call keeps coming.
    if (IsExpand) return;
    BeginCrossHairSpread(true, true);
    IsExpand = true;
}

void CrosshairsMonitor::Narrowed() {
    if (!IsExpand) return;
    m_CurrentCrosshairsSpread = m_MaxQuadrantSpread;
    m_TargetCrosshairsSpread = 0;
    mCrosshairSpread = true;
    IsExpand = false;
}

void CrosshairsMonitor::BeginCrossHairSpread(bool start, bool expand) {
    if (start) {
        if (expand) {
            m_CurrentCrosshairsSpread = 0;
            m_TargetCrosshairsSpread = m_MaxQuadrantSpread;
        } else {
            m_CurrentCrosshairsSpread = m_MaxQuadrantSpread;
            m_TargetCrosshairsSpread = 0;
        }
    } else {
        // The current spread is kept on purpose here, so a half-open crosshair closes from where
        // it is without jumping.
        m_TargetCrosshairsSpread = 0;
    }
    mCrosshairSpread = true;
}

void CrosshairsMonitor::PlaceSides(float spread, float offset) {
    float d = offset + spread;
    auto place = [&](engine::Image* img, Vector2 at) {
        if (!img || !img->enabled()) return;
        img->setColor(CrosshairsColor);
        auto* rt = dynamic_cast<engine::RectTransform*>(&img->transform());
        // An image without a RectTransform still gets its colour but is not moved.
        if (!rt) return;
        Vector3 p = rt->anchoredPosition3D();
        rt->setAnchoredPosition3D(Vector3(at.x, at.y, p.z));
    };
    place(m_LeftCrosshairsImage.get(), {-d, 0});
    place(m_TopCrosshairsImage.get(), {0, d});
    // Left and right differ only in the sign of x, and top and bottom only in the sign of y, so
    // the shape stays symmetric for any distance.
    place(m_RightCrosshairsImage.get(), {d, 0});
    place(m_BottomCrosshairsImage.get(), {0, -d});
}

void CrosshairsMonitor::SpriteInit() {
    if (Multiple()) return;
    IsExpand = true;
    if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->setColor(CrosshairsColor);
    // The resting layout uses an offset of 0, whereas Update adds m_QuadrantOffset. With an
    // initial spread of 20 the sides rest exactly 20 from the centre.
    PlaceSides(m_InitQuadrantSpread, 0);
}

void CrosshairsMonitor::Update() {
    if (!mCrosshairSpread) return;
    m_CurrentCrosshairsSpread = engine::Mathf::SmoothDamp(m_CurrentCrosshairsSpread, m_TargetCrosshairsSpread,
                                                          m_CrosshairsSpreadVelocity, QuadrantSpreadDamping,
                                                          engine::Time::deltaTime());
    // The centre image only changes colour; it never takes part in the spread.
    if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->setColor(CrosshairsColor);
    PlaceSides(m_CurrentCrosshairsSpread, m_QuadrantOffset);
}

void CrosshairsMonitor::setCrossHairState(CrossHairStateType s) {
    mCrosshairState = s;
    gameObject().SetActive(s == CrossHairStateType::Show);
}

void CrosshairsMonitor::OnDestroy() {
    // The kick writes to this object's transform, so it must not go on once the object is being
    // destroyed.
    if (tween_) StopCoroutine(tween_);
}

// Registers all five component types of the shooting display in one place, including those whose
// methods are defined elsewhere.
ENGINE_COMPONENT_TYPES(Crosshairs) {
    using engine::ComponentTypes;
    ComponentTypes::Define<CrosshairObject>("CrosshairObject")
        .Base<engine::Component>()
        .Field("anim", &CrosshairObject::m_anim)
        .Field("list", &CrosshairObject::list);
    ComponentTypes::Define<CrosshairsMonitor>("CrosshairsMonitor")
        .Base<engine::Component>()
        .Field("center", &CrosshairsMonitor::m_CenterCrosshairsImage)
        .Field("left", &CrosshairsMonitor::m_LeftCrosshairsImage)
        .Field("top", &CrosshairsMonitor::m_TopCrosshairsImage)
        .Field("right", &CrosshairsMonitor::m_RightCrosshairsImage)
        .Field("bottom", &CrosshairsMonitor::m_BottomCrosshairsImage)
        .Field("QuadrantSpreadDamping", &CrosshairsMonitor::QuadrantSpreadDamping);
    ComponentTypes::Define<InfraredRayContrl>("InfraredRayContrl")
        .Base<engine::Component>()
        .Field("launchingPoint", &InfraredRayContrl::launchingPoint);
    ComponentTypes::Define<MagazineClipController>("MagazineClipController")
        .Base<engine::Component>()
        .Field("rifleBullets", &MagazineClipController::rifleBullets)
        .Field("shotGunBullets", &MagazineClipController::shotGunBullets)
        .Field("textRifle", &MagazineClipController::text_Rifle)
        .Field("textShotGun", &MagazineClipController::text_shotGun);
    ComponentTypes::Define<ArrowCountInfo>("ArrowCountInfo")
        .Base<engine::Component>()
        .Field("Arrows", &ArrowCountInfo::Arrows);
}
