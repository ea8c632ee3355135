/*
 * Drives the shooting display: the crosshair model and its spreading sides, the laser sight's
 * launch point, the magazine counters and the arrow icons. The components work separately and
 * share no state with each other here. For the spreading crosshair, status changes choose a colour
 * and set a target spread, and Update then eases the sides towards it frame by frame. The magazine
 * counter keeps its totals from OnInit, and later calls for shots, refills, weapon changes and
 * rewards rewrite its texts from them.
 */
#include "shooting/weapons/Crosshairs.h"

#include <algorithm>

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shooting/PlayerInfo.h"
#include "shooting/weapons/AmmoCounters.h"
#include "shooting/weapons/InfraredRayContrl.h"

using engine::Vector2;
using engine::Vector3;

namespace {

std::string Format2(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

// The crosshair model.

void CrosshairObject::Awake() {
    if (!m_anim) m_anim = gameObject().GetComponentInChildren<engine::Animation>(true);
}

void CrosshairObject::PlayAnim(Bow_Anim status) {
    if (status == mCurStatus) return;
    // The status is stored before the clip is looked up, so a status without a clip still counts
    // as current, and the next different status plays normally.
    mCurStatus = status;
    const char* name = nullptr;
    float speed = 1;
    switch (status) {
        case Bow_Anim::idle:
            name = "idle";
            break;
        case Bow_Anim::pull:
            name = "pull";
            break;
        case Bow_Anim::shoot:
            name = "shoot";
            break;
        case Bow_Anim::hit:
            name = "hit";
            break;
        default:
            return;
    }
    if (status != Bow_Anim::hit)
        if (auto d = tarnix::DataService::instance()->gamePredata()) speed = d->shootingpreparationspeed();
    // A model that lacks the clip is left as it is, and the speed is set only on a state known to
    // exist.
    if (!m_anim || !m_anim->GetState(name)) return;
    m_anim->GetState(name)->setSpeed(speed);
    m_anim->Play(name);
}

// The spreading crosshair.

void CrosshairsMonitor::Awake() {
    curWeaponId = Shooter::curWeapon().id();
}

bool CrosshairsMonitor::Multiple() const {
    return Shooter::curWeapon().ismultiplebullets();
}

// Maps the bow status to a crosshair colour and, for shots and standing, to a movement. Setting
// CrosshairsColor paints nothing by itself; PlaceSides, SpriteInit and Update apply it to the
// images.
void CrosshairsMonitor::PlayAnimWithMachinegun(Bow_Anim status) {
    switch (status) {
        case Bow_Anim::idle:
        case Bow_Anim::pull:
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
            // The colour must be set first, because SpriteInit paints with it straight away.
            SpriteInit();
            break;
        default:
            break;
    }
}

// A single-bullet weapon snaps the sides to full spread and lets Update draw them in to 0. A
// multi-bullet weapon has its whole crosshair scaled up and back instead.
void CrosshairsMonitor::Fire() {
    if (!Multiple()) {
        m_CurrentCrosshairsSpread = m_MaxQuadrantSpread;
        m_TargetCrosshairsSpread = 0;
        // With IsExpand cleared, the next Expanding call is accepted again.
        mCrosshairSpread = true;
        IsExpand = false;
        return;
    }
    // Rapid fire can arrive before the last kick ends. Stopping it first keeps two routines from
    // writing the scale in the same frame.
    if (tween_) StopCoroutine(tween_);
    tween_ = StartCoroutine(ScaleKick());
}

engine::Routine CrosshairsMonitor::ScaleKick() {
    // This lambda lives in ScaleKick's own coroutine frame, so its captured this stays valid while
    // the inner routine is suspended. Moving it to a temporary would leave that capture dangling.
    auto scaleTo = [this](float from, float to, float seconds) -> engine::Routine {
        float e = 0;
        while (e < seconds) {
            e += engine::Time::deltaTime();
            // The cap makes each step end exactly on its target even when a frame overshoots: at e
            // 0.06 of 0.05 seconds the ratio is held at 1, giving scale 1.5.
            float s = from + (to - from) * std::min(1.0f, e / seconds);
            transform().setLocalScale(Vector3(s, s, s));
            co_yield nullptr;
        }
    };
    co_yield scaleTo(1.0f, 1.5f, 0.05f);
    co_yield scaleTo(1.5f, 1.0f, 0.1f);
}

// Expanding and Narrowed are gated by IsExpand, so calling either one every frame starts its
// movement once instead of resetting the spread each time.
void CrosshairsMonitor::Expanding() {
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

// Sets where the sides start and where they head; Update does the moving. When start is false,
// expand is ignored and the sides close from wherever they are now.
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
        m_TargetCrosshairsSpread = 0;
    }
    mCrosshairSpread = true;
}

void CrosshairsMonitor::PlaceSides(float spread, float offset) {
    // The four sides sit at the same distance from the centre: offset 10 and spread 25 put the
    // left one at x -35 and the top one at y 35.
    float d = offset + spread;
    auto place = [&](engine::Image* img, Vector2 at) {
        // A disabled side is neither coloured nor moved, so it keeps its old position until a
        // later call finds it enabled.
        if (!img || !img->enabled()) return;
        img->setColor(CrosshairsColor);
        auto* rt = dynamic_cast<engine::RectTransform*>(&img->transform());
        if (!rt) return;
        Vector3 p = rt->anchoredPosition3D();
        // Only x and y are replaced; the depth set on the image is preserved.
        rt->setAnchoredPosition3D(Vector3(at.x, at.y, p.z));
    };
    place(m_LeftCrosshairsImage.get(), {-d, 0});
    place(m_TopCrosshairsImage.get(), {0, d});
    place(m_RightCrosshairsImage.get(), {d, 0});
    place(m_BottomCrosshairsImage.get(), {0, -d});
}

void CrosshairsMonitor::SpriteInit() {
    if (Multiple()) return;
    // Standing counts as expanded, so the next Narrowed call takes effect and Expanding is ignored
    // until then or until a single-bullet shot.
    IsExpand = true;
    if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->setColor(CrosshairsColor);
    PlaceSides(m_InitQuadrantSpread, 0);
}

void CrosshairsMonitor::Update() {
    // Nothing moves until a first spread has been requested, which keeps the layout from
    // SpriteInit in place.
    if (!mCrosshairSpread) return;
    // SmoothDamp carries its speed between frames in m_CrosshairsSpreadVelocity, so that member
    // has to persist. Changing the target midway bends the movement instead of making it jump.
    m_CurrentCrosshairsSpread = engine::Mathf::SmoothDamp(m_CurrentCrosshairsSpread, m_TargetCrosshairsSpread,
                                                          m_CrosshairsSpreadVelocity, QuadrantSpreadDamping,
                                                          engine::Time::deltaTime());
    if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->setColor(CrosshairsColor);
    PlaceSides(m_CurrentCrosshairsSpread, m_QuadrantOffset);
}

void CrosshairsMonitor::setCrossHairState(CrossHairStateType s) {
    mCrosshairState = s;
    // Every state other than Show hides the object.
    gameObject().SetActive(s == CrossHairStateType::Show);
}

void CrosshairsMonitor::OnDestroy() {
    if (tween_) StopCoroutine(tween_);
}

// The laser sight.

float InfraredRayContrl::GetCurrIROffset(const std::string& name, int weaponId) {
    if (name.empty()) return 0;
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return 0;
    auto it = d->weaponsparameters().find(weaponId);
    if (it == d->weaponsparameters().end()) return 0;
    if (name == IR1) return it->second.ir1offset();
    if (name == IR2) return it->second.ir2offset();
    return 0;
}

void InfraredRayContrl::SetIRLaunchPoint(int weaponId, const std::string& name) {
    if (name.empty() || !launchingPoint) return;
    Vector3 p = launchingPoint->localPosition();
    // Only the local z is overwritten. A weapon without an entry therefore puts the point at z 0
    // instead of leaving the previous weapon's offset.
    launchingPoint->setLocalPosition(Vector3(p.x, p.y, GetCurrIROffset(name, weaponId)));
}

// The magazine counters.

void MagazineClipController::ShotgunText(const std::string& t) {
    if (text_shotGun) text_shotGun->setText(t);
}
void MagazineClipController::RifleText(const std::string& t) {
    if (text_Rifle) text_Rifle->setText(t);
}

void MagazineClipController::SetRifleIcon(int weaponId) {
    if (!bulletsRifle) return;
    // Weapons 30 and 39 show the arrow icon and all others the bullet icon. The native size is
    // applied after the sprite because it is taken from the sprite being shown.
    bulletsRifle->setSprite(weaponId == 30 || weaponId == 39 ? arrows.get() : bullets.get());
    bulletsRifle->SetNativeSize();
}

void MagazineClipController::OnInit(const Zt::Protobuf::ProChallengeData& challenge, WeaponType type,
                                    int weaponInUse, int clipCapacity) {
    challenge_Cfg = challenge;
    currType = type;
    curr_Weapon = weaponInUse;
    clipCapcity = clipCapacity;
    // A timed challenge has no ammunition limit, so the total is a huge placeholder that must not
    // reach the texts; the TimeLimited branches show an unlimited marker instead.
    toatlBullets = TimeLimited() ? INT_MAX : challenge.ConstraintValue;
    remainingBullets = toatlBullets - clipCapcity;
    bulletsInClip = clipCapcity;
    if (type == tarnix::data::Shotgun) {
        if (shotGunBullets) shotGunBullets->SetActive(true);
    } else if (type == tarnix::data::Riflt) {
        if (rifleBullets) rifleBullets->SetActive(true);
    } else {
        engine::Debug::Log("can not found this type of weapon");
    }
    if (TimeLimited()) {
        ShotgunText(std::to_string(clipCapcity) + "/");
        RifleText("");
        if (shotgunUnlimited) shotgunUnlimited->SetActive(true);
        if (rifleUnlimited) rifleUnlimited->SetActive(true);
        return;
    }
    if (remainingBullets < 1) remainingBullets = 0;
    // The clip cannot show more than the challenge grants. With a total of 20 and a clip of 6 the
    // text is "6/14"; with a total of 4 the reserve is raised from -2 to 0 and the text is "4/0".
    ShotgunText(Format2(std::min(clipCapcity, toatlBullets), remainingBullets));
    RifleText(std::to_string(toatlBullets));
    if (shotgunUnlimited) shotgunUnlimited->SetActive(false);
    if (rifleUnlimited) rifleUnlimited->SetActive(false);
    SetRifleIcon(curr_Weapon);
}

// Here count is the number of shots used. With a total of 20, count 3, 3 in the clip and a reserve
// of 14, the shotgun text is "3/14" and the rifle text "17". The reserve itself does not change on
// a shot.
void MagazineClipController::ShowCurrBullets(int count, int inClip) {
    bulletsInClip = inClip;
    if (TimeLimited()) {
        ShotgunText(std::to_string(clipCapcity) + "/");
        RifleText("");
        return;
    }
    ShotgunText(Format2(inClip, remainingBullets));
    RifleText(std::to_string(toatlBullets - count));
}

void MagazineClipController::OnChangeWeapon(int weaponId, int clipCapacity, const PlayerInfo& player) {
    preWeapon = curr_Weapon;
    curr_Weapon = weaponId;
    clipCapcity = clipCapacity;
    // The branch follows the type given to OnInit, which a weapon change does not alter.
    if (currType == tarnix::data::Shotgun) {
        if (TimeLimited()) {
            ShotgunText(std::to_string(clipCapcity) + "/");
        } else if (toatlBullets - player.curArrow < clipCapcity) {
            remainingBullets = 0;
            ShotgunText(Format2(toatlBullets - player.curArrow, 0));
        } else {
            remainingBullets = toatlBullets - player.curArrow - clipCapcity;
            ShotgunText(Format2(clipCapcity, remainingBullets));
        }
    } else if (currType == tarnix::data::Riflt) {
        SetRifleIcon(weaponId);
    }
}

void MagazineClipController::OnFillBullets(int inClip, int grantedArrows, const PlayerInfo& player) {
    bulletsInClip = inClip;
    // The reserve is worked out afresh from the granted amount: 20 granted, 6 used and 6 in the
    // clip leave 8, shown as "6/8".
    remainingBullets = grantedArrows - player.curArrow - inClip;
    if (TimeLimited()) {
        ShotgunText(std::to_string(inClip) + "/");
        if (shotgunUnlimited) shotgunUnlimited->SetActive(true);
        return;
    }
    if (remainingBullets < 0) engine::Debug::Log("The current cartridge margin is negative");
    ShotgunText(Format2(inClip, remainingBullets));
}

int MagazineClipController::OnRewardBulltes(int count, const PlayerInfo& currentPlayer) {
    toatlBullets += count;
    // A reward goes to the reserve and not into the clip: 5 more rounds turn "6/8" into "6/13".
    // The new total is returned to the caller.
    remainingBullets += count;
    ShotgunText(Format2(bulletsInClip, remainingBullets));
    RifleText(std::to_string(toatlBullets - currentPlayer.curArrow));
    return toatlBullets;
}

// The arrow counter.

void ArrowCountInfo::Init(int cur, int total) {
    mTotal = total;
    for (int i = 0; i < MaxArrowCount(); ++i) {
        engine::Image* img = Arrows[static_cast<std::size_t>(i)].get();
        // An empty slot in the icon array is skipped, and the remaining icons keep their own
        // index.
        if (!img) continue;
        img->gameObject().SetActive(i < total);
        if (i < total) img->setSprite(i < total - cur + 1 ? toShoot.get() : shot.get());
    }
}

void ArrowCountInfo::showCurrentArrow(int cur) {
    // A cur below 1 is treated as 1 and one above the total as the total, so the last icon is
    // always marked as shot when the row has icons for the full total.
    int a = cur < 1 ? 1 : std::min(mTotal, cur);
    for (int i = 0; i < std::min(mTotal, MaxArrowCount()); ++i) {
        engine::Image* img = Arrows[static_cast<std::size_t>(i)].get();
        if (img) img->setSprite(i < mTotal - a ? toShoot.get() : shot.get());
    }
}

// Binds each name to a member. The strings are independent of the member names, as with
// "textRifle" and text_Rifle, so renaming a member does not change its key.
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
